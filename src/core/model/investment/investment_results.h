#pragma once

#include "core/model/investment/dcf_settings.h"

namespace brantor {

// What the engine works out for an investment and keeps with it: its last valuation and its DCF.
// The engine defines them; the model only owns them, so that they live and are cleared with
// their investment.
class VCustomValuation {
 public:
  virtual ~VCustomValuation() = default;
  virtual void Clear() = 0;
};

// An investment's DCF settings and results, which it holds from its creation; the engine puts
// in its place a DCF with a sheet, built from them, when the DCF is first wanted.
class VCustomDCF : public VDCFSettings {
 public:
  VCustomDCF() : VDCFSettings(FromToday()) {}
  explicit VCustomDCF(const VDCFSettings& settings) : VDCFSettings(settings) {}
  VCustomDCF(const VCustomDCF&) = delete;
  VCustomDCF& operator=(const VCustomDCF&) = delete;
  virtual ~VCustomDCF() = default;
  // Frees the built sheet, whose rows point at model objects, keeping the settings and results;
  // settings alone have no sheet.
  virtual void ClearSheet() {}
};

}  // namespace brantor
