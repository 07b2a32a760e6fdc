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
  // Builds the investment's DCF sheet; false when refused or cancelled.
  virtual bool CalculateDCF() = 0;
  virtual bool CalculateValuation() = 0;
  // The valuation after every property it holds has been revalued.
  virtual bool CalculateAllValuations() = 0;
  // The DCF after every property it holds has had its own rebuilt.
  virtual bool CalculateAllDCFs() = 0;
};

class TbrCalcProperty : public TbrCalcContext {
 public:
  TbrCalcProperty(VProperty& property, VProgress& progress, const VModelOptions& options)
      : property_(property), progress_(progress), options_(options) {}
  bool CalculateDCF() override;
  bool CalculateValuation() override;
  bool CalculateAllValuations() override { return CalculateValuation(); }
  bool CalculateAllDCFs() override { return CalculateDCF(); }

 private:
  VProperty& property_;
  VProgress& progress_;
  const VModelOptions& options_;
};

class TbrCalcPortfolio : public TbrCalcContext {
 public:
  TbrCalcPortfolio(VCustomPortfolio& portfolio, VProgress& progress, const VModelOptions& options)
      : portfolio_(portfolio), progress_(progress), options_(options) {}
  bool CalculateDCF() override;
  bool CalculateValuation() override;
  bool CalculateAllValuations() override;
  bool CalculateAllDCFs() override;
  // Values every property at its own date under "Revaluing properties"; a property that cannot
  // be valued does not stop the run, a cancel does. False when cancelled.
  bool RevalueProperties();
  // Rebuilds every property's DCF under "Recalculating property DCFs" the same way.
  bool RecalculatePropertyDCFs();

 private:
  // Runs work on every property under caption, telling messagePrefix and the property's name;
  // false when cancelled.
  template <typename Work>
  bool ForEachProperty(const char* caption, const char* messagePrefix, Work work);

  VCustomPortfolio& portfolio_;
  VProgress& progress_;
  const VModelOptions& options_;
};

}  // namespace brantor
