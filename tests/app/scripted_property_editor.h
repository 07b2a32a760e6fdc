#pragma once

#include <deque>
#include <string>
#include <vector>

#include "app/property_editor.h"
#include "core/model/investment/property.h"

namespace brantor::testing {

// Plays the user at the property dialog: each showing takes the next name to type (confirmed)
// or nothing (cancelled), and is recorded with its page; a confirmed one also takes the currency,
// when one is given.
class ScriptedPropertyEditor : public VPropertyEditor {
 public:
  bool Execute(VProperty& property, int page) override {
    shown.push_back(property.Name + " at page " + std::to_string(page));
    if (names.empty()) return false;
    const std::string name = names.front();
    names.pop_front();
    if (name.empty()) return false;
    property.Name = name;
    if (!currency.empty()) property.CurrencyCode = currency;
    return true;
  }

  std::deque<std::string> names;  // "" cancels
  std::string currency;
  std::vector<std::string> shown;
};

}  // namespace brantor::testing
