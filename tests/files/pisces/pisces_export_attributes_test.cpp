// A model with every attribute of its model document set away from where it stood, where the
// engine reads it, exported as PISCES and imported again: each attribute that comes back
// otherwise and moves a figure is named by the export, and the export names nothing that came
// back whole. The attributes are found by walking the document, so a field the model gains later
// is held to this too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "away_from_defaults.h"
#include "core/model/assumptions/break.h"
#include "core/model/container/data.h"
#include "core/model/costs/cost.h"
#include "core/model/costs/portfolio_cost.h"
#include "core/model/finance/loan.h"
#include "core/model/investment/property.h"
#include "core/model/tenures/head_lease.h"
#include "core/model/tenures/tenure.h"
#include "core/model/units/unit.h"
#include "core/runtime/clock.h"
#include "core/runtime/date_time.h"
#include "core/runtime/number_format.h"
#include "files/model/model_vocabulary.h"
#include "files/pisces/pisces_figures.h"
#include "model_document_figures.h"
#include "model_document_pair.h"
#include "pisces_round_trip.h"
#include "support/let_unit_model.h"
#include "support/temp_folder.h"

namespace brantor {
namespace {

namespace names = model_names;
using pisces_test::VDocumentDifference;
using testing::Day;

VUnit& AddUnit(VProperty& property, const std::string& name) {
  std::unique_ptr<VUnit> unit = property.Units.NewUnit();
  unit->Name = name;
  VUnit& added = *unit;
  property.Units.Add(unit.release());
  return added;
}

VCost& AddCost(VProperty& property, const std::string& name, TCostType type, double amount) {
  std::unique_ptr<VCost> cost = property.Costs.NewCost();
  cost->Name = name;
  cost->Type = type;
  cost->Amount = cost->ExplicitAmount = amount;
  cost->DiscountRate = 8;
  VCost& added = *cost;
  property.Costs.Add(cost.release());
  return added;
}

// A tenure of property held from 1990 for a hundred years at rent, reviewed every 25 years,
// geared to the units' rents and valued at 9 %.
VTenure& Leasehold(VProperty& property, const std::string& name, double rent) {
  std::unique_ptr<VTenure> tenure = property.Tenures.NewTenure();
  tenure->Name = name;
  VHeadLease& head = tenure->CreateHeadLease();
  head.Landlord = "Estate Trust";
  head.HeadRent = THeadRentMethod::Profile;
  head.Geared = true;
  head.Gearing = 10;
  head.CurrentRent = Money::FromDouble(rent);
  head.ERV.Value = rent * 1.2;
  head.Lease.StartDate = Day(1, 1, 1990);
  head.Lease.ExpiryDate = Day(31, 12, 2089);
  head.Lease.ReviewFrequency = 25;
  head.NextReviewDate = Day(1, 1, 2015);
  head.LocalCapProfile.Rate1.Value = 9;
  head.LocalCapProfile.Rate2.Value = 9;
  VTenure& added = *tenure;
  property.Tenures.Add(tenure.release());
  return added;
}

// Let from 25/3/2008 for fifteen years, reviewed every five, on rates of its own.
void Let(VUnit& unit, double rent, double erv) {
  unit.Tenant = unit.Name + " tenant";
  unit.CurrentRent = Money::FromDouble(rent);
  unit.ERV.Value = erv;
  unit.Lease.StartDate = Day(25, 3, 2008);
  unit.Lease.ExpiryDate = Day(24, 3, 2023);
  unit.Lease.ReviewFrequency = 5;
  unit.NextReviewDate = Day(25, 3, 2013);
  unit.LocalCapProfile.Rate1.Value = 7;
  unit.LocalCapProfile.Rate2.Value = 8;
  unit.LocalCapProfile.ExitRate1.Value = unit.LocalCapProfile.ExitRate2.Value = 8;
}

// A valuer's model of two properties valued on 1/1/2010, with what the walk cannot set of
// itself: names, sets of members and rows. Kestrel Parade, in pounds, has a unit let with a
// relative break and relet terms, rent received on Scottish quarter days, a unit held on a ground
// lease, a one-off capital cost and two recurring costs; Osprey House, in euros, is held on a long
// lease. Both head rents are geared. Kestrel Parade is bought with a loan. The portfolio buys both
// as one at a price set by hand and pays a fee of its own.
void BuildModel(VData& data) {
  testing::KnowPounds();
  VPortfolio& portfolio = data.Model.Portfolio;
  portfolio.Name = "Kestrel Fund";
  portfolio.Date = Day(1, 1, 2010);
  portfolio.DCF->StartDate = portfolio.Date;
  portfolio.DCF->ExitDate = Day(1, 1, 2015);
  portfolio.DCF->DiscountRate = 8;
  portfolio.Purchase.Aggregate = true;
  portfolio.Purchase.Method = TManualAuto::Manual;
  portfolio.Purchase.Gross = Money::FromDouble(1500000);
  auto fee = std::make_unique<VPortfolioCost>(&portfolio.Costs);
  fee->Name = "Fund management";
  fee->Amount = 5000;
  portfolio.Costs.Add(fee.release());

  VProperty& parade = portfolio.Properties.AddProperty();
  parade.Name = "Kestrel Parade";
  parade.CurrencyCode = "GBP";
  parade.Date = parade.DCF->StartDate = portfolio.Date;
  parade.DCF->ExitDate = Day(1, 1, 2015);
  parade.DCF->DiscountRate = 8;
  parade.Purchase.Gross = Money::FromDouble(400000);
  parade.Purchase.Costs.PurchasersCosts.Add({"Stamp duty", TAmountType::Percentage, 5.8, 0});
  auto loan = std::make_unique<VLoan>(&parade.Finance.Loans);
  loan->Name = "Senior";
  loan->Amount = 200000;
  loan->DebitRate = 5;
  loan->StartDate = parade.Date;
  loan->EndDate = Day(1, 1, 2015);
  parade.Finance.Loans.Add(loan.release());

  VTenure& ground = Leasehold(parade, "Ground lease", 2000);

  VUnit& shop = AddUnit(parade, "Unit 1");
  Let(shop, 40000, 36000);
  shop.RentReceived.QuarterDaysProfileName = "Scottish Traditional";
  shop.IndexationScope = TIndexationScope{TIndexationScopeItem::Valuation};
  shop.NextLease.RentFreePeriod = 6;
  auto relative = std::make_unique<VBreak>();
  relative->BreakType = TBreakType::Relative;
  relative->Years = 10;
  relative->Tenant = true;
  shop.Breaks.Add(std::move(relative));
  shop.Breaks.SetActiveBreakIndex(0);

  VUnit& stepped = AddUnit(parade, "Unit 2");
  Let(stepped, 20000, 24000);
  stepped.RentReceived.QuarterDaysProfileName = "Scottish Traditional";
  stepped.TenureRef.SetObject(ground);

  AddCost(parade, "Insurance", TCostType::Income, 800);
  VCost& shortfall = AddCost(parade, "Service charge shortfall", TCostType::Income, 1500);
  shortfall.Recurrence.StartDate = Day(1, 7, 2010);
  VCost& shopfront = AddCost(parade, "Shopfront", TCostType::Capital, 5000);
  shopfront.Schedule = TCostSchedule::NonRecurring;
  shopfront.Date = Day(1, 7, 2012);
  shopfront.ApplyUnitRef.SetObject(shop);

  VProperty& osprey = portfolio.Properties.AddProperty();
  osprey.Name = "Osprey House";
  osprey.CurrencyCode = "EUR";
  osprey.Date = osprey.DCF->StartDate = portfolio.Date;
  osprey.DCF->ExitDate = Day(1, 1, 2015);
  osprey.DCF->DiscountRate = 7;
  VTenure& leasehold = Leasehold(osprey, "Long leasehold", 5000);
  VUnit& suite = AddUnit(osprey, "Suite A");
  Let(suite, 60000, 65000);
  suite.TenureRef.SetObject(leasehold);
}

template <typename T, typename List>
T& Named(List& list, const std::string& name) {
  const auto items = list.Items();
  const auto found = std::ranges::find_if(items, [&name](T* item) { return item->Name == name; });
  EXPECT_NE(found, items.end()) << name;
  return **found;
}

// What the walk cannot set, as it switches flags on only, made once it is done: the rents not
// apportioned at the cash flow's start, exit and reviews, the service charge shortfall left out
// of the valuation, and Unit 2's rent kept by hand, stepped from £20,000 to £22,000 in 2011.
void SwitchOff(VData& data) {
  data.Model.Options.ApportionRentStartExit = false;
  data.Model.Options.ApportionRentReviews = false;
  VProperty& parade = *data.Model.Portfolio.Properties.GetItem(0);
  Named<VCost>(parade.Costs, "Service charge shortfall").IncludeValuation = false;
  VUnit& stepped = Named<VUnit>(parade.Units, "Unit 2");
  stepped.RentalProfile.Auto = false;
  stepped.RentalProfile.Clear();
  for (const auto& [date, amount, event] :
       {std::tuple{Day(25, 3, 2008), 20000.0, TRentEvent::LeaseStart},
        std::tuple{Day(25, 3, 2011), 22000.0, TRentEvent::Step}}) {
    auto row = std::make_unique<VRentalRow>();
    row->Date = date;
    row->Amount = amount;
    row->Event = event;
    row->Basis = TRentBasis::Amount;
    stepped.RentalProfile.Add(std::move(row));
  }
}

// Each owner values on a copy of the profile and settings it uses, of its own: what a unit is
// valued on compares alike whether it shares a profile or holds one, and a property whether it
// overrides its portfolio's settings or takes them.
void UseOwnProfiles(VData& data) {
  for (VProperty* property : data.Model.Portfolio.Properties.Items()) {
    property->ValuationSettings.Assign(property->GetValuationSettings());
    property->ValuationSettings.OverrideParent = true;
    for (VUnit* unit : property->Units.Items()) {
      unit->CapProfileRef.UseLocalCopy();
      unit->GrowthProfileRef.UseLocalCopy();
      unit->IndexationProfileRef.UseLocalCopy();
      unit->NextLease.CapProfileID.UseLocalCopy();
    }
    for (VTenure* tenure : property->Tenures.Items()) {
      if (tenure->HasHeadLease()) tenure->RequireHeadLease().CapProfileRef.UseLocalCopy();
    }
    for (VCost* cost : property->Costs.Items()) cost->GrowthProfileRef.UseLocalCopy();
  }
  for (VPortfolioCost* cost : data.Model.Portfolio.Costs.Items()) {
    cost->GrowthProfileRef.UseLocalCopy();
  }
}

std::unique_ptr<pugi::xml_document> OwnProfilesDocument(VData& data) {
  UseOwnProfiles(data);
  return pisces_test::ModelDocument(data);
}

// The line an export names a difference on: its unit's, its tenure's, its property's or the
// portfolio's.
std::string SubjectOf(const VDocumentDifference& difference) {
  const int side = difference.Parents[0] ? 0 : 1;
  pugi::xml_node node = difference.Nodes[side] ? difference.Nodes[side] : difference.Parents[side];
  std::string unit;
  std::string tenure;
  std::string property;
  // The model's options are the master portfolio's to name.
  std::string portfolio = node.root()
                              .first_element_by_path(names::ORVANEBRANTOR)
                              .child(names::Model)
                              .child(names::Portfolio)
                              .attribute(names::Name)
                              .value();
  for (; node; node = node.parent()) {
    const std::string_view name = node.name();
    const char* title = node.attribute(names::Name).value();
    if (name == names::Unit && unit.empty()) unit = title;
    if (name == names::Tenure && tenure.empty()) tenure = title;
    if (name == names::Property && property.empty()) property = title;
  }
  if (!unit.empty()) return property + ", " + unit;
  if (!tenure.empty()) return property + ", " + tenure;
  if (!property.empty()) return property;
  return portfolio.empty() ? "The portfolio" : portfolio;
}

// The path without names and places: "/Model/Portfolio/Property/Unit/NextLease@RentFreePeriod".
std::string BarePath(std::string_view path) {
  std::string bare;
  bool skipping = false;
  for (std::size_t i = 0; i < path.size(); ++i) {
    const char c = path[i];
    if (c == '[') skipping = true;
    if (c == '#') {
      while (i + 1 < path.size() && std::isdigit(static_cast<unsigned char>(path[i + 1]))) ++i;
      continue;
    }
    if (!skipping) bare += c;
    if (c == ']') skipping = false;
  }
  return bare;
}

// What a named loss covers: the words that name it in the export's line, and the attributes of
// the model document it stands for, each a piece of the bare path.
struct VNamedLoss {
  const char* Words;
  std::vector<const char*> Attributes;
};

// The more particular words first: the words of a loss are taken out of a part of a line once
// found, so that no loss whose words they hold is found in them as well.
const VNamedLoss kNamedLosses[] = {
    // The portfolio and the model.
    {"bought as a whole", {"/Portfolio@AggregatePurchase", "/Portfolio/Purchase@"}},
    {"sold as a whole", {"/Portfolio@AggregateSale", "/Portfolio/Sale@"}},
    {"the portfolio's own costs", {"/Portfolio/Cost"}},
    {"not apportioned at the cash flow's start and exit", {"/Options@ApportionRentStartExit"}},
    {"not apportioned at reviews", {"/Options@ApportionRentReviews"}},
    {"how rents are apportioned", {"/Options@ApportionRentMethod"}},
    {"how costs and head rents are apportioned", {"/Options@ApportionMethod"}},
    {"in perpetuity", {"/Options@YPPerp"}},
    {"rental value taken from the end of rent-free periods", {"/Options@RentFreeERV"}},
    {"valuation date", {"/Portfolio@Date"}},
    {"cash flow's start and exit dates", {"/Portfolio/DCF@StartDate", "/Portfolio/DCF@ExitDate"}},
    {"cash flow's period length", {"/Portfolio/DCF@Interval"}},
    {"cash flow's discount rate", {"/Portfolio/DCF@DiscountRate"}},
    {"loans", {"/Finance/Loan"}},
    {"currency", {"@CurrencyCode"}},
    // Properties and their costs.
    {"purchase price set by hand", {"/Purchase@Method", "/Purchase@Gross"}},
    {"sale price set by hand", {"/Sale@Method", "/Sale@Gross"}},
    {"seller's costs", {"/SellersCost@"}},
    {"VAT election", {"@VATElected"}},
    {"single yield", {"@UseSingleYield", "@SingleYield"}},
    {"nominal rates", {"@UseNominalRate"}},
    {"dual rate on the excess", {"@DualRateOnExcess"}},
    {"purchaser's costs are taken", {"@PurchCostsPosition"}},
    {"hardcore method", {"@HardcoreMethod"}},
    {"reversion event", {"@ReversionEvent"}},
    {"running yields' basis", {"@RunningYieldsBasis"}},
    {"monthly years' purchase", {"@YPMethod"}},
    {"say value's lock", {"/Valuation@Locked"}},
    {"exit rates applied to every unit", {"/GlobalAssumptions/ExitRates@"}},
    {"rates applied to every unit", {"/GlobalAssumptions/Rates@"}},
    {"growth applied to every unit", {"/GlobalAssumptions/Growth"}},
    {"indexation applied to every unit", {"/GlobalAssumptions/Indexation"}},
    {"relet rent-free period applied to every unit", {"/GlobalAssumptions/ReletRentFree@"}},
    {"break rule applied to every unit", {"/GlobalAssumptions/Break@"}},
    {"left out of the valuation", {"/Cost@IncludeValuation"}},
    {"left out of the cash flow", {"/Cost@IncludeDCF"}},
    {"paid once", {"/Cost@Schedule"}},
    {"paid on a trigger", {"/Cost@Schedule"}},
    {"paid over a void", {"/Cost@Schedule"}},
    {"spread over", {"/Cost@Spread"}},
    {"as a receipt", {"/Cost@Receipt"}},
    {"the inflation of the cost", {"/Cost@ApplyInflation", "/Cost/LocalGrowthProfile"}},
    {"how the head rent is apportioned", {"/HeadLease@HeadRentApportionMethod"}},
    {"is apportioned between the units", {"/Cost@ApportionMethod"}},
    {"as a total over its dates", {"/Cost/Recurrence@Amount"}},
    {"how often the cost", {"/Cost/Recurrence@Frequency", "/Cost/Recurrence@Type"}},
    {"the weekday the cost", {"/Cost/Recurrence@WeekDay"}},
    {"the day and month the cost", {"/Cost/Recurrence@DayOfMonth", "/Cost/Recurrence@MonthOfYear"}},
    {"the start of the recurring cost", {"/Cost/Recurrence@StartDate", "/Cost@Date"}},
    {"which is left out", {"/Cost"}},
    // Head leases.
    {"head lease's rental value", {"/HeadLease@ERV"}},
    {"head rent valued as a capital value", {"/HeadLease@HeadRentValuation"}},
    {"head rent deducted from the total rent", {"/HeadLease@HeadRentDeduction"}},
    {"head rent's gearing", {"/HeadLease@Gearing", "/HeadLease@Geared"}},
    {"head rent's share of the rents", {"/HeadLease@HeadRentPercentage"}},
    // Rent received, of units and head leases.
    {"quarter days", {"/RentReceived@QuarterDaysProfileName"}},
    {"how often", {"/RentReceived@Frequency", "/RentReceived@Recurrence"}},
    {"the weekday", {"/RentReceived@WeekDay"}},
    {"the day of the month", {"/RentReceived@DayOfMonth"}},
    {"the day and month", {"/RentReceived@DayOfMonth", "/RentReceived@MonthOfYear"}},
    {"upward-only reviews", {"/Lease@UpwardOnly"}},
    // Units.
    {"relet rent-free period", {"/NextLease@RentFreePeriod"}},
    {"rent-free period", {"/NextLease@RentFreePeriod"}},
    {"probability", {"/NextLease@ReletProbability"}},
    {"capitalisation rates", {"/NextLease/LocalCapProfile@"}},
    {"rent steps", {"/Unit/RentalProfile"}},
    {"reviews", {"/NextLease@ReviewFrequency"}},
    {"leases assumed after the relet", {"/RecurringLease"}},
    {"capitalisation profile", {"/Unit/LocalCapProfile@"}},
    {"shares its name", {"/Unit/LocalCapProfile@"}},
    {"exit method", {"/Unit/LocalCapProfile@ExitMethod"}},
    {"growth after the first year", {"/Unit/LocalGrowthProfile/Rate"}},
    {"index-linked rent", {"/Unit@LeaseType", "/Unit/LocalIndexationProfile"}},
    {"where the rent's indexation applies", {"/Unit/IndexationScope"}},
    {"rents kept by hand", {"/Unit/RentalProfile"}},
    {"gearing", {"/Unit@Gearing"}},
    {"holding over", {"/Unit@HoldingOver"}},
    {"outstanding review", {"/Unit@OutstandingRR"}},
    {"breaks not assumed active", {"/Unit/Break"}},
};

// A loss named in a part of a line: what it covers, and the name in quotes the part gives the
// thing it belongs to, as "Roof" of 'the cost "Roof" spread over 4 periods', if any.
struct VNamed {
  const VNamedLoss* Loss;
  std::string Owner;
};

bool Covers(const VNamed& named, const std::string& path, const std::string& barePath) {
  if (!named.Owner.empty() && path.find("[" + named.Owner + "]") == std::string::npos) {
    return false;
  }
  return std::ranges::any_of(named.Loss->Attributes, [&barePath](const char* attribute) {
    return barePath.find(attribute) != std::string::npos;
  });
}

// The parts of a line after its subject, each a thing lost: "the relet rent-free period and
// probability, the exit method and how often rent is received" gives three. A part begins as a
// loss's words do, and "which comes back" carries on the part before it.
std::vector<std::string> Parts(std::string_view what) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at = 0; at < what.size(); ++at) {
    for (std::string_view joint : {", ", " and "}) {
      if (what.substr(at, joint.size()) != joint) continue;
      const std::string_view next = what.substr(at + joint.size());
      if (next.starts_with("the ") || next.starts_with("how ") || next.starts_with("where ") ||
          next.starts_with("holding ") || next.starts_with("rent received ")) {
        parts.emplace_back(what.substr(start, at - start));
        start = at + joint.size();
      }
    }
  }
  parts.emplace_back(what.substr(start));
  return parts;
}

