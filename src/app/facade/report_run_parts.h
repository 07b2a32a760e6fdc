#pragma once

#include "app/facade/report_application.h"

namespace brantor {

class VDocumentOpener;
class VFileDialogs;
class VMessageBoxes;
class VPaths;
class VReportDriver;
struct VModelOptions;

// The program's contexts, reporting through the report driver into the preview.
class TbrReportRunParts : public VReportRunParts {
 public:
  // None is owned.
  TbrReportRunParts(const VModelOptions& options, VReportDriver& driver,
                    VMessageBoxes& messageBoxes, VFileDialogs& fileDialogs, const VPaths& paths,
                    VDocumentOpener& opener)
      : options_(options),
        driver_(driver),
        messageBoxes_(messageBoxes),
        fileDialogs_(fileDialogs),
        paths_(paths),
        opener_(opener) {}

  std::unique_ptr<TbrReportContext> ReportProperty(VProperty& property,
                                                   VProgress& progress) override;
  std::unique_ptr<TbrReportContext> ReportPortfolio(VCustomPortfolio& portfolio,
                                                    VProgress& progress) override;
  std::unique_ptr<TbrCalcContext> CalcProperty(VProperty& property, VProgress& progress) override;
  std::unique_ptr<TbrCalcContext> CalcPortfolio(VCustomPortfolio& portfolio,
                                                VProgress& progress) override;
  std::unique_ptr<ReportCommand> ShowCommand() override;

 private:
  const VModelOptions& options_;
  VReportDriver& driver_;
  VMessageBoxes& messageBoxes_;
  VFileDialogs& fileDialogs_;
  const VPaths& paths_;
  VDocumentOpener& opener_;
};

class TMainActions;

// The Reports menu runs its reports through application; its Portfolio toggle switches the
// report scope and follows it.
void BindReportActions(TMainActions& actions, TbrApplication& application);

}  // namespace brantor
