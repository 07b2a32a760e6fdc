/*
 * Holds the step captions and the include flags common to the categories.
 */
#include "engine/sensitivity/sa_category.h"

#include "core/runtime/error.h"
#include "core/runtime/number_format.h"

namespace brantor {

// With Step 10, a count of 5 gives -20, -10, 0, +10, +20, and a count of 4 gives -10, 0, +10, +20.
std::string TSACategory::GetStepCaption(int index, int count) const {
  // The same offsets as TSADouble::SetStep: an even count takes the middle below the centre.
  double offset = Step * index - Step * (count / 2);
  if (count % 2 == 0) offset += Step;
  std::string caption = FormatFloat(Percentage ? "0.000%" : DisplayFormat, offset);
  // Negative offsets bring their own sign and zero gets none, so the unchanged step stands out.
  if (offset > 0) caption.insert(0, "+");
  return caption;
}

bool TSACategory::GetIncluded(int index) const {
  // Before the first ResizeIncluded there are no flags, so every item is moved.
  if (index < 0 || index >= static_cast<int>(Included.size())) return true;
  return Included[index];
}

void TSACategory::ResizeIncluded() {
  Included.resize(GetItemCount(), false);
}

void TSACategory::SetIncluded(int index, bool value) {
  // ResizeIncluded has to run first, since it creates the flags.
  Require(index >= 0 && index < static_cast<int>(Included.size()), "Index exceeds category count");
  Included[index] = value;
}

}  // namespace brantor
