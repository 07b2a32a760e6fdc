/*
 * Turns the operations of calculation and report contexts into steps a macro can run. The member
 * function to call is a template argument, so each alias is a type of its own that differs only in
 * its operation. Execute hands back the operation's own bool, so a false from the context stops
 * the macro.
 */
#pragma once

#include <memory>
#include <string>

#include "app/facade/calc_context.h"
#include "app/facade/report_context.h"
#include "app/macro/command.h"
#include "reports/output/report_command.h"

namespace brantor {

// A calculation of a context as a step; the context is not owned.
template <bool (TbrCalcContext::*Operation)()>
class TbrContextCalculation : public TbrCommand {
 public:
  explicit TbrContextCalculation(TbrCalcContext& context) : context_(context) {}
  bool Execute() override { return (context_.*Operation)(); }

 private:
  // Held by reference, so the context must still exist when the step runs, which in a macro may be
  // well after the step was added.
  TbrCalcContext& context_;
};

using TbrCalcAllValuation = TbrContextCalculation<&TbrCalcContext::CalculateAllValuations>;
using TbrCalcAllDCF = TbrContextCalculation<&TbrCalcContext::CalculateAllDCFs>;

// A report of a context written to its own output; the output is owned, the context is not.
template <bool (TbrReportContext::*Operation)(ReportCommand&)>
class TbrContextReport : public TbrCommand {
 public:
  // The output must not be null, as Execute dereferences it unchecked.
  TbrContextReport(std::unique_ptr<ReportCommand> output, TbrReportContext& context)
      : output_(std::move(output)), context_(context) {}
  // The output is only lent to the operation, so a step run again uses the same one.
  bool Execute() override { return (context_.*Operation)(*output_); }

 private:
  std::unique_ptr<ReportCommand> output_;
  TbrReportContext& context_;
};

using TbrDetailedValuation = TbrContextReport<&TbrReportContext::DetailedValuation>;
using TbrCompositeValuation = TbrContextReport<&TbrReportContext::CompositeValuation>;
using TbrSummaryValuation = TbrContextReport<&TbrReportContext::SummaryValuation>;
using TbrRunningYields = TbrContextReport<&TbrReportContext::RunningYields>;
using TbrAgeProfile = TbrContextReport<&TbrReportContext::AgeProfile>;
using TbrSummaryAnalysis = TbrContextReport<&TbrReportContext::SummaryAnalysis>;
using TbrCategoryAnalysis = TbrContextReport<&TbrReportContext::CategoryAnalysis>;
using TbrDCFSummary = TbrContextReport<&TbrReportContext::SummaryDCF>;
using TbrTenantSchedule = TbrContextReport<&TbrReportContext::TenantSchedule>;
using TbrIncomeAnalysis = TbrContextReport<&TbrReportContext::IncomeAnalysis>;

// The context's DCF saved as a workbook.
class TbrExcelDCFFile : public TbrCommand {
 public:
  // A class of its own because SaveExcelDCF takes a file name, which does not fit the template's
  // ReportCommand parameter.
  TbrExcelDCFFile(std::string fileName, TbrReportContext& context)
      : fileName_(std::move(fileName)), context_(context) {}
  bool Execute() override { return context_.SaveExcelDCF(fileName_); }

 private:
  std::string fileName_;
  TbrReportContext& context_;
};

}  // namespace brantor