// Every loss whose words part holds; none when the test knows no attribute it stands for. What
// "which comes back" says of a part is not lost, and its words name nothing.
std::vector<VNamed> LossesNamedBy(std::string part) {
  part = part.substr(0, part.find(", which come"));
  std::string owner;
  const std::size_t open = part.find('"');
  if (open != std::string::npos) {
    owner = part.substr(open + 1, part.find('"', open + 1) - open - 1);
  }
  std::vector<VNamed> found;
  for (const VNamedLoss& loss : kNamedLosses) {
    const std::size_t at = part.find(loss.Words);
    if (at == std::string::npos) continue;
    found.push_back({&loss, owner});
    part.replace(at, std::string_view(loss.Words).size(), "|");
  }
  return found;
}

// The losses each line of an export names, by the line's subject.
using VNamedLines = std::vector<std::pair<std::string, std::vector<VNamed>>>;

VNamedLines NamedLines(const std::vector<std::string>& lines) {
  VNamedLines named;
  for (const std::string& line : lines) {
    const std::size_t colon = line.find(": ");
    EXPECT_NE(colon, std::string::npos) << line;
    if (colon == std::string::npos) continue;
    auto& [subject, losses] = named.emplace_back(line.substr(0, colon), std::vector<VNamed>{});
    for (const std::string& part : Parts(std::string_view(line).substr(colon + 2))) {
      const std::vector<VNamed> found = LossesNamedBy(part);
      EXPECT_FALSE(found.empty()) << "No attribute is known to stand for \"" << part
                                  << "\" of: " << line;
      losses.insert(losses.end(), found.begin(), found.end());
    }
  }
  return named;
}

