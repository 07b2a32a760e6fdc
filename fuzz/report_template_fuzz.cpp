// Report templates as a user or an editor may have left them, and the expressions inside them.
#include <cstdint>
#include <string>

#include "core/runtime/error.h"
#include "reports/template/template_reader.h"
#include "support/fuzz_support.h"

using namespace brantor;
using fuzz::Check;

namespace {

// Answers every name, so that evaluation walks every expression the template holds.
class AnyScope : public ExpressionScope {
 public:
  // Fields answer with their own name as text while variables answer with a number, so operators
  // meet operands of both kinds.
  ReportValue Field(std::string_view, std::string_view field) override {
    return std::string(field);
  }
  // The length of the name serves as its value: a name of four letters gives 4.0.
  ReportValue Variable(std::string_view name) override { return static_cast<double>(name.size()); }
  ReportValue Call(std::string_view, std::span<const ReportValue> arguments) override {
    // An empty span has no front, so a call without arguments gets a default value instead.
    return arguments.empty() ? ReportValue() : arguments.front();
  }
};

void Evaluated(const std::optional<Expression>& expression, AnyScope& scope) {
  if (!expression) return;
  // Only EVError counts as a refusal; any other exception leaves the target and ends the run.
  try {
    (void)IsTrue(Evaluate(*expression, scope));
  } catch (const EVError&) {
    // a division by zero is refused, not crashed on
  }
}

// Bands nest, so this calls itself on each band's own bands and holds them to the same checks at
// every depth.
void Visit(std::vector<Band>& bands, AnyScope& scope) {
  for (Band& band : bands) {
    Check(band.height >= 0, "a band has no negative height");
    Evaluated(band.visibleIf, scope);
    for (ReportObject& object : band.objects) {
      Check(object.width >= 0 && object.height >= 0, "an object has no negative size");
      Evaluated(object.visibleIf, scope);
      // Each object has its own try, so one text that is refused does not keep the later objects
      // from being visited.
      try {
        (void)ExpandText(object.text, scope, object.format);
      } catch (const EVError&) {
      }
    }
    Visit(band.bands, scope);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string xml(reinterpret_cast<const char*>(data), size);
  ReportTemplate report;
  try {
    report = ReadReportTemplate(xml, "Fuzz.xml");
  } catch (const EVError& error) {
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    Check(std::string(error.what()).rfind("Error reading Fuzz.xml: ", 0) == 0,
          std::string("a refusal names the file: ") + error.what());
    return 0;
  }
  const PageSetup& page = report.page;
  // The comparison is strict: margins of 100 and 100 on a page 200 wide would fail, as no room is
  // left between them.
  Check(page.leftMargin + page.rightMargin < page.width &&
            page.topMargin + page.bottomMargin < page.height,
        "a page read leaves room inside its margins");
  AnyScope scope;
  Visit(report.bands, scope);
  (void)report.FindBand("GroupFooter1");
  (void)report.FindObject("Logo");
  return 0;
}
