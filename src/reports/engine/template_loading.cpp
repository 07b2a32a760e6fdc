/*
 * Fills a report from a template file and then changes objects in it: a picture is put in by
 * object name, and gradients are recoloured. The template has to be loaded first, since a picture
 * is matched against its objects.
 */
#include "reports/engine/template_loading.h"

#include <QImage>
#include <filesystem>

#include "core/runtime/error.h"
#include "core/runtime/notifier.h"
#include "core/runtime/text_compare.h"

namespace brantor {

void LoadTemplate(Report& report, const std::string& reportsFolder, const std::string& templateName,
                  const std::string& logoFileName) {
  // The two parts are joined as they stand, so reportsFolder must end with its separator.
  const std::string fileName = reportsFolder + templateName;
  try {
    if (!report.LoadFromFile(fileName)) {
      Notifier().Error("The report template " + fileName + " does not exist.");
    }
  } catch (const EVError& error) {
    // Drops whatever was read before the error.
    report.Template() = {};
    Notifier().Error(error.what());
  }
  SetLogo(report, logoFileName);
}

void SetLogo(Report& report, const std::string& fileName) {
  LoadPictureFile(report, "Logo", fileName);
}

void LoadPictureFile(Report& report, const std::string& objectName, const std::string& fileName) {
  if (TrimText(fileName).empty()) return;
  std::error_code ignored;
  // With an error_code, a file system error gives false instead of an exception.
  if (!std::filesystem::is_regular_file(fileName, ignored)) return;
  const ReportObject* object = report.Template().FindObject(objectName);
  if (object == nullptr || object->kind != ReportObject::Kind::Picture) return;
  QImage picture(QString::fromStdString(fileName));
  if (!picture.isNull()) report.SetPicture(objectName, std::move(picture));
}

void SetGradientColours(Report& report, std::uint32_t startColour, std::uint32_t endColour) {
  report.Template().ForEachObject([&](ReportObject& object) {
    if (object.kind != ReportObject::Kind::Gradient) return;
    object.beginColour = startColour;
    object.endColour = endColour;
  });
}

// Swaps the outer colour bytes and drops the top one: 0x00C08040 becomes 0x4080C0.
std::uint32_t ColourFromSetting(int colour) {
  const auto bgr = static_cast<std::uint32_t>(colour);
  return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
}

}  // namespace brantor
