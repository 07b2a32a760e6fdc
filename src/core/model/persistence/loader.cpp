/*
 * Runs a load in a fixed order: parse the document, create its reader, start the progress, read,
 * and undo a half-read target on cancel or error. Both public loads go through LoadWith and differ
 * in what they read, how they undo it and whether the progress starts before or after its caption
 * is set.
 */
#include "core/model/persistence/loader.h"

#include "core/model/container/data.h"
#include "core/model/investment/portfolio.h"

namespace brantor {

bool VLoader::Load(std::istream& stream, VData& data) {
  return LoadWith(
      stream, TStartOrder::StartThenCaption, [&data](VReader& reader) { reader.Read(data); },
      &VReader::LeavesModelOnFailure, [&data] { data.Clear(); });
}

bool VLoader::LoadPortfolio(std::istream& stream, VPortfolio& portfolio) {
  // The portfolio's own properties stay; those the read added go.
  const int held = portfolio.Properties.GetCount();
  return LoadWith(
      stream, TStartOrder::CaptionThenStart,
      [&portfolio](VReader& reader) { reader.ReadPortfolio(portfolio); },
      &VReader::LeavesPortfolioOnFailure,
      [&portfolio, held] {
        while (portfolio.Properties.GetCount() > held) {
          // Deleting from the end keeps the first held properties in place, which relies on the
          // reader adding its own after them.
          portfolio.Properties.Delete(portfolio.Properties.GetCount() - 1);
        }
      });
}

bool VLoader::LoadWith(std::istream& stream, TStartOrder order,
                       const std::function<void(VReader&)>& read,
                       bool (VReader::*leavesOnFailure)() const,
                       const std::function<void()>& discard) {
  if (!LoadDocument(stream)) return false;
  std::unique_ptr<VReader> reader = CreateReader();
  if (reader == nullptr) return false;

  Progress.SetMax(reader->GetPropertyCount());
  if (order == TStartOrder::StartThenCaption) {
    Progress.Start();
    Progress.SetCaption("Loading");
  } else {
    Progress.SetCaption("Loading");
    Progress.Start();
  }

  // A half-read model would look loaded and a later save would drop what was never read.
  const bool halfRead = !((*reader).*leavesOnFailure)();
  bool completed = false;
  try {
    read(*reader);
    // Freed before discard can empty the target it read into, which is why halfRead was asked
    // beforehand.
    reader.reset();
    // A cancel counts even when the read returned normally.
    completed = !Progress.Cancelled();
  } catch (...) {
    reader.reset();
    if (halfRead) discard();
    // Finished before rethrowing, so the progress ends on the error path too.
    Progress.Finish();
    throw;
  }
  if (!completed && halfRead) discard();
  Progress.Finish();
  return completed;
}

}  // namespace brantor
