#pragma once

// The fund the valuation benchmarks value, shared with the tests that check the fast yield solve
// on the same model.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "core/currencies/currency_code.h"
#include "core/model/assumptions/break.h"
#include "core/model/costs/cost.h"
#include "core/model/investment/portfolio.h"
#include "core/model/transactions/transaction_cost.h"
#include "core/options/options.h"
#include "core/runtime/date_time.h"
#include "core/runtime/money.h"

namespace brantor::sample_fund {

inline constexpr int kUnitsPerProperty = 20;
inline const TDateTime kValuationDate = EncodeDate(2025, 3, 25);

// The model's properties are in pounds, which the installation may not list yet. The options
// make their settings folders when first asked, so a fresh machine runs too.
inline void KnowPounds() {
  VCurrencyCodeList& codes = *VOptions::Instance().CurrencyCodes;
  if (codes.Find("GBP") != nullptr) return;
  auto pound = std::make_unique<VCurrencyCode>();
  pound->Code = "GBP";
  pound->Symbol = "\xC2\xA3";
  codes.Add(std::move(pound));
}

inline std::string Numbered(const std::string& prefix, int number) {
  std::string text = prefix;
  text += std::to_string(number);
  return text;
}

// The same model every run, so runs of different sizes differ only in size.
class ModelMaker {
 public:
  explicit ModelMaker(std::uint32_t seed) : random_(seed) {}

  void AddProperty(VPortfolio& portfolio, int index) {
    VProperty& property = portfolio.Properties.AddProperty();
    property.Name = Numbered("Property ", index + 1);
    property.Ref = Numbered("P", index + 1);
    property.Purchase.Costs.PurchasersCosts.Add(
        {"Stamp duty and fees", TAmountType::Percentage, 6.8, 0});
    if (index % 20 == 7) property.EquityShare = 50;
    AddCost(property, "Management", TCostBasis::PassingRent, 3);
    if (index % 5 == 2) {
      VCost& roof = AddCost(property, "Roof", TCostBasis::Amount, Between(50000, 400000));
      roof.Type = TCostType::Capital;
      roof.Date = IncMonth(kValuationDate, 6 + static_cast<int>(Between(0, 30)));
      roof.DiscountRate = 8;
    }

    // A quarter of the estate is held on long leases, mostly with the head rent taken off the
    // rents under it, some with the head rent valued as a liability of its own.
    VTenure* leasehold = nullptr;
    if (index % 4 == 1) {
      leasehold = &AddLeasehold(property, index % 12 == 1 ? THeadRentValuation::CapitalValue
                                                          : THeadRentValuation::IncomeDeduction);
    }
    const TCapMethod method = kMethods[index % 4];
    for (int unit = 0; unit < kUnitsPerProperty; ++unit) {
      // One unit in five departs from its property's method, as a valuer does for an odd unit.
      const TCapMethod unitMethod = unit % 5 == 4 ? kMethods[(index + 1) % 4] : method;
      AddUnit(property, unit, unitMethod, leasehold);
    }
  }

 private:
  static constexpr TCapMethod kMethods[] = {TCapMethod::TermReversion, TCapMethod::Hardcore,
                                            TCapMethod::InitialYield, TCapMethod::ShortcutDCF};

