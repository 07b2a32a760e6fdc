#pragma once

namespace brantor {

class VCustomPortfolio;
class VProgress;
class VProperty;
struct VModelOptions;

// The calculations that must run before an investment's reports; each stores its result in the
// investment and returns whether to go on.
class TbrCalcContext {
 public:
  virtual ~TbrCalcContext() = default;
  virtual bool CalculateValuation() = 0;
  // The valuation after every property it holds has been revalued.
  virtual bool CalculateAllValuations() = 0;
};

class TbrCalcProperty : public TbrCalcContext {
 public:
  TbrCalcProperty(VProperty& property, const VModelOptions& options)
      : property_(property), options_(options) {}
  bool CalculateValuation() override;
  bool CalculateAllValuations() override { return CalculateValuation(); }

 private:
  VProperty& property_;
  const VModelOptions& options_;
};

class TbrCalcPortfolio : public TbrCalcContext {
 public:
  TbrCalcPortfolio(VCustomPortfolio& portfolio, VProgress& progress, const VModelOptions& options)
      : portfolio_(portfolio), progress_(progress), options_(options) {}
  bool CalculateValuation() override;
  bool CalculateAllValuations() override;
  // Values every property at its own date under "Revaluing properties"; a property that cannot
  // be valued does not stop the run, a cancel does. False when cancelled.
  bool RevalueProperties();

 private:
  VCustomPortfolio& portfolio_;
  VProgress& progress_;
  const VModelOptions& options_;
};

}  // namespace brantor