bool IsNamed(const VNamedLines& named, const std::string& subject, const std::string& path) {
  return std::ranges::any_of(named, [&](const auto& line) {
    return line.first == subject && std::ranges::any_of(line.second, [&](const VNamed& loss) {
             return Covers(loss, path, BarePath(path));
           });
  });
}

// The figure that moves with the difference's side in document to made as the other side holds
// it, "Kestrel Parade NPV 1000 becomes 1200"; empty when none moves.
std::string MovedFigure(pisces_test::VDocumentPair& pair, const VDocumentDifference& difference,
                        int to, const pugi::xml_document& document,
                        const std::vector<pisces_test::VModelFigure>& figures) {
  std::string moved;
  pair.WithOtherSide(difference, to, [&] {
    const std::vector<pisces_test::VModelFigure> now = pisces_test::ValueModelDocument(document);
    const pisces_test::VModelFigure* figure = pisces_test::FirstMovedFigure(figures, now);
    if (figure == nullptr) return;
    const std::size_t at = static_cast<std::size_t>(figure - now.data());
    moved = figure->Label + " " + FloatToStr(figures.at(at).Value) + " becomes " +
            FloatToStr(figure->Value);
  });
  return moved;
}

// The model with every attribute away from where it stood: the walk, then the switches off.
std::unique_ptr<pugi::xml_document> Fixture() {
  VData data;
  BuildModel(data);
  const std::unique_ptr<pugi::xml_document> walked = pisces_test::ModelDocument(data);
  const pisces_test::VWalk walk = pisces_test::SetAwayFromDefaults(*walked);
  ::testing::Test::RecordProperty("AttributesWalked", walk.Walked);
  ::testing::Test::RecordProperty("AttributesSetAway", walk.Kept);
  VData away;
  pisces_test::ReadModelDocument(*walked, away);
  SwitchOff(away);
  return pisces_test::ModelDocument(away);
}

