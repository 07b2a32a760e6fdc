#pragma once

#include <optional>
#include <string>

namespace brantor {

// "Unit Analysis - Unit 4 High St": what a workbook shown holds and whose it is, or what it holds
// alone when the owner has no name.
std::string ShownWorkbookTitle(const std::string& holds, const std::string& ownerName);

class VPaths;
class WorksheetRenderer;

// Runs a renderer into a new workbook, then shows or saves what it wrote. A renderer that
// answers false leaves no file behind. Errors raised while rendering reach the caller.
class WorksheetReport {
 public:
  // Neither is owned; both outlive the report.
  WorksheetReport(WorksheetRenderer& renderer, const VPaths& paths)
      : renderer_(renderer), paths_(paths) {}

  // The workbook written to a private temporary file named after title (what it holds), for
  // the desktop's opener to show; nothing when the renderer wrote none or the file cannot be
  // written (the user is told why).
  std::optional<std::string> Show(const std::string& title);
  // True when the workbook was written and saved as fileName. A failed save leaves an earlier
  // file of that name as it was and tells the user why.
  bool SaveToFile(const std::string& fileName);

 private:
  WorksheetRenderer& renderer_;
  const VPaths& paths_;
};

}  // namespace brantor
