#pragma once

#include <string>

namespace brantor {

class VDCF;
class VDocumentOpener;
class VPaths;
class VProgress;

// A calculated DCF written as a workbook, either opened on the desktop or saved under a name.
class TbrDCFWorkbook {
 public:
  // None is owned; all outlive the workbook.
  TbrDCFWorkbook(const VPaths& paths, VDocumentOpener& opener, VProgress& progress)
      : paths_(paths), opener_(opener), progress_(progress) {}

  // Shown under the name of the property or portfolio whose DCF it is. False when nothing was
  // written (the user was told why, when there is something to tell).
  bool Show(const VDCF& dcf, const std::string& ownerName);
  // True when fileName holds the workbook.
  bool Save(const VDCF& dcf, const std::string& fileName);

 private:
  const VPaths& paths_;
  VDocumentOpener& opener_;
  VProgress& progress_;
};

}  // namespace brantor
