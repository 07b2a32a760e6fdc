#pragma once

#include <functional>
#include <vector>

#include "app/email/email.h"
#include "app/macro/data_source_commands.h"

namespace brantor {

class TbrMacroProgress;
class VProgressFactory;
class VReportRunParts;

// The outputs a mailing can attach, in the order they are written.
enum class TEmailOutput {
  DetailedValuation,
  SummaryValuation,
  CompositeValuation,
  RunningYields,
  AgeProfile,
  TenantSchedule,
  IncomeAnalysis,
  DCFSummary,
  ExcelDCF,
  SummaryAnalysis,   // always of the current portfolio
  CategoryAnalysis,  // always of the current portfolio
};

// What the user asked to mail.
struct TEmailChoice {
  bool Portfolio = false;  // else the selected property
  std::vector<TEmailOutput> Outputs;
  bool ModelFile = true;  // the whole model, or the property's own
};

// What a mailing works with; none is owned.
struct TbrEmailParts {
  TbrEmail::TServices Email;
  VReportRunParts& Contexts;
  const VProgressFactory& Progress;
};

// Revalues every property of the current portfolio and rebuilds its DCFs, then writes and mails
// the chosen outputs. commandCount is told how many steps the macro has before it runs. With
// the property chosen and none selected it says "No property selected." and does nothing.
void SendEmail(const TEmailChoice& choice, TbrEmailParts& parts, TbrMacroProgress& progress,
               const std::function<void(int commandCount)>& commandCount);

// Refreshes the model from its data source, recalculates and mails the change log and the two
// portfolio analyses; a refresh with errors mails only the error file.
void SendFullUpdate(TbrEmailParts& parts, TbrMacroProgress& progress,
                    const TbrDataSourceChangeLog::TReport& changeLogReport);

}  // namespace brantor