// What version's export names of the fixture, against what its import gives back.
void ExpectEveryDifferenceThatMovesAFigureNamed(const pugi::xml_document& fixture,
                                                const std::string& version) {
  SCOPED_TRACE(version);
  testing::TempFolder folder;
  const FixedClock clock(Day(4, 7, 2011));
  VData model;
  pisces_test::ReadModelDocument(fixture, model);
  VData read;
  VEngineFigures engine;
  std::vector<std::string> lines;
  ASSERT_NO_FATAL_FAILURE(pisces_test::ExportAndImport(
      version, model, read, folder.PathOf("kestrel.pie"), engine, clock, &lines));

  VData before;
  pisces_test::ReadModelDocument(fixture, before);
  const std::unique_ptr<pugi::xml_document> documents[2] = {OwnProfilesDocument(before),
                                                            OwnProfilesDocument(read)};
  pisces_test::VDocumentPair pair(*documents[0], *documents[1]);
  const std::vector<pisces_test::VModelFigure> figures[2] = {
      pisces_test::ValueModelDocument(*documents[0]),
      pisces_test::ValueModelDocument(*documents[1])};

  const VNamedLines named = NamedLines(lines);

  // Each difference's subject and path.
  std::vector<std::pair<std::string, std::string>> differing;
  int moving = 0;
  for (const VDocumentDifference& difference : pair.Differences()) {
    const std::string subject = SubjectOf(difference);
    differing.emplace_back(subject, difference.Path);
    // Put back alone in the import, and taken alone into the model: a value the export only
    // moved elsewhere, as a setting in force, moves a figure one way only.
    const std::string moved = MovedFigure(pair, difference, 1, *documents[1], figures[1]);
    if (moved.empty() || MovedFigure(pair, difference, 0, *documents[0], figures[0]).empty()) {
      continue;
    }
    ++moving;
    EXPECT_TRUE(IsNamed(named, subject, difference.Path))
        << subject << ": " << difference.Path << " was \"" << difference.Texts[0]
        << "\" and came back \"" << difference.Texts[1] << "\", unnamed; put back, " << moved;
  }
  for (const auto& [subject, losses] : named) {
    for (const VNamed& loss : losses) {
      const bool differs = std::ranges::any_of(differing, [&](const auto& found) {
        return found.first == subject && Covers(loss, found.second, BarePath(found.second));
      });
      EXPECT_TRUE(differs) << subject << ": \"" << loss.Loss->Words
                           << "\" is named, but came back whole";
    }
  }
  ::testing::Test::RecordProperty("AttributesDiffering" + version,
                                  static_cast<int>(pair.Differences().size()));
  ::testing::Test::RecordProperty("AttributesMovingAFigure" + version, moving);
}

// The fixture is walked once, for both versions: the walk values the model some hundreds of
// times.
TEST(PISCESExportAttributesTest, EveryDifferenceThatMovesAFigureIsNamedAndNothingElse) {
  const std::unique_ptr<pugi::xml_document> fixture = Fixture();
  for (const char* version : {"1.5", "1.6.1"}) {
    ExpectEveryDifferenceThatMovesAFigureNamed(*fixture, version);
  }
}

}  // namespace
}  // namespace brantor
