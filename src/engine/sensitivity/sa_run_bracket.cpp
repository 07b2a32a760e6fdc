/*
 * Guards the model during a run by saving it on construction and restoring it on destruction. The
 * two lists record what has been saved, and RestoreSaved works through them backwards.
 */
#include "engine/sensitivity/sa_run_bracket.h"

#include "engine/sensitivity/sa_calc.h"
#include "engine/sensitivity/sa_category.h"

namespace brantor {

TSARunBracket::TSARunBracket(const TSACalcList& calcs,
                             std::initializer_list<TSACategory*> categories) {
  // Each is listed once saved, so a failing Save puts back only those before it.
  try {
    for (int index = 0; index < calcs.GetCount(); ++index) {
      calcs.GetItem(index).Save();
      calcs_.push_back(&calcs.GetItem(index));
    }
    for (TSACategory* category : categories) {
      if (category == nullptr) continue;
      category->Save();
      categories_.push_back(category);
    }
  } catch (...) {
    RestoreSaved();
    throw;
  }
}

TSARunBracket::~TSARunBracket() {
  RestoreSaved();
}

void TSARunBracket::RestoreSaved() noexcept {
  for (auto category = categories_.rbegin(); category != categories_.rend(); ++category) {
    (*category)->Restore();
  }
  for (auto calc = calcs_.rbegin(); calc != calcs_.rend(); ++calc) (*calc)->Restore();
  // Emptied so that nothing is put back twice.
  categories_.clear();
  calcs_.clear();
}

}  // namespace brantor
