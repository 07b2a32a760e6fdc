/*
 * Tracks the override switch and the values behind it. Without a parent, overriding_ starts true
 * and SetOverriding never changes it, so Shown does not reach a null parent_.
 */
#include "dialogs/valuation/settings_override.h"

namespace brantor {

TSettingsOverride::TSettingsOverride(VValuationSettings& settings, const VValuationSettings* parent)
    : settings_(settings),
      parent_(parent),
      overriding_(parent == nullptr || settings.OverrideParent),
      parentCopied_(settings.OverrideParent) {}

const VValuationSettings& TSettingsOverride::Shown() const {
  return overriding_ ? settings_ : *parent_;
}

void TSettingsOverride::SetOverriding(bool on, const VValuationSettings& typed) {
  if (!HasParent() || on == overriding_) return;
  // Settings that already overrode on opening start with parentCopied_ true, so switching off and
  // on again does not replace them.
  if (on && !parentCopied_) {
    settings_.Assign(*parent_);
    parentCopied_ = true;
  }
  if (!on) settings_.Assign(typed);
  overriding_ = on;
}

void TSettingsOverride::Save(const VValuationSettings& shown) {
  settings_.Assign(shown);
  settings_.OverrideParent = HasParent() && overriding_;
}

}  // namespace brantor
