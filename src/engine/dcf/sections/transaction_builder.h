#pragma once

#include <memory>

#include "core/runtime/date_time.h"
#include "engine/dcf/sections/section_builder.h"
#include "engine/valuation/valuation.h"

namespace brantor {

class VCustomPortfolio;
class VDCF;
class VInvestment;
class VProperty;
struct VModelOptions;
struct VValuationSettings;

// The purchase/sale section of an investment's DCF: the purchase and the sale priced by
// valuation or as entered, then put in as dated cash flows. The buyer pays the gross price and
// the seller receives the net-net proceeds; a side not yet priced counts 0.
class VDCFTransactionBuilder : public VDCFSectionBuilder {
 public:
  virtual void CalcPurchase() = 0;
  virtual void CalcSale() = 0;
  // "Gross", "Purch. Costs", "Net", "Seller's Costs" and "Net Net", each paid at the purchase
  // and received at the sale; the total row takes the gross paid and the net net received.
  void AddRows();

  // A cash flow reads only the prices of its purchase; of its sale, the yields too where a
  // projection shows them.
  VValuation PurchaseValuation;
  VValuation SaleValuation;
  bool SaleYields = true;

 protected:
  // Bought on buyer's purchase date and sold on seller's sale date, as DCFTransactionDates
  // gives them when the rows are made.
  VDCFTransactionBuilder(VInvestment& investment, const VModelOptions& options, VDCF& dcf,
                         const VInvestment& buyer, const VInvestment& seller);

  TDateTime PurchaseDate() const;
  TDateTime SaleDate() const;
  // The purchase as entered: its costs with the investment's VAT, at its gross price.
  void SetManualPurchase(const VValuationSettings& settings);
  // The sale as entered: its costs without VAT, at its net-net proceeds.
  void SetManualSale(const VValuationSettings& settings);
  // A new line of the section, in the investment's currency.
  virtual std::unique_ptr<VRow> CreateRow() = 0;

  VInvestment& Investment;
  const VModelOptions& Options;
  VDCF& DCF;
  const VInvestment& Buyer;
  const VInvestment& Seller;
};

class VDCFPropertyTransactionBuilder : public VDCFTransactionBuilder {
 public:
  // Bought and sold on the property's own dates.
  VDCFPropertyTransactionBuilder(VProperty& property, const VModelOptions& options, VDCF& dcf);
  // Bought from buyer's purchase and sold with seller's sale: the portfolio where it deals as a
  // whole.
  VDCFPropertyTransactionBuilder(VProperty& property, const VModelOptions& options, VDCF& dcf,
                                 const VInvestment& buyer, const VInvestment& seller);

  // An automatic purchase is the property's valuation at the purchase date.
  void CalcPurchase() override;
  // An automatic sale is the property's exit valuation at the sale date.
  void CalcSale() override;

  VProperty& Property;

 protected:
  std::unique_ptr<VRow> CreateRow() override;
};

// Manual prices are worked with the model's master portfolio's valuation settings.
class VDCFPortfolioTransactionBuilder : public VDCFTransactionBuilder {
 public:
  VDCFPortfolioTransactionBuilder(VCustomPortfolio& portfolio, const VModelOptions& options,
                                  VDCF& dcf);

  void CalcPurchase() override;
  void CalcSale() override;

  VCustomPortfolio& Portfolio;

 protected:
  std::unique_ptr<VRow> CreateRow() override;
};

}  // namespace brantor
