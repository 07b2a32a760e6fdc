/*
 * Turns a PISCES document into properties of the portfolio model, one property element after
 * another. Read and ReadPortfolio both fill a local portfolio through ReadProperties and touch
 * their target only when that returns true. For each property the general data comes first, then
 * the job: its date, its tenures, its units, and last the rates and valuation settings. The steps
 * share members such as floors_, valuationDate_, ratedProfiles_ and options_, which an earlier
 * step fills for a later one, so their order matters.
 */
#include "files/pisces/pisces15_reader.h"

#include <cmath>
#include <memory>

#include "core/model/container/data.h"
#include "core/model/investment/portfolio.h"
#include "core/model/investment/property.h"
#include "core/model/investment/property_list.h"
#include "core/model/units/unit.h"
#include "core/runtime/clock.h"
#include "core/runtime/period.h"
#include "core/runtime/progress.h"
#include "core/runtime/rounding.h"
#include "core/runtime/text_compare.h"
#include "core/runtime/text_conversions.h"
#include "engine/valuation/valuation.h"
#include "files/pisces/pisces15_reading.h"
#include "files/pisces/pisces_load_handler.h"
#include "files/pisces/pisces_names.h"

namespace brantor {

namespace {

using namespace pisces_reading;
namespace n = pisces_names;

// Beyond this a number of money is not a sum any file means.
constexpr double kMoneyLimit = 9e14;

}  // namespace

VPISCES15Reader::VPISCES15Reader(const pugi::xml_document& document, VProgress& progress)
    : document_(document), progress_(progress) {}

pugi::xml_node VPISCES15Reader::Group() const {
  return document_.document_element().child(n::Group);
}

// Properties sit under the group when the document has one, otherwise directly under the root.
// Counting and reading both go through here, so they see the same elements.
pugi::xml_node VPISCES15Reader::Container() const {
  const pugi::xml_node group = Group();
  return group ? group : document_.document_element();
}

// Matches names ignoring case just as ReadProperties does, so the count equals the number of
// progress steps in a load that is not cancelled.
int VPISCES15Reader::GetPropertyCount() {
  int count = 0;
  ForEachChild(Container(), n::Property, [&count](pugi::xml_node) { ++count; });
  return count;
}

void VPISCES15Reader::Read(VData& data) {
  options_ = VModelOptions{};
  // Set before ReadOptions so that a setting in the file overrides this producer's default.
  if (Header.Source == VPISCESHeader::kOstralInvestor) options_.RentFreeERV = true;
  const pugi::xml_node group = Group();
  const pugi::xml_node container = Container();
  ReadOptions(container);

  VPortfolio read;
  if (!ReadProperties(read, container)) return;

  // Nothing in data has been touched up to here; a cancelled load has already returned.
  data.Clear();
  VPortfolio& master = data.Model.Portfolio;
  data.Model.Options.RentFreeERV = options_.RentFreeERV;
  if (group) {
    master.Name = Text(group);
    ForEachCustom(group, n::Vardel, n::VardelPortfolio, [&master](pugi::xml_node custom) {
      master.Date = Date(custom, n::ValuationDate);
    });
  } else if (read.Properties.GetCount() > 0) {
    // Without a group the first property's dates stand for the whole portfolio. They are copied
    // before the handover below, while read still holds its properties.
    const VProperty& first = *read.Properties.GetItem(0);
    master.Date = first.Date;
    master.DCF->StartDate = first.DCF->StartDate;
    master.DCF->ExitDate = first.DCF->ExitDate;
  }
  master.TakeAllProperties(read);
}

// Unlike Read, this neither clears the target nor reads the file's options, so the rent profiles
// are built under default model options. The portfolio keeps its name when the document has no
// group.
void VPISCES15Reader::ReadPortfolio(VPortfolio& portfolio) {
  options_ = VModelOptions{};
  VPortfolio read;
  if (!ReadProperties(read, Container())) return;
  if (const pugi::xml_node group = Group()) portfolio.Name = Text(group);
  portfolio.TakeAllProperties(read);
}

bool VPISCES15Reader::ReadProperties(VPortfolio& portfolio, pugi::xml_node container) {
  for (pugi::xml_node element : container.children()) {
    if (element.type() != pugi::node_element || !IsNamed(element, n::Property)) continue;
    std::unique_ptr<VProperty> created = portfolio.Properties.NewProperty();
    VProperty& property = *created;
    portfolio.Properties.Add(created.release());
    ReadProperty(element, property);
    progress_.SetMessage("Loading " + property.Name + "...");
    progress_.Step();
    // Checked after each property, the last one included, so cancelling at that point still
    // discards the whole load.
    if (progress_.Cancelled()) return false;
  }
  return true;
}

void VPISCES15Reader::ReadProperty(pugi::xml_node element, VProperty& property) {
  ReadIdentity(element, property);
  property.Name = Text(element);
  const pugi::xml_node address = element.child(n::Address);
  if (address) ReadAddress(address, property);
  ReadCategories(element, property.Categories);
  if (const pugi::xml_node equity = element.child(n::EquityShare)) {
    property.EquityShare = Float(Attr(equity, n::Percentage));
  }
  ReadNote(element, property.Notes);
  if (const pugi::xml_node purchase = element.child(n::Purchase)) {
    property.Purchase.Date = Date(purchase, n::Date);
    property.Purchase.Gross = ReadMoney(purchase, n::GrossPurchasePrice);
    property.Purchase.Net = ReadMoney(purchase, n::NetPurchasePrice);
  }
  if (const pugi::xml_node sale = element.child(n::Sale)) {
    property.Sale.Date = Date(sale, n::Date);
    property.Sale.Gross = ReadMoney(sale, n::GrossSalePrice);
  }
  // ReadAreas finds an area's floor by level in this list, so it is filled before the job is read
  // and cleared so that another property's floors cannot match.
  floors_.clear();
  ForEachChild(element, n::Floor, [this](pugi::xml_node floor) {
    floors_.push_back({floor.child_value(), Int(Attr(floor, n::Level))});
  });
  property.CurrencyCode = Attr(element, n::Currency);
  property.Ref = Attr(element, n::Reference);
  ReadInclusion(element, property.Include);
  if (property.Name.empty() && address) property.Name = TrimText(Attr(address, n::Street));
  // Warnings from the job's steps begin with this name, so it is set once the fallbacks for an
  // empty name have run.
  propertyName_ = property.Name;

  if (const pugi::xml_node job = element.child(n::Job)) ReadJob(element, job, property);
}

// The date comes before the units, whose voids, reviews and rents are measured from it, and the
// tenures come before the units that link to them by tag. Version 1.4 takes the property's
// adjustments from the property element, not from the job.
void VPISCES15Reader::ReadJob(pugi::xml_node parent, pugi::xml_node job, VProperty& property) {
  ratedProfiles_.clear();
  ReadAdjustments(Version == n::Version14 ? parent : job, property, nullptr);
  ReadJobDate(job, property);
  ForEachChild(job, n::TenureInterest,
               [this, &property](pugi::xml_node tenure) { ReadTenureInterest(tenure, property); });
  ForEachChild(job, n::Unit, [this, &property](pugi::xml_node element) {
    // The unit joins the property only after it is read, so until then a search by tag does not
    // find it.
    std::unique_ptr<VUnit> unit = property.Units.NewUnit();
    ReadUnit(element, *unit, property);
    property.Units.Add(unit.release());
  });
  // A second pass, so that all units are in the property and can be found by tag before rates are
  // read.
  ForEachChild(job, n::Unit, [this, &property](pugi::xml_node unit) {
    ReadUnitCapRates(unit, property);
    ReadGrowthRates(unit, property);
  });
  if (const pugi::xml_node method = job.child(n::CapitalValuationMethod)) {
    ReadValuation(method, property);
    ReadYPSettings(method, property);
    ReadGroupCapRates(job, property);
    ReadPurchasersCosts(method, property);
  }
  // Has to follow the group rates, because it relies on the profiles marked as rated.
  WarnUnratedCategories(property);
  if (const pugi::xml_node dcf = job.child(n::DCFValuationMethod)) ReadDCFSettings(dcf, property);
  ReadSayValue(parent, property);
}

double VPISCES15Reader::Float(std::string_view text) const {
  return TextToFloat(text);
}

int VPISCES15Reader::Int(std::string_view text) const {
  return TextToInt(text);
}

double VPISCES15Reader::CapRate(std::string_view text) const {
  return TextToFloat3(text);
}

void VPISCES15Reader::ReadOptions(pugi::xml_node container) {
  ForEachCustom(container, n::Orvane, n::OrvaneCompatibility, [this](pugi::xml_node custom) {
    options_.RentFreeERV = TextToBool(Attr(custom, n::RentFreeERV));
  });
}

void VPISCES15Reader::ReadAddress(pugi::xml_node address, VProperty& property) {
  if (property.Name.empty()) {
    // The first of these that is not blank names the property: with the first two blank and a
    // street "High Street", the name is "High Street".
    for (const char* name :
         {n::SecondaryAddressableObject, n::AbbreviatedPropertyAddress, n::Street}) {
      const std::string_view text = TrimText(Attr(address, name));
      if (text.empty()) continue;
      property.Name = text;
      break;
    }
  }
  // Trimming the joined text removes the space left when one part is missing: "12" and "High
  // Street" give "12 High Street", while no number gives just "High Street".
  const std::string street = std::string(Attr(address, n::PrimaryAddressableObject)) + " " +
                             std::string(Attr(address, n::Street));
  property.Address.Street = TrimText(street);
  property.Address.Town = TrimText(Attr(address, n::Town));
  property.Address.County = TrimText(Attr(address, n::PostalCounty));
  property.Address.PostCode = TrimText(Attr(address, n::Postcode));
  property.Address.Country = TrimText(Attr(address, n::Country));
}

void VPISCES15Reader::ReadJobDate(pugi::xml_node job, VProperty& property) {
  property.Date = Date(job, n::Date);
  if (IsEmptyDate(property.Date)) {
    // Voids and rents are measured from the valuation date: from day 0 they would be centuries.
    property.Date = Today();
    Warn(propertyName_ + ": no valid valuation date \"" + std::string(Attr(job, n::Date)) +
         "\"; today is used.");
  }
  // Taken after the fallback, so the units and the DCF start never see an empty date.
  valuationDate_ = property.Date;
  property.DCF->StartDate = property.Date;
}

Money VPISCES15Reader::ReadMoney(pugi::xml_node element, const char* name) {
  const double value = Float(Attr(element, name));
  // Written as "less than" so that a value that is not a number fails too and is reported. The
  // limit itself is already out of range; negative amounts within it pass.
  if (std::fabs(value) < kMoneyLimit) return Money::FromDouble(value);
  Warn(propertyName_ + ": the amount " + name + " \"" + std::string(Attr(element, name)) +
       "\" is out of range and reads as 0.");
  return Money();
}

void VPISCES15Reader::WarnUnratedCategories(const VProperty& property) const {
  for (VUnit* unit : property.Units.Items()) {
    if (unit->CapProfileRef.UsesLocal()) continue;
    const VCapProfile& profile = unit->GetCapProfile();
    // Profiles are compared by address, so two of the same name stay distinct. A marked profile
    // passes if either rate is not 0; the message tells one with both rates 0 from one never
    // marked.
    const bool rated = ratedProfiles_.contains(&profile);
    if (rated && (profile.Rate1.Value != 0 || profile.Rate2.Value != 0)) continue;
    const std::string name = unit->Name.empty() ? std::to_string(unit->Tag) : unit->Name;
    Warn(propertyName_ + ", unit " + name + ": the capitalisation category \"" + profile.Name +
         (rated ? "\" has no rates" : "\" has no rates in the file") +
         "; the unit is valued at 0 % until they are set.");
  }
}

void VPISCES15Reader::Warn(const std::string& text) const {
  // Without a message list the warning is dropped and reading goes on unchanged.
  if (Messages != nullptr) Messages->AddWarning(text);
}

}  // namespace brantor
