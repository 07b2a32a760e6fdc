#pragma once

namespace brantor {

class ReportCommand;
class VCustomPortfolio;
class VProperty;
class VReportDriver;

// The reports that can be made of one investment, a property or a portfolio, from what its
// calculation context last stored. Each returns whether to go on.
class TbrReportContext {
 public:
  virtual ~TbrReportContext() = default;
  virtual bool DetailedValuation(ReportCommand& command) = 0;
  virtual bool SummaryValuation(ReportCommand& command) = 0;
  virtual bool CompositeValuation(ReportCommand& command) = 0;
};

// The property's reports at its own valuation date.
class TbrReportProperty : public TbrReportContext {
 public:
  TbrReportProperty(VProperty& property, VReportDriver& driver)
      : property_(property), driver_(driver) {}
  bool DetailedValuation(ReportCommand& command) override;
  bool SummaryValuation(ReportCommand& command) override;
  bool CompositeValuation(ReportCommand& command) override;

 private:
  VProperty& property_;
  VReportDriver& driver_;
};

// The portfolio's reports at its own valuation date.
class TbrReportPortfolio : public TbrReportContext {
 public:
  TbrReportPortfolio(VCustomPortfolio& portfolio, VReportDriver& driver)
      : portfolio_(portfolio), driver_(driver) {}
  bool DetailedValuation(ReportCommand& command) override;
  bool SummaryValuation(ReportCommand& command) override;
  bool CompositeValuation(ReportCommand& command) override;

 private:
  VCustomPortfolio& portfolio_;
  VReportDriver& driver_;
};

}  // namespace brantor
