// What a PISCES export cannot carry of a model and would change its figures, in a valuer's words:
// whatever a reader of the version would give back otherwise than the model holds it.
#include <algorithm>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/container/model.h"
#include "core/model/costs/cost.h"
#include "core/model/investment/portfolio.h"
#include "core/model/investment/property.h"
#include "core/model/tenures/head_lease.h"
#include "core/model/tenures/tenure.h"
#include "core/model/units/unit.h"
#include "core/runtime/date_time.h"
#include "core/runtime/text_compare.h"
#include "files/pisces/pisces_field_losses.h"
#include "files/pisces/pisces_portfolio_losses.h"
#include "files/pisces/pisces_writer.h"

namespace brantor {

namespace {

// Builds the heading a unit's losses are listed under. The unit must be one of the property's own,
// because a nameless one is numbered by its place in property.Units, counted from one: the third
// gives "unit 3".
std::string UnitSubject(const VProperty& property, const VUnit& unit) {
  const std::string name =
      unit.Name.empty() ? "unit " + std::to_string(property.Units.IndexOf(&unit) + 1) : unit.Name;
  return property.NameInMessages() + ", " + name;
}

// Works as UnitSubject does, but counts among the property's tenures, so a nameless second tenure
// becomes "tenure 2".
std::string TenureSubject(const VProperty& property, const VTenure& tenure) {
  const std::string name = tenure.Name.empty()
                               ? "tenure " + std::to_string(property.Tenures.IndexOf(&tenure) + 1)
                               : tenure.Name;
  return property.NameInMessages() + ", " + name;
}

// Without a currency of its own a portfolio adds up its properties' amounts unconverted, which
// matters only where they are not all in its currency.
void NoteCurrency(VPortfolio& portfolio, std::vector<std::string>& lost) {
  // Both calls with an empty code ask how the portfolio would behave without a currency of its
  // own. If its amounts would come out in the same currency anyway, dropping the code changes no
  // figure and nothing is noted.
  if (portfolio.CurrencyCode.empty() ||
      portfolio.AmountCurrencyCodeOwning("") == portfolio.CurrencyCode) {
    return;
  }
  // The wording depends on what the missing code does to the totals: either they mix several
  // currencies, or they stay in one that is not the portfolio's.
  lost.emplace_back(portfolio.AddsUpMixedCurrenciesOwning("")
                        ? "the currency, without which its totals add its properties' currencies "
                          "unconverted"
                        : "the currency, without which its totals stay in " +
                              portfolio.AmountCurrencyCodeOwning("") + ", unconverted into " +
                              portfolio.CurrencyCode);
}

// Compares only the method and the three rates that give the value. Name and exit method are left
// out, so profiles differing in those alone count as the same.
bool SameRates(const VCapProfile& a, const VCapProfile& b) {
  return a.Method == b.Method && a.Rate1.Value == b.Rate1.Value && a.Rate2.Value == b.Rate2.Value &&
         a.ExcessRate.Value == b.ExcessRate.Value;
}

// Settings a reader leaves as a new property has them.
void NoteSettings(const VValuationSettings& settings, std::vector<std::string>& lost) {
  // A default-constructed object stands for what a reader leaves, so changing a default in
  // VValuationSettings also changes what is reported here. A setting added to that class needs a
  // comparison of its own below.
  const VValuationSettings fresh;
  if (settings.UseNominalRate != fresh.UseNominalRate) lost.emplace_back("the nominal rates");
  if (settings.DualRateOnExcess != fresh.DualRateOnExcess) {
    lost.emplace_back("the dual rate on the excess");
  }
  if (settings.PurchCostsPosition != fresh.PurchCostsPosition) {
    lost.emplace_back("where the purchaser's costs are taken");
  }
  if (settings.HardcoreMethod != fresh.HardcoreMethod) lost.emplace_back("the hardcore method");
  if (settings.ReversionEvent != fresh.ReversionEvent) lost.emplace_back("the reversion event");
  if (settings.RunningYieldsBasis != fresh.RunningYieldsBasis) {
    lost.emplace_back("the running yields' basis");
  }
}

// Looks at the Apply switches, not at the figures behind them: an assumption filled in but
// switched off has no effect on the units and is not noted.
void NoteAppliedAssumptions(const VGlobalAssumptions& global, std::vector<std::string>& lost) {
  if (global.Rates.Apply) lost.emplace_back("the rates applied to every unit");
  if (global.ExitRates.Apply) lost.emplace_back("the exit rates applied to every unit");
  if (global.Growth.Apply) lost.emplace_back("the growth applied to every unit");
  if (global.Indexation.Apply) lost.emplace_back("the indexation applied to every unit");
  if (global.ReletRentFree.Apply) {
    lost.emplace_back("the relet rent-free period applied to every unit");
  }
  // An applied break rule of Selected is passed over; any other applied rule is noted.
  if (global.Break.Apply && global.Break.BreakRule != TBreakRule::Selected) {
    lost.emplace_back("the break rule applied to every unit");
  }
}

// The terms of the letting assumed once the lease ends, as far as they differ from those of fresh,
// a new unit as a reader makes it.
void NoteRelet(VUnit& unit, const VUnit& fresh, std::vector<std::string>& lost) {
  const VNextLease& next = unit.NextLease;
  // The differing terms are collected first so that the unit gets one entry naming them all,
  // rather than one entry for each term.
  std::vector<std::string> parts;
  if (next.RentFreePeriod != fresh.NextLease.RentFreePeriod) parts.emplace_back("rent-free period");
  if (next.ReletProbability != fresh.NextLease.ReletProbability) parts.emplace_back("probability");
  if (next.ReviewFrequency != fresh.NextLease.ReviewFrequency) parts.emplace_back("reviews");
  // A relet on a shared profile is noted whatever its rates are. The rates are compared with a new
  // unit's only when the relet uses its local profile.
  if (!next.CapProfileID.UsesLocal() ||
      !SameRates(next.LocalCapProfile, fresh.NextLease.LocalCapProfile)) {
    parts.emplace_back("capitalisation rates");
  }
  if (!parts.empty()) lost.push_back("the relet " + JoinAsList(parts));
  // Noted apart from the relet terms, so it appears even when those match a new unit's.
  if (unit.RecurringLease.Active) lost.emplace_back("the leases assumed after the relet");
}

// A reader finds a unit's shared profile by its trimmed name: one without a name is no profile,
// and of two of one name the first written gives its rates to both.
void NoteSharedProfile(const VCapProfile& used, const std::vector<const VCapProfile*>& shared,
                       std::vector<std::string>& lost) {
  // The name is a view into used.Name, so the profile must stay unchanged while it is in use.
  const std::string_view name = TrimText(used.Name);
  if (name.empty()) {
    lost.emplace_back("the rates of a capitalisation profile without a name");
    return;
  }
  // The result is dereferenced without a check against the end, so shared must hold the used
  // profile, or at least one of the same trimmed name.
  const auto first = std::ranges::find_if(
      shared, [name](const VCapProfile* profile) { return TrimText(profile->Name) == name; });
  // Compares addresses, not rates. If shared lists one "Prime" ahead of another "Prime ", both
  // trim to the same name: a unit on the second gets this entry, a unit on the first gets none.
  if (*first != &used) {
    lost.push_back("the rates of the portfolio's capitalisation profile \"" + std::string(name) +
                   "\", which shares its name with one of the property's");
  }
}

}  // namespace

// Gathers every text in one list and files them all under the portfolio's name at the end, so the
// helpers need not know the subject.
void VPISCESWriterBase::NotePortfolioLosses() {
  VPortfolio& master = Model->Portfolio;
  std::vector<std::string> lost;
  // With one property there is no group to hold the date: a reader takes the property's.
  if (master.Properties.GetCount() == 1 && !IsEmptyDate(master.Date) &&
      master.Date != master.Properties.GetItem(0)->Date) {
    lost.emplace_back("the valuation date");
  }
  NoteCurrency(master, lost);
  pisces_field_losses::NotePortfolioDeals(master, lost);
  pisces_field_losses::NotePortfolioTerms(master, lost);
  pisces_field_losses::NoteLoans(master.Finance, lost);
  pisces_field_losses::NoteModelOptions(Model->Options, lost);
  NoteModelLosses(lost);
  const std::string subject = master.Name.empty() ? "The portfolio" : master.Name;
  for (const std::string& what : lost) Losses.Add(subject, what);
}

// Works in three rounds: the property, then its tenures with a head lease, then its units. They
// share the one list, which is filed under its subject and cleared before the next subject, or
// earlier entries would be repeated under the wrong heading.
void VPISCESWriterBase::NoteLosses(VProperty& property) {
  std::vector<std::string> lost;
  if (property.Purchase.Method == TManualAuto::Manual) {
    lost.emplace_back("the purchase price set by hand");
  }
  if (property.Sale.Method == TManualAuto::Manual) lost.emplace_back("the sale price set by hand");
  if (property.Sale.Costs.SellersCost.HasData()) lost.emplace_back("the seller's costs");
  if (property.VATElected) lost.emplace_back("the VAT election");
  if (property.UseSingleYield) lost.emplace_back("the single yield");
  NoteSettings(property.GetValuationSettings(), lost);
  NoteAppliedAssumptions(property.GlobalAssumptions, lost);
  pisces_field_losses::NoteLoans(property.Finance, lost);
  NotePropertyLosses(property, lost);
  for (VCost* cost : property.Costs.Items()) {
    // A cost that is written has only its uncarried terms noted; one that is not written gets a
    // single entry for the whole of it.
    if (WritesCost(*cost)) {
      pisces_field_losses::NoteCost(*cost, lost);
    } else {
      lost.push_back("the cost \"" + cost->Name + "\", which is left out");
    }
  }
  // Has to come before the loops below, which clear the list.
  for (const std::string& what : lost) Losses.Add(property.NameInMessages(), what);

  for (const VTenure* tenure : property.Tenures.Items()) {
    // Tested first because RequireHeadLease is meant for tenures that have one.
    if (!tenure->HasHeadLease()) continue;
    const VHeadLease& headLease = tenure->RequireHeadLease();
    lost.clear();
    pisces_field_losses::NoteHeadLease(headLease, lost);
    NoteHeadLeaseLosses(headLease, lost);
    pisces_field_losses::NoteRentReceived(headLease.RentReceived, property.Date, "the head rent",
                                          lost);
    for (const std::string& what : lost) Losses.Add(TenureSubject(property, *tenure), what);
  }

  // One untouched new unit serves as the yardstick for all units of the property.
  const VUnit fresh;
  const std::vector<const VCapProfile*> shared = SharedCapProfiles(property);
  for (VUnit* unit : property.Units.Items()) {
    lost.clear();
    // A unit on its local profile is not looked up by name, so a clash of names cannot affect it.
    if (!unit->CapProfileRef.UsesLocal()) NoteSharedProfile(unit->GetCapProfile(), shared, lost);
    NoteRelet(*unit, fresh, lost);
    if (unit->GetCapProfile().ExitMethod != TCapMethod::TermReversion) {
      lost.emplace_back("the exit method");
    }
    const VRateProfile& growth = unit->GetGrowthProfile();
    // Year 0 is the first year, so the search starts at 1 and stops at the first rate other than
    // zero. Rates of 3, 0, 2 give one entry, found at year 2; rates of 3, 0, 0 give none.
    for (int year = 1; year < growth.GetCount(); ++year) {
      if (growth.GetRate(year) == 0) continue;
      lost.emplace_back("the growth after the first year");
      break;
    }
    // The scope is looked at only for a rent that is not index-linked, so a unit gets at most one
    // of these two entries.
    if (unit->LeaseType == TLeaseType::IndexLinked) {
      lost.emplace_back("the index-linked rent");
    } else if (unit->IndexationScope != TIndexationScope{}) {
      // A reader indexes only an index-linked rent.
      lost.emplace_back("where the rent's indexation applies");
    }
    pisces_field_losses::NoteRentReceived(unit->RentReceived, property.Date, "rent", lost);
    NoteUnitLosses(*unit, lost);
    for (const std::string& what : lost) Losses.Add(UnitSubject(property, *unit), what);
  }
}

// Finds the rows by comparing the unit's profile with one built afresh. The pointers returned lead
// into unit.RentalProfile, so they hold only while that profile is left unchanged.
std::vector<const VRentalRow*> VPISCESWriterBase::RowsKeptByHand(const VUnit& unit) const {
  std::vector<const VRentalRow*> rows;
  if (unit.RentalProfile.Auto) return rows;
  VRentalProfile automatic;
  // Built into a local profile, so the unit keeps its own rows.
  unit.BuildAutoProfile(automatic, unit.RequireProperty().Date, Model->Options);
  for (int i = 0; i < unit.RentalProfile.GetCount(); ++i) {
    const VRentalRow& row = unit.RentalProfile.GetRow(i);
    // Only relet, review and step rows are compared; a row of any other event is never returned.
    if (row.Event != TRentEvent::Relet && row.Event != TRentEvent::Review &&
        row.Event != TRentEvent::Step) {
      continue;
    }
    // Date, event and basis must all match, but the rent is not compared. A review moved by one
    // day is returned, while one on the automatic date with the same basis is not, even if its
    // rent differs.
    const bool given = std::ranges::any_of(std::views::iota(0, automatic.GetCount()), [&](int j) {
      const VRentalRow& made = automatic.GetRow(j);
      return made.Date == row.Date && made.Event == row.Event && made.Basis == row.Basis;
    });
    if (!given) rows.push_back(&row);
  }
  return rows;
}

// This and the three definitions after it add nothing to the list, so NoteLosses and
// NotePortfolioLosses then report just what they gather themselves.
void VPISCESWriterBase::NotePropertyLosses(VProperty&, std::vector<std::string>&) const {}

void VPISCESWriterBase::NoteUnitLosses(const VUnit&, std::vector<std::string>&) const {}

void VPISCESWriterBase::NoteHeadLeaseLosses(const VHeadLease&, std::vector<std::string>&) const {}

void VPISCESWriterBase::NoteModelLosses(std::vector<std::string>&) const {}

// Counts every cost as written, so with this answer NoteLosses leaves none out.
bool VPISCESWriterBase::WritesCost(const VCost&) const {
  return true;
}

}  // namespace brantor
