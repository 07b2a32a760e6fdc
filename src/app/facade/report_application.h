#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace brantor {

class ReportCommand;
class TbrCalcContext;
class TbrReportContext;
class VCustomPortfolio;
class VModel;
class VProgress;
class VProgressFactory;
class VProperty;

// Told when the report scope changes.
class TbrObserver {
 public:
  virtual ~TbrObserver() = default;
  virtual void Changed() = 0;
};

// The checks a portfolio passes before it is calculated; false when the user stops there.
class VPortfolioValidator {
 public:
  virtual ~VPortfolioValidator() = default;
  virtual bool Validate(VCustomPortfolio& portfolio) = 0;
};

// Makes the contexts of one report run and its output.
class VReportRunParts {
 public:
  virtual ~VReportRunParts() = default;
  // progress serves the DCF workbook.
  virtual std::unique_ptr<TbrReportContext> ReportProperty(VProperty& property,
                                                           VProgress& progress) = 0;
  virtual std::unique_ptr<TbrReportContext> ReportPortfolio(VCustomPortfolio& portfolio,
                                                            VProgress& progress) = 0;
  virtual std::unique_ptr<TbrCalcContext> CalcProperty(VProperty& property,
                                                       VProgress& progress) = 0;
  virtual std::unique_ptr<TbrCalcContext> CalcPortfolio(VCustomPortfolio& portfolio,
                                                        VProgress& progress) = 0;
  // The preview.
  virtual std::unique_ptr<ReportCommand> ShowCommand() = 0;
};

// The one way the main window and the reports view ask for a report by name: the validator's
// checks, then the calculation the report needs, then the report of the selected property or
// of the current portfolio, as the shared report scope says.
class TbrApplication {
 public:
  // None is owned.
  TbrApplication(VModel& model, VPortfolioValidator& validator, const VProgressFactory& progress,
                 VReportRunParts& parts)
      : model_(model), validator_(validator), progress_(progress), parts_(parts) {}

  // Observers are not owned and must outlive the application.
  void AddObserver(TbrObserver& observer) { observers_.push_back(&observer); }
  // Tells every observer but sender.
  void SetReportScope(bool portfolio, TbrObserver* sender);
  bool ReportScope() const { return reportScope_; }
  // Names are compared ignoring case; without a selected property nothing happens.
  void RunReport(std::string_view name);

 private:
  void NotifyObservers(TbrObserver* sender);

  VModel& model_;
  VPortfolioValidator& validator_;
  const VProgressFactory& progress_;
  VReportRunParts& parts_;
  std::vector<TbrObserver*> observers_;
  bool reportScope_ = false;  // true: the current portfolio
};

}  // namespace brantor
