#pragma once

#include <string>

#include "app/facade/dcf_workbook.h"

namespace brantor {

class ReportCommand;
class VCustomPortfolio;
class VProperty;
class VReportDriver;

// The reports that can be made of one investment, a property or a portfolio, from what its
// calculation context last stored. Each returns whether to go on.
class TbrReportContext {
 public:
  virtual ~TbrReportContext() = default;
  virtual bool AgeProfile(ReportCommand& command) = 0;
  virtual bool UnitAnalysis(ReportCommand& command) = 0;
  virtual bool TenantSchedule(ReportCommand& command) = 0;
  virtual bool IncomeAnalysis(ReportCommand& command) = 0;
  virtual bool CategoryAnalysis(ReportCommand& command) = 0;
  virtual bool SummaryAnalysis(ReportCommand& command) = 0;
  virtual bool SummaryDCF(ReportCommand& command) = 0;
  // The DCF as a workbook opened on the desktop, or saved as fileName.
  virtual bool ShowExcelDCF() = 0;
  virtual bool SaveExcelDCF(const std::string& fileName) = 0;
  virtual bool DetailedValuation(ReportCommand& command) = 0;
  virtual bool SummaryValuation(ReportCommand& command) = 0;
  virtual bool CompositeValuation(ReportCommand& command) = 0;
  virtual bool RunningYields(ReportCommand& command) = 0;
};

// The property's reports at its own valuation date. It has no category analysis (false, to stop a
// run there) and no summary analysis (true, nothing shown).
class TbrReportProperty : public TbrReportContext {
 public:
  TbrReportProperty(VProperty& property, VReportDriver& driver, TbrDCFWorkbook workbook)
      : property_(property), driver_(driver), workbook_(workbook) {}
  bool AgeProfile(ReportCommand& command) override;
  bool UnitAnalysis(ReportCommand& command) override;
  bool TenantSchedule(ReportCommand& command) override;
  bool IncomeAnalysis(ReportCommand& command) override;
  bool CategoryAnalysis(ReportCommand& command) override;
  bool SummaryAnalysis(ReportCommand& command) override;
  bool SummaryDCF(ReportCommand& command) override;
  bool ShowExcelDCF() override;
  bool SaveExcelDCF(const std::string& fileName) override;
  bool DetailedValuation(ReportCommand& command) override;
  bool SummaryValuation(ReportCommand& command) override;
  bool CompositeValuation(ReportCommand& command) override;
  bool RunningYields(ReportCommand& command) override;

 private:
  VProperty& property_;
  VReportDriver& driver_;
  TbrDCFWorkbook workbook_;
};

// The portfolio's reports at its own valuation date; its income analysis shows nothing.
class TbrReportPortfolio : public TbrReportContext {
 public:
  TbrReportPortfolio(VCustomPortfolio& portfolio, VReportDriver& driver, TbrDCFWorkbook workbook)
      : portfolio_(portfolio), driver_(driver), workbook_(workbook) {}
  bool AgeProfile(ReportCommand& command) override;
  bool UnitAnalysis(ReportCommand& command) override;
  bool TenantSchedule(ReportCommand& command) override;
  bool IncomeAnalysis(ReportCommand& command) override;
  bool CategoryAnalysis(ReportCommand& command) override;
  bool SummaryAnalysis(ReportCommand& command) override;
  bool SummaryDCF(ReportCommand& command) override;
  bool ShowExcelDCF() override;
  bool SaveExcelDCF(const std::string& fileName) override;
  bool DetailedValuation(ReportCommand& command) override;
  bool SummaryValuation(ReportCommand& command) override;
  bool CompositeValuation(ReportCommand& command) override;
  bool RunningYields(ReportCommand& command) override;

 private:
  VCustomPortfolio& portfolio_;
  VReportDriver& driver_;
  TbrDCFWorkbook workbook_;
};

}  // namespace brantor
