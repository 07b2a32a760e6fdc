/*
 * Runs a set of results as one, in the order they were added. CollectCalcs gives the run its
 * calculations; after they have run for a cell, UpdateAll comes before GetText.
 */
#include "engine/sensitivity/sa_result.h"

#include "engine/sensitivity/sa_calc.h"

namespace brantor {

void TSAResultList::CollectCalcs(TSACalcList& calcs) const {
  for (TSAResult* result : results_) calcs.AddOnce(result->Calc);
}

void TSAResultList::UpdateAll(const TSAAxis& colAxis, const TSAAxis& rowAxis) const {
  for (TSAResult* result : results_) result->Update(colAxis, rowAxis);
}

std::string TSAResultList::GetText(const TSAAxis& colAxis, const TSAAxis& rowAxis) const {
  std::string text;
  for (std::size_t index = 0; index < results_.size(); ++index) {
    // The break depends on position, not on content, so an empty text keeps its line and later
    // results stay on theirs.
    if (index > 0) text += "\r\n";
    text += results_[index]->GetText(colAxis, rowAxis);
  }
  return text;
}

std::string TSAResultList::GetNames() const {
  std::string names;
  for (std::size_t index = 0; index < results_.size(); ++index) {
    if (index > 0) names += ", ";
    names += results_[index]->Name;
  }
  return names;
}

}  // namespace brantor
