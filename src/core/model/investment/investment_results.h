#pragma once

#include <memory>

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

// The sheet the engine builds from a DCF's settings. Its rows point at model objects.
class VCustomDCFSheet {
 public:
  virtual ~VCustomDCFSheet() = default;
  // Frees the rows and empties the sheet; the sheet itself stays.
  virtual void ClearSheet() = 0;
};

// An investment's DCF settings and results, which it holds from its creation to its end, and
// the sheet the engine builds from them when one is first wanted.
class VCustomDCF : public VDCFSettings {
 public:
  VCustomDCF() : VDCFSettings(FromToday()) {}
  VCustomDCF(const VCustomDCF&) = delete;
  VCustomDCF& operator=(const VCustomDCF&) = delete;
  // Frees the built sheet, whose rows point at model objects, keeping the settings and results.
  void ClearSheet() {
    if (Sheet != nullptr) Sheet->ClearSheet();
  }

  // Null until the engine builds one; it refers to these settings, so it stays with them.
  std::unique_ptr<VCustomDCFSheet> Sheet;
};

}  // namespace brantor
