/*
 * Builds and sends two kinds of mailing: one from the user's choice, and one that refreshes the
 * data source first. Both make their contexts, fill a TbrEmail with commands and call Send, which
 * runs them as one macro. The calculations are added before the reports, so that the reports show
 * new figures. The progress object and the contexts are declared before the email, so they outlive
 * the commands that were given references to them.
 */
#include "app/email/email_run.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "app/facade/report_application.h"
#include "app/macro/context_commands.h"
#include "app/model_data.h"
#include "core/model/container/data.h"
#include "core/runtime/progress.h"
#include "ui/progress/progress_factory.h"
#include "ui/prompts/message_boxes.h"

namespace brantor {

namespace {

using TReportFactory = std::unique_ptr<TbrCommand> (*)(TbrEmail&, const std::string&,
                                                       TbrReportContext&);

// Gives every report type the one signature of TReportFactory, so that kReports can hold plain
// function pointers.
template <typename Report>
std::unique_ptr<TbrCommand> Make(TbrEmail& email, const std::string& name,
                                 TbrReportContext& context) {
  return email.CreateReport<Report>(name, context);
}

struct TReportEntry {
  TEmailOutput Output;
  const char* FileName;
  TReportFactory Create;
};

// Rows are looked up by Output, so their order has no effect. ExcelDCF has no row because
// CreateOutput handles it; a new output needs a row or a branch there, or its command would be
// null.
constexpr TReportEntry kReports[] = {
    {TEmailOutput::DetailedValuation, "Detailed Valuation.pdf", &Make<TbrDetailedValuation>},
    {TEmailOutput::SummaryValuation, "Summary Valuation.pdf", &Make<TbrSummaryValuation>},
    {TEmailOutput::CompositeValuation, "Composite Valuation.pdf", &Make<TbrCompositeValuation>},
    {TEmailOutput::RunningYields, "Running Yields.pdf", &Make<TbrRunningYields>},
    {TEmailOutput::AgeProfile, "Age Profile.pdf", &Make<TbrAgeProfile>},
    {TEmailOutput::TenantSchedule, "Tenant Schedule.pdf", &Make<TbrTenantSchedule>},
    {TEmailOutput::IncomeAnalysis, "Income Analysis.pdf", &Make<TbrIncomeAnalysis>},
    {TEmailOutput::DCFSummary, "DCF Summary.pdf", &Make<TbrDCFSummary>},
    {TEmailOutput::SummaryAnalysis, "Summary Analysis.pdf", &Make<TbrSummaryAnalysis>},
    {TEmailOutput::CategoryAnalysis, "Category Analysis.pdf", &Make<TbrCategoryAnalysis>},
};

// Picks the outputs that get the portfolio's context even when the user chose the property.
bool OfPortfolio(TEmailOutput output) {
  return output == TEmailOutput::SummaryAnalysis || output == TEmailOutput::CategoryAnalysis;
}

// Creating an output also records its file in email, so a second call for the same output would
// list the file twice.
std::unique_ptr<TbrCommand> CreateOutput(TbrEmail& email, TEmailOutput output,
                                         TbrReportContext& context) {
  if (output == TEmailOutput::ExcelDCF) return email.CreateExcelDCFFile(context);
  for (const TReportEntry& entry : kReports) {
    if (entry.Output == output) return entry.Create(email, entry.FileName, context);
  }
  return nullptr;
}

// The outputs in the order they are written, whatever order they were chosen in.
std::vector<TEmailOutput> InWritingOrder(const std::vector<TEmailOutput>& outputs) {
  std::vector<TEmailOutput> ordered = outputs;
  // Enumerators compare in their declared order. The sort must precede unique, which drops only
  // equal neighbours: RunningYields, DetailedValuation, RunningYields becomes DetailedValuation,
  // RunningYields.
  std::sort(ordered.begin(), ordered.end());
  ordered.erase(std::unique(ordered.begin(), ordered.end()), ordered.end());
  return ordered;
}

}  // namespace

void SendEmail(const TEmailChoice& choice, TbrEmailParts& parts, TbrMacroProgress& progress,
               const std::function<void(int commandCount)>& commandCount) {
  VModel& model = parts.Email.ModelData.Data.Model;
  VProperty* property = model.GetSelectedProperty();
  // A portfolio mailing goes on without a selected property. For a property mailing, this check is
  // what allows *property and *reportProperty to be dereferenced further down.
  if (!choice.Portfolio && property == nullptr) {
    parts.Email.MessageBoxes.Information("No property selected.");
    return;
  }
  VCustomPortfolio& portfolio = model.GetCurrentPortfolio();
  const std::unique_ptr<VProgress> run = parts.Progress.CreateProgress();
  const std::unique_ptr<TbrReportContext> reportPortfolio =
      parts.Contexts.ReportPortfolio(portfolio, *run);
  const std::unique_ptr<TbrReportContext> reportProperty =
      property != nullptr ? parts.Contexts.ReportProperty(*property, *run) : nullptr;
  const std::unique_ptr<TbrCalcContext> calcPortfolio =
      parts.Contexts.CalcPortfolio(portfolio, *run);
  TbrEmail email(parts.Email, progress);
  email.AddCommand(std::make_unique<TbrCalcAllValuation>(*calcPortfolio));
  email.AddCommand(std::make_unique<TbrCalcAllDCF>(*calcPortfolio));
  // Only the chosen side is dereferenced, so a null reportProperty is not touched in a portfolio
  // mailing.
  TbrReportContext& chosen = choice.Portfolio ? *reportPortfolio : *reportProperty;
  for (const TEmailOutput output : InWritingOrder(choice.Outputs)) {
    email.AddCommand(CreateOutput(email, output, OfPortfolio(output) ? *reportPortfolio : chosen));
  }
  // Added last, so the model is saved after the calculations.
  if (choice.ModelFile) {
    email.AddCommand(choice.Portfolio ? email.CreateSaveModelCommand()
                                      : email.CreateSavePropertyCommand(*property));
  }
  // Must come before Send, which returns only when the run is over. One report and the model file
  // make four commands, with the two calculations.
  commandCount(email.GetCommandCount());
  email.Send();
}

void SendFullUpdate(TbrEmailParts& parts, TbrMacroProgress& progress,
                    const TbrDataSourceChangeLog::TReport& changeLogReport) {
  TModelData& modelData = parts.Email.ModelData;
  VCustomPortfolio& portfolio = modelData.Data.Model.GetCurrentPortfolio();
  const std::unique_ptr<VProgress> run = parts.Progress.CreateProgress();
  const std::unique_ptr<TbrReportContext> report = parts.Contexts.ReportPortfolio(portfolio, *run);
  const std::unique_ptr<TbrCalcContext> calc = parts.Contexts.CalcPortfolio(portfolio, *run);
  TbrEmail email(parts.Email, progress);
  const std::string modelFile = modelData.ModelFile.GetFileName();
  // "/work/a.brm" gives "/work/". A model without a file gives an empty folder, since adding the
  // delimiter would turn it into the root.
  const std::string folder = modelFile.empty()
                                 ? std::string()
                                 : std::filesystem::path(modelFile).parent_path().string() + "/";
  VDataSource& source = modelData.Data.Source;
  // AddFile only records the name, so the error file is attached only if it exists after the run.
  email.AddCommand(std::make_unique<TbrDataSourceRefresh>(
      source, email.AddFile("DataSourceErrors.txt"), folder));
  email.AddCommand(std::make_unique<TbrDataSourceChangeLog>(
      source.ChangeLog, email.CreatePDFCommand("DataSource ChangeLog.pdf"), changeLogReport));
  email.AddCommand(std::make_unique<TbrCalcAllValuation>(*calc));
  email.AddCommand(std::make_unique<TbrCalcAllDCF>(*calc));
  // These are added directly, without InWritingOrder, so the category analysis comes first here.
  email.AddCommand(CreateOutput(email, TEmailOutput::CategoryAnalysis, *report));
  email.AddCommand(CreateOutput(email, TEmailOutput::SummaryAnalysis, *report));
  email.Send();
}

}  // namespace brantor
