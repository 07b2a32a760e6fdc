/*
 * Writes a model as its XML document, reads it back, and has the engine value what was read as a
 * flat list of labelled figures. ValueModelDocument reads into a VData of its own and passes it to
 * ValueModel, which lists four figures for each property and then four for the portfolio. Failure
 * travels as data: a figure not worked out is NaN, and a document that cannot be read gives an
 * empty list. FirstMovedFigure pairs two lists by position, so both must hold the properties in
 * the same order.
 */
#include "model_document_figures.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/model/container/data.h"
#include "core/model/investment/property.h"
#include "core/runtime/progress.h"
#include "engine/dcf/builders/portfolio_dcf_builder.h"
#include "engine/dcf/builders/property_dcf_builder.h"
#include "engine/dcf/dcf.h"
#include "engine/valuation/portfolio_valuation_builder.h"
#include "engine/valuation/property_valuation_builder.h"
#include "engine/valuation/valuation.h"
#include "files/model/model_document.h"
#include "files/model/model_reader.h"
#include "files/model/model_versions.h"
#include "files/model/model_writer.h"

namespace brantor::pisces_test {

namespace {

// NaN is unequal even to itself, so these figures have to be tested with std::isnan.
constexpr double kFailed = std::numeric_limits<double>::quiet_NaN();

// The four figures of an investment; the engine's failure, of any kind, leaves them NaN.
template <typename Value, typename Flow>
void AddFigures(const std::string& name, Value value, Flow flow,
                std::vector<VModelFigure>& figures) {
  VValuation valuation;
  bool valued = false;
  double npv = kFailed;
  // If value throws, flow is not run and the NPV stays NaN; if flow throws, valued is taken back,
  // so all four are NaN. A plain false from value loses three figures and the NPV is still tried.
  try {
    valued = value(valuation);
    npv = flow();
  } catch (const std::exception&) {
    valued = false;
  }
  figures.push_back({name + " gross", valued ? valuation.Gross : kFailed});
  figures.push_back({name + " net", valued ? valuation.Net : kFailed});
  figures.push_back({name + " equivalent yield", valued ? valuation.EquivalentYield : kFailed});
  figures.push_back({name + " NPV", npv});
}

}  // namespace

std::unique_ptr<pugi::xml_document> ModelDocument(VData& data) {
  auto document = std::make_unique<pugi::xml_document>();
  VSilentProgress progress;
  VModelWriter writer(NewModelDocument(*document), progress,
                      std::to_string(model_versions::kCurrent));
  writer.Write(data);
  return document;
}

void ReadModelDocument(const pugi::xml_document& document, VData& data) {
  VSilentProgress progress;
  VModelReader reader(document.document_element(), model_versions::kCurrent, progress);
  reader.Read(data);
}

std::vector<VModelFigure> ValueModel(VData& data, bool propertiesOnly) {
  std::vector<VModelFigure> figures;
  const VModelOptions& options = data.Model.Options;
  VSilentProgress progress;
  for (VProperty* property : data.Model.Portfolio.Properties.Items()) {
    AddFigures(
        property->Name,
        [&](VValuation& valuation) {
          return VPropertyValuationBuilder(*property).Calculate(valuation, options, property->Date);
        },
        [&] {
          VDCF& dcf = GetDCF(*property);
          VPropertyDCFBuilder builder(*property, options, dcf);
          return dcf.Build(builder, progress) ? dcf.Settings.NPV : kFailed;
        },
        figures);
  }
  // The portfolio comes last so that the shorter list is the start of the full one, and the same
  // index means the same figure in both.
  if (propertiesOnly) return figures;
  VPortfolio& portfolio = data.Model.Portfolio;
  AddFigures(
      "the portfolio",
      [&](VValuation& valuation) {
        return VPortfolioValuationBuilder(portfolio, progress)
            .Calculate(valuation, options, portfolio.Date);
      },
      [&] {
        VDCF& dcf = GetDCF(portfolio);
        VPortfolioDCFBuilder builder(portfolio, options, dcf);
        return dcf.Build(builder, progress) ? dcf.Settings.NPV : kFailed;
      },
      figures);
  return figures;
}

std::vector<VModelFigure> ValueModelDocument(const pugi::xml_document& document,
                                             bool propertiesOnly) {
  VData data;
  try {
    ReadModelDocument(document, data);
  } catch (const std::exception&) {
    // An engine failure does not end here: AddFigures has already made it NaN.
    return {};
  }
  return ValueModel(data, propertiesOnly);
}

const VModelFigure* FirstMovedFigure(const std::vector<VModelFigure>& before,
                                     const std::vector<VModelFigure>& after) {
  // With two properties the full list has 12 figures and the short one 8: 12 before and 8 after
  // compare over the first 8, while 8 before and 12 after count as moved.
  if (before.size() < after.size() || after.empty()) {
    static const VModelFigure kCount{"the number of figures", kFailed};
    return &kCount;
  }
  for (std::size_t i = 0; i < after.size(); ++i) {
    const double a = before[i].Value;
    const double b = after[i].Value;
    if (std::isnan(a) && std::isnan(b)) continue;
    // The label's ending picks the tolerance, so it must agree with the labels AddFigures makes.
    const bool yield = after[i].Label.ends_with("yield");
    if (std::isnan(a) || std::isnan(b) || std::abs(a - b) > (yield ? 1e-6 : 0.01)) {
      // Points into after, and is good for as long as that list is.
      return &after[i];
    }
  }
  return nullptr;
}

}  // namespace brantor::pisces_test
