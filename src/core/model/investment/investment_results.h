#pragma once

namespace brantor {

// What the engine works out for an investment and keeps with it: its last valuation and its DCF
// sheet. The engine defines them and makes them on first use; the model only owns them, so that
// they live and are cleared with their investment.
class VCustomValuation {
 public:
  virtual ~VCustomValuation() = default;
  virtual void Clear() = 0;
};

class VCustomDCF {
 public:
  virtual ~VCustomDCF() = default;
  // Frees the built sheet, whose rows point at model objects, keeping the settings and results.
  virtual void ClearSheet() = 0;
};

}  // namespace brantor