  double Between(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random_);
  }
  bool OneIn(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_) == 0; }
  // Rates to a quarter per cent, as valuers quote them.
  double Rate(double low, double high) {
    return static_cast<int>(Between(low, high) * 4 + 0.5) / 4.0;
  }

  VCost& AddCost(VProperty& property, const std::string& name, TCostBasis basis, double amount) {
    std::unique_ptr<VCost> cost = property.Costs.NewCost();
    cost->Name = name;
    cost->Basis = basis;
    cost->Amount = amount;
    VCost& added = *cost;
    property.Costs.Add(cost.release());
    return added;
  }

  VTenure& AddLeasehold(VProperty& property, THeadRentValuation valuation) {
    std::unique_ptr<VTenure> tenure = property.Tenures.NewTenure();
    tenure->Name = "Long leasehold";
    VHeadLease& headLease = tenure->CreateHeadLease();
    headLease.Landlord = "Estates";
    const int startYear = 1985 + static_cast<int>(Between(0, 30));
    headLease.Lease.StartDate = EncodeDate(startYear, 3, 25);
    headLease.Lease.ExpiryDate = IncYear(headLease.Lease.StartDate, OneIn(2) ? 99 : 125) - 1;
    headLease.HeadRent = THeadRentMethod::AsWhen;
    headLease.HeadRentPercentage = Rate(5, 15);
    headLease.HeadRentValuation = valuation;
    headLease.LocalCapProfile.Rate1.Value = Rate(5.5, 6.5);
    headLease.LocalCapProfile.Rate2.Value = headLease.LocalCapProfile.Rate1.Value + 0.5;
    VTenure& added = *tenure;
    property.Tenures.Add(tenure.release());
    return added;
  }

  void SetCapProfile(VCapProfile& profile, TCapMethod method) {
    profile.Method = method;
    if (method == TCapMethod::ShortcutDCF) {
      profile.Rate1.Value = Rate(5, 6.5);  // all-risks yield
      profile.Rate2.Value = Rate(7.5, 8);  // equated yield
      return;
    }
    profile.Rate1.Value = Rate(5, 7.5);
    profile.Rate2.Value = method == TCapMethod::InitialYield ? profile.Rate1.Value
                                                             : profile.Rate1.Value + Rate(0.25, 1);
    profile.ExcessRate.Value = profile.Rate2.Value + 2;
  }

  void AddUnit(VProperty& property, int index, TCapMethod method, VTenure* tenure) {
    std::unique_ptr<VUnit> owned = property.Units.NewUnit();
    VUnit& unit = *owned;
    property.Units.Add(owned.release());
    unit.Name = Numbered("Unit ", index + 1);
    unit.ERV.Value = static_cast<int>(Between(20000, 400000) / 250) * 250.0;
    unit.Lease.ReviewFrequency = 5;
    SetCapProfile(unit.LocalCapProfile, method);
    if (tenure != nullptr) unit.TenureRef.SetObject(*tenure);

    if (OneIn(10)) {
      // Vacant, to be let on a new ten-year lease after a marketing void.
      unit.Lease.StartDate = IncMonth(kValuationDate, 6 + static_cast<int>(Between(0, 12)));
      unit.Lease.ExpiryDate = IncYear(unit.Lease.StartDate, 10) - 1;
      unit.RentFreePeriod = 6;
      return;
    }

    unit.Tenant = Numbered("Tenant ", index + 1);
    // Leases granted over the last fifteen years for five to twenty-five, still running.
    const int terms[] = {5, 10, 10, 15, 15, 20, 25};
    const int term = terms[std::uniform_int_distribution<int>(0, 6)(random_)];
    const int monthsAgo = static_cast<int>(Between(1, 12 * term - 3));
    unit.Lease.StartDate = IncMonth(kValuationDate, -std::min(monthsAgo, 15 * 12));
    unit.Lease.ExpiryDate = IncYear(unit.Lease.StartDate, term) - 1;
    for (int years = 5; years < term; years += 5) {
      const TDateTime review = IncYear(unit.Lease.StartDate, years);
      if (review > kValuationDate) {
        unit.NextReviewDate = review;
        break;
      }
    }
    // Rents fixed at different times stand either side of today's rental value.
    unit.CurrentRent = Money::FromDouble(static_cast<int>(unit.ERV.Value * Between(0.8, 1.2)));
    unit.FinalVoidPeriod = OneIn(2) ? 6 : 12;

    if (OneIn(6)) {
      // A break at a fifth anniversary still to come, the tenant's or both parties'.
      for (int years = 5; years < term; years += 5) {
        if (IncYear(unit.Lease.StartDate, years) <= kValuationDate) continue;
        VBreak brk;
        brk.BreakType = TBreakType::Relative;
        brk.Years = years;
        brk.Tenant = true;
        brk.Landlord = OneIn(3);
        unit.Breaks.Add(std::make_unique<VBreak>(brk));
        unit.Breaks.SetActiveBreakIndex(0);
        break;
      }
    }
  }

  std::mt19937 random_;
};

// A fund in pounds of properties of twenty units each.
inline std::unique_ptr<VPortfolio> MakePortfolio(int properties) {
  KnowPounds();
  auto portfolio = std::make_unique<VPortfolio>();
  portfolio->Name = "Fund";
  portfolio->CurrencyCode = "GBP";
  portfolio->ExchangeRates = "Default";
  portfolio->Purchase.Costs.PurchasersCosts.Add(
      {"Stamp duty and fees", TAmountType::Percentage, 6.8, 0});
  ModelMaker maker(20250325);
  for (int index = 0; index < properties; ++index) maker.AddProperty(*portfolio, index);
  return portfolio;
}

}  // namespace brantor::sample_fund
