/*
 * Builds by hand a model with fixed values, which the reader tests write out as text and use as
 * their reference document. BuildFullModel fills the model and portfolio settings, then has
 * BuildProperty fill two properties, with AddCost and FillRentalProfile for the repeated parts.
 * Objects are made in the order references need them: shared profiles before whatever points to
 * them, tenures before units, units before the costs applied to them. The tests pick objects by
 * their place in a list and check some names and rates, so a changed order or value here can
 * change what they must expect.
 */
#include "files/model/full_model.h"

#include "core/model/container/data.h"
#include "core/model/costs/cost.h"
#include "core/model/costs/portfolio_cost.h"
#include "core/model/finance/loan.h"
#include "core/model/investment/investment_results.h"
#include "core/model/tenures/head_lease.h"
#include "core/model/tenures/tenure.h"
#include "core/model/units/unit.h"
#include "core/runtime/date_time.h"
#include "engine/valuation/valuation.h"

namespace brantor::testing {

namespace {

// Hands the object over to the list and returns a reference, so that the caller can go on filling
// it in place. The reference is taken before release() empties the pointer; afterwards there would
// be nothing left to dereference. It stays good only as long as the list keeps the object. T comes
// from the pointer passed in, so the caller gets back the type it made.
template <typename T, typename List>
T& Append(List& list, std::unique_ptr<T> object) {
  T& added = *object;
  list.Add(object.release());
  return added;
}

// The basis wraps after eight: events 0 to 7 take bases 0 to 7, and events 8 to 12 take 0 to 4
// again. Dates step by 100 and amounts by 1000.25, so the last row lies at start + 1200 with
// 13003.25. Both bounds are plain numbers: a value added to either enumeration is not covered
// until they are raised.
void FillRentalProfile(VRentalProfile& profile, TDateTime start) {
  // One row of every event, each on its own basis in turn.
  for (int event = 0; event < 13; ++event) {
    auto row = std::make_unique<VRentalRow>();
    row->Date = start + event * 100;
    row->Amount = 1000.25 * (event + 1);
    row->Event = static_cast<TRentEvent>(event);
    row->Basis = static_cast<TRentBasis>(event % 8);
    profile.Add(std::move(row));
  }
}

// The index picks the variant: calls with 0 to 3 give basis and schedule numbers 0 to 3 once each,
// with groups and types alternating. Cost 2, for example, is Repairs, Income, basis 2, amount
// 127.5, dated 1 March 2021. The month is 1 + index, so the index must stay between 0 and 11.
VCost& AddCost(VProperty& property, int index) {
  VCost& cost = Append(property.Costs, property.Costs.NewCost());
  cost.Name = "Cost " + std::to_string(index);
  cost.Group = index % 2 == 0 ? "Repairs" : "Insurance";
  cost.Type = index % 2 == 0 ? TCostType::Income : TCostType::Capital;
  cost.Basis = static_cast<TCostBasis>(index % 4);
  cost.Schedule = static_cast<TCostSchedule>(index % 4);
  cost.Amount = 125.5 + index;
  cost.Date = EncodeDate(2021, 1 + index, 1);
  cost.Spread = index;
  // Cost 1 alone is left out of the valuation and cost 2 alone out of the DCF, so either flag
  // occurs with both values.
  cost.IncludeValuation = index != 1;
  cost.IncludeDCF = index != 2;
  cost.DiscountRate = 4.5;
  cost.Recurrence.Type = TRecurrenceType::Monthly;
  cost.Recurrence.Frequency = 3;
  cost.Recurrence.StartDate = EncodeDate(2021, 4, 1);
  cost.Trigger.Include(TTriggerEvent::Relet, true);
  cost.Trigger.Include(TTriggerEvent::LandlordBreak, true);
  cost.VoidPeriod.Include(TVoidPeriodKind::FinalVoid, true);
  cost.VoidPeriod.StartDelay = 2;
  cost.LocalGrowthProfile.SetRate(0, 1.5);
  return cost;
}

// Expects the portfolio to hold a cap profile and a growth profile already, since it takes item 0
// of each list. Unit 0 stays with its local profiles while unit 1 refers to shared ones, so both
// ways of finding a profile occur in one property.
void BuildProperty(VData& data, VProperty& property, int index) {
  VPortfolio& portfolio = data.Model.Portfolio;
  property.Name = "Property " + std::to_string(index);
  property.Ref = "P" + std::to_string(index);
  property.Date = EncodeDate(2020, 6, 24);
  property.CurrencyCode = "GBP";
  property.EquityShare = 75;
  property.SingleYield.Value = 6.25;
  property.Address.Street = "1 High Street";
  property.Address.PostCode = "AB1 2CD";
  // The markup characters need care in XML, and ]]> would end a CDATA section early, so this text
  // comes back whole only if writer and reader deal with both.
  property.Notes = "Notes with <markup> & a ]]> inside";
  property.Purchase.Date = EncodeDate(2019, 3, 1);
  property.Purchase.Gross = Money::FromDouble(1250000.5);
  property.Purchase.Costs.PurchasersCosts.Add({"Stamp duty", TAmountType::Percentage, 5, 62500});
  property.Purchase.Costs.SellersCost = {"Agent", TAmountType::Amount, 1000, 1000};
  property.Sale.Date = EncodeDate(2030, 3, 1);
  property.Sale.Method = TManualAuto::Auto;
  property.ValuationSettings.OverrideParent = true;
  property.ValuationSettings.YPMethod = TYPMethod::QuarterlyInAdvance;
  VValuation& valuation = GetValuation(property);
  valuation.Gross = 1000000;
  valuation.NetSay = 950000;
  valuation.Locked = true;
  valuation.RunningYields.Add({EncodeDate(2021, 6, 24), 5.5, 60000, 55000});
  property.DCF->DiscountRate = 8;
  property.DCF->Interval = 3;
  property.DCF->StartDate = EncodeDate(2020, 6, 24);
  property.DCF->ExitDate = EncodeDate(2030, 6, 24);
  VLoan& loan = Append(property.Finance.Loans, std::make_unique<VLoan>(&property.Finance.Loans));
  loan.Name = "Senior";
  loan.Amount = 500000;
  loan.DebitRate = 4.75;
  loan.LoanType = TLoanType::Amortised;
  property.GlobalAssumptions.Rates.Apply = true;
  property.GlobalAssumptions.Rates.Rate1 = 7;
  property.GlobalAssumptions.Growth.Apply = true;
  property.GlobalAssumptions.Growth.GrowthProfile.SetRate(2, 3);
  property.Categories.SetValue("Sector", "Retail");

  VCapProfile& sharedCap =
      Append(property.CapProfiles, std::make_unique<VCapProfile>(&property.CapProfiles));
  sharedCap.Name = "Property rates";
  sharedCap.Method = TCapMethod::Hardcore;
  sharedCap.Rate1.Value = 6.5;
  VRateProfile& sharedGrowth =
      Append(property.GrowthProfiles, std::make_unique<VRateProfile>(&property.GrowthProfiles));
  sharedGrowth.Name = "Property growth";
  Append(property.IndexationProfiles, std::make_unique<VRateProfile>(&property.IndexationProfiles))
      .Name = "Property RPI";

  VTenure& freehold = Append(property.Tenures, property.Tenures.NewTenure());
  freehold.Name = "Freehold";
  VTenure& leasehold = Append(property.Tenures, property.Tenures.NewTenure());
  leasehold.Name = "Leasehold";
  VHeadLease& head = leasehold.CreateHeadLease();
  head.Landlord = "Crown Estate";
  head.CurrentRent = Money::FromDouble(12000);
  head.ERV.Value = 15000;
  head.Lease.StartDate = EncodeDate(2000, 1, 1);
  head.Lease.ExpiryDate = EncodeDate(2099, 12, 31);
  head.Geared = true;
  head.Gearing = 10;
  head.LocalCapProfile.Rate1.Value = 9;
  // The local rate of 9 stays in place beside this reference; the reader tests expect the
  // portfolio's profile to be the one in use.
  head.CapProfileRef.SetObject(*portfolio.CapProfiles.GetItem(0));
  head.MinimumRent.Minimum = Money::FromDouble(5000);
  FillRentalProfile(head.RentalProfile, EncodeDate(2000, 1, 1));

  for (int u = 0; u < 2; ++u) {
    VUnit& unit = Append(property.Units, property.Units.NewUnit());
    unit.Name = "Unit " + std::to_string(u + 1);
    unit.Tenant = "Tenant " + std::to_string(u + 1);
    unit.Include = u == 0;
    // Three decimals fit Money, which keeps four: 25000.125 is 250001250 in raw units, so nothing
    // is rounded off.
    unit.CurrentRent = Money::FromDouble(25000.125);
    unit.ERV.Value = 27500.5;
    unit.HoldingOver = u == 1;
    unit.LeaseType = u == 1 ? TLeaseType::IndexLinked : TLeaseType::Normal;
    unit.IndexationScope =
        u == 1 ? TIndexationScope{TIndexationScopeItem::Valuation, TIndexationScopeItem::DCF}
               : TIndexationScope{};
    unit.IndexationOptions.Threshold = 2.5;
    unit.Lease.StartDate = EncodeDate(2015, 3, 25);
    unit.Lease.ExpiryDate = EncodeDate(2030, 3, 24);
    unit.Lease.ReviewFrequency = 5;
    unit.NextLease.RentFreePeriod = 6;
    unit.NextLease.ReletProbability = 80;
    unit.NextLease.LocalCapProfile.Rate1.Value = 7.75;
    unit.RecurringLease.LeaseTerm.Years = 10;
    unit.RecurringLease.Active = true;
    unit.Overage.Enabled = true;
    unit.RentReceived.QuarterDaysProfileName = "English Traditional";
    unit.RentReceived.Advance = true;
    // The first unit lies under the freehold and the second under the leasehold, so each tenure
    // has exactly one unit.
    unit.TenureRef.SetObject(u == 0 ? freehold : leasehold);
    unit.LocalCapProfile.Rate1.Value = 5.5 + u;
    unit.LocalGrowthProfile.SetRate(0, 2);
    if (u == 1) {
      unit.CapProfileRef.SetObject(sharedCap);
      unit.GrowthProfileRef.SetObject(*portfolio.GrowthProfiles.GetItem(0));
    }
    unit.Notes = "Unit notes";
    auto area = std::make_unique<VArea>();
    area->Floor = "Ground";
    area->Area = 1200;
    area->Rate = 22.5;
    unit.Areas.Add(std::move(area));
    unit.Categories.SetValue("Use", "Shop");
    auto tenantBreak = std::make_unique<VBreak>();
    tenantBreak->Date = EncodeDate(2025, 3, 25);
    tenantBreak->Tenant = true;
    unit.Breaks.Add(std::move(tenantBreak));
    auto relativeBreak = std::make_unique<VBreak>();
    relativeBreak->BreakType = TBreakType::Relative;
    relativeBreak->Years = 10;
    relativeBreak->Landlord = true;
    unit.Breaks.Add(std::move(relativeBreak));
    // Index 1 is the relative break just added, the dated one being 0. Both are in the list before
    // the index is set, so it has an item to point at.
    unit.Breaks.SetActiveBreakIndex(1);
    FillRentalProfile(unit.RentalProfile, EncodeDate(2015, 3, 25));
  }
  for (int c = 0; c < 4; ++c) AddCost(property, c);
  // Cost 0 applies to the second unit, which exists only now that the unit loop has run.
  property.Costs.GetItem(0)->ApplyUnitRef.SetObject(*property.Units.GetItem(1));
  property.Costs.GetItem(1)->GrowthProfileRef.SetObject(sharedGrowth);
}

}  // namespace

// Meant for fresh data: objects are appended, not put in place of others, while BuildProperty
// takes item 0 of the profile lists. In data that already held profiles, its references would go
// to the older ones instead of Prime and Inflation.
void BuildFullModel(VData& data) {
  VModel& model = data.Model;
  model.TemplateFileName = "Standard.brt";
  model.Options.YPPerp = true;
  model.Options.UnitSort = TUnitField::Ref;
  model.ExcelOptions.FileName = "out.xlsx";
  model.ExcelOptions.StartDate = EncodeDate(2021, 1, 1);
  VPortfolio& portfolio = model.Portfolio;
  portfolio.Name = "Fund One";
  portfolio.Fund = "Core";
  portfolio.Date = EncodeDate(2020, 6, 24);
  portfolio.CurrencyCode = "GBP";
  portfolio.ExchangeRates = "(local)";
  portfolio.LocalExchangeRates.SetRate("GBP", "EUR", 1.15);
  portfolio.Purchase.Aggregate = true;
  portfolio.ValuationSettings.SinkingFund = 3;
  portfolio.DCF->StartDate = EncodeDate(2020, 6, 24);
  portfolio.DCF->ExitDate = EncodeDate(2025, 6, 24);
  VCapProfile& cap =
      Append(portfolio.CapProfiles, std::make_unique<VCapProfile>(&portfolio.CapProfiles));
  cap.Name = "Prime";
  cap.Rate1.Value = 5.25;
  cap.ExitMethod = TCapMethod::InitialYield;
  VRateProfile& growth =
      Append(portfolio.GrowthProfiles, std::make_unique<VRateProfile>(&portfolio.GrowthProfiles));
  growth.Name = "Inflation";
  growth.StartYear = 2020;
  growth.SetRate(0, 2.5);
  Append(portfolio.IndexationProfiles,
         std::make_unique<VRateProfile>(&portfolio.IndexationProfiles))
      .Name = "RPI";
  VPortfolioCost& fee = Append(portfolio.Costs, portfolio.Costs.NewCost());
  fee.Name = "Fund fee";
  fee.Basis = TCostBasis::ERV;
  fee.Schedule = TCostSchedule::Recurring;
  fee.Amount = 0.5;
  fee.GrowthProfileRef.SetObject(growth);
  // Counting from 1 gives the names Property 1 and Property 2; the criterion added below selects
  // by the first of them.
  for (int p = 1; p <= 2; ++p) {
    BuildProperty(data, portfolio.Properties.AddProperty(), p);
  }
  auto selection = std::make_unique<VVirtualPortfolio>(portfolio.Properties);
  selection->Name = "Retail";
  selection->Date = EncodeDate(2020, 6, 24);
  selection->DCF->StartDate = EncodeDate(2020, 6, 24);
  selection->DCF->ExitDate = EncodeDate(2025, 6, 24);
  selection->Criteria.Add("Name", "equals", "Property 1");
  model.VirtualPortfolios.Add(selection.release());
  data.Source.AddFile("estate.cpi", "secret");
  data.Source.Options.PropertyRef = TDataSourceKey::Name;
  data.Source.Options.UnitFields = {TDataSourceUnitField::ERV};
}

}  // namespace brantor::testing
