/*
 * Decides which list buttons are enabled, from plain strings and a selection flag, with no widget
 * involved.
 */
#include "dialogs/settings/categories/list_buttons.h"

#include <algorithm>

#include "core/runtime/text_compare.h"

namespace brantor {

bool IsListed(const std::vector<std::string>& listed, std::string_view text) {
  return std::any_of(listed.begin(), listed.end(),
                     [text](const std::string& entry) { return SameText(entry, text); });
}

TListButtons ListButtons(const std::vector<std::string>& listed, std::string_view typed,
                         bool selected) {
  const std::string_view text = TrimText(typed);
  TListButtons buttons;
  buttons.Add = !text.empty() && !IsListed(listed, text);
  // With "Rent" listed and selected, typing " rent " gives Add false, Replace false and Delete
  // true.
  if (selected) buttons.Replace = buttons.Add;
  buttons.Delete = selected;
  return buttons;
}

}  // namespace brantor
