#pragma once

namespace brantor {

struct VModelOptions;
class VProperty;

// Where a PISCES writer gets a property's valuation and cash flow brought up to date before it
// writes them; tests give preset figures instead of the engine's.
class VPISCESFigures {
 public:
  virtual ~VPISCESFigures() = default;
  // Raises EVError when the valuation or the cash flow cannot be worked out; whatever the
  // property then holds is still written.
  virtual void Update(VProperty& property, const VModelOptions& options) = 0;
};

// The engine's valuation at the property's date and its property cash flow.
class VEngineFigures : public VPISCESFigures {
 public:
  void Update(VProperty& property, const VModelOptions& options) override;
};

}  // namespace brantor
