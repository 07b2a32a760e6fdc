#pragma once

#include "core/model/settings/valuation_settings.h"

namespace brantor {

// Whether a property's valuation settings override its portfolio's, as the settings dialog
// switches it. Settings without a parent (the portfolio's own) always stand for themselves.
class TSettingsOverride {
 public:
  // Neither is owned; parent may be null.
  TSettingsOverride(VValuationSettings& settings, const VValuationSettings* parent);

  bool HasParent() const { return parent_ != nullptr; }
  bool Overriding() const { return overriding_; }
  // What the form shows: the settings' own values while they override, else the parent's.
  const VValuationSettings& Shown() const;
  // typed is what the form showed the moment before. Starting to override begins from the
  // parent's values, once per opening; stopping keeps what was typed, so ticking again brings it
  // back.
  void SetOverriding(bool on, const VValuationSettings& typed);
  // Writes the values shown on OK into the settings, and whether they override.
  void Save(const VValuationSettings& shown);

 private:
  VValuationSettings& settings_;
  const VValuationSettings* parent_;
  bool overriding_;
  bool parentCopied_;
};

}  // namespace brantor
