/*
 * Turns the element tree of a model document into model objects, either replacing the content of a
 * VData (Read) or merging the document's properties into an existing portfolio (ReadPortfolio).
 * Both paths make one VModelReadContext and hand it down through the element readers, which note
 * identities and references in it; the references are resolved once the objects are read. A merge
 * goes through a scratch portfolio first, so that cancelling it leaves the target untouched.
 * Repeated children go through ReadEach, which appends a new object to its list and then fills it.
 */
#include "files/model/model_reader.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

#include "core/model/container/data.h"
#include "core/model/investment/investment_results.h"
#include "core/runtime/clock.h"
#include "core/runtime/progress.h"
#include "core/runtime/sorted_text_list.h"
#include "core/runtime/text_compare.h"
#include "core/runtime/text_conversions.h"
#include "core/xml/xml_helpers.h"
#include "core/xml/xml_prefetch.h"
#include "files/model/element_readers.h"
#include "files/model/model_attributes.h"
#include "files/model/model_read_context.h"
#include "files/model/model_value_text.h"
#include "files/model/model_versions.h"
#include "files/model/model_vocabulary.h"

namespace brantor {

namespace names = model_names;

namespace {

// A date of 0 or less, missing or unreadable, is today's.
template <std::size_t N>
TDateTime ReadDateOrToday(const VAttributeCursor& attributes, const char (&name)[N]) {
  const TDateTime date = ReadDate(attributes, name);
  return date > 0 ? date : Today();
}

// The integer of attribute name as a value of E, whose values run from 0 to count - 1;
// fallback when out of that range.
template <typename E, std::size_t N>
E ReadOrdinal(const VAttributeCursor& attributes, const char (&name)[N], int count, E fallback) {
  // Missing or unreadable text reads as 0, so it gives the first value and not fallback. With a
  // count of 3, the text 2 is taken, while 3 and -1 give fallback.
  const int value = ReadInteger(attributes, name);
  return value >= 0 && value < count ? static_cast<E>(value) : fallback;
}

// The fields a unit can be sorted and shown by (Name, Ref, Tenant).
constexpr int kUnitFieldCount = 3;

// A missing element leaves the options as they are. A present one overwrites them, and an
// attribute left out then counts as false, 0 or the first entry.
void ReadOptions(pugi::xml_node element, VModelOptions& options) {
  if (!element) return;
  const VAttributeCursor attributes(element);
  options.ApportionRentStartExit = ReadBool(attributes, names::ApportionRentStartExit);
  options.ApportionRentReviews = ReadBool(attributes, names::ApportionRentReviews);
  options.ApportionRentMethod =
      ReadEnum<TApportionRentMethod>(attributes, names::ApportionRentMethod);
  // The present value is passed as the fallback, so a number out of range changes nothing.
  options.Column1 = ReadOrdinal(attributes, names::Column1, kUnitFieldCount, options.Column1);
  options.Column2 = ReadOrdinal(attributes, names::Column2, kUnitFieldCount, options.Column2);
  options.UnitSort = ReadOrdinal(attributes, names::UnitSort, kUnitFieldCount, options.UnitSort);
  options.ConsolidatePurchase = ReadEnum<TGrossNet>(attributes, names::ConsolidatePurchase);
  options.ConsolidateSale = ReadEnum<TGrossNet>(attributes, names::ConsolidateSale);
  options.ApportionMethod = ReadEnum<TApportionMethod>(attributes, names::ApportionMethod);
  options.YPPerp = ReadBool(attributes, names::YPPerp);
  options.YPPerpThreshold = ReadInteger(attributes, names::YPPerpThreshold);
  // The report options have an element of their own; without it both keep their values even though
  // the options around them were read.
  if (const pugi::xml_node report = element.child(names::ReportOptions)) {
    options.ReportOptions.ValuationHeadRentDetail =
        ReadBool(report, names::ValuationHeadRentDetail);
    options.ReportOptions.ValuationCostDetail = ReadBool(report, names::ValuationCostDetail);
  }
}

// Unlike the dates of portfolios and properties, a missing start or exit date stays no date here
// and does not become today's.
void ReadExcelOptions(pugi::xml_node element, VExcelOptions& excel) {
  if (!element) return;
  const VAttributeCursor attributes(element);
  excel.FileName = ReadText(attributes, names::FileName);
  excel.StartDate = ReadDate(attributes, names::StartDate);
  excel.ExitDate = ReadDate(attributes, names::ExitDate);
  excel.Interval = ReadInteger(attributes, names::Interval);
  excel.Projections = ReadBool(attributes, names::Projections);
  excel.SelectedProperty = ReadBool(attributes, names::SelectedProperty);
}

// A new object of list to read element into: profiles are made under the identities written for
// them, which spares drawing and registering fresh ones only to replace them.
template <typename T>
std::unique_ptr<T> NewObjectFor(pugi::xml_node element, VObjectListOf<T>& list,
                                VModelReadContext& context) {
  // Types without a constructor taking an identity start under a fresh one, and the written one is
  // tried when their reader calls ReadIdentity.
  if constexpr (std::is_constructible_v<T, VObjectList*, const TGUID&>) {
    return std::make_unique<T>(&list, context.LeadingIdentity(element));
  } else {
    return std::make_unique<T>(&list);
  }
}

// Each child named name, read by read into a new object appended to list.
template <typename T, typename Read>
void ReadEach(pugi::xml_node element, const char* name, VObjectListOf<T>& list,
              VModelReadContext& context, Read read) {
  // The loop ends by the child's name, which is read once and serves both the end test and the
  // match.
  for (pugi::xml_node child = element.first_child();; child = child.next_sibling()) {
    const char* childName = child.name();
    if (IsPastLastChild(child, childName)) break;
    if (!IsNamed(childName, name)) continue;
    auto object = NewObjectFor(child, list, context);
    // Bound before release() empties the pointer. The object joins the list before it is read, so
    // read fills an object already in its place.
    T& added = *object;
    list.Add(object.release());
    read(child, added);
  }
}

// The identity written for a profile: what references to it hold.
TGUID FileID(pugi::xml_node element) {
  // Taken from the document and not from the object read, whose identity is a fresh one when a
  // live object already held the written one.
  TGUID id;
  return TryTextToGUID(GetNodeText(element.child(names::ID)), id) ? id : kNullGUID;
}

// After a merge: the document's portfolio profiles that a merged object uses go into target,
// unless target holds that very profile already (the same file merged again), which is then
// shared; the others stay behind with the scratch portfolio.
template <typename T>
void KeepUsedProfiles(pugi::xml_node portfolio, const char* name, VObjectListOf<T>& read,
                      VObjectListOf<T>& target, VModelReadContext& context) {
  // Pairs with the profiles in read by position. That holds because ReadProfiles appended one
  // profile for each child passing the same IsNamed test, in document order; a change to either
  // walk must be made to both.
  std::vector<TGUID> fileIDs;
  for (pugi::xml_node child : portfolio.children()) {
    if (IsNamed(child, name)) fileIDs.push_back(FileID(child));
  }
  // A copy of the pointers, because TransferTo takes profiles out of read while the loop runs.
  const std::vector<T*> profiles(read.Items().begin(), read.Items().end());
  for (std::size_t i = 0; i < profiles.size() && i < fileIDs.size(); ++i) {
    const TGUID& fileID = fileIDs[i];
    // The null test comes first: a reference may be written with the null identity, and that must
    // not count as a use of a profile that has no valid ID.
    if (fileID.IsNull() || !context.IsReferenced(fileID)) continue;
    // The holder may be the profile just read, when its identity was free; its owner is then read,
    // so it is moved. It may be a profile of target, which is shared. Or it may belong to some
    // other list; the profile read then moves under its fresh identity, and the references already
    // redirected to it follow.
    VObject* held = VObject::FindByID(fileID);
    if (held != nullptr && held->OwnerList == &target) {
      // Replaces the redirection to the scratch copy made when its identity was read. That copy
      // goes away with the scratch portfolio, so no reference may be left naming it.
      context.Redirect(fileID, *held);
    } else {
      read.TransferTo(profiles[i], target);
    }
  }
}

}  // namespace

// costGroups may be null. ReadPortfolio adds the groups of a merge to it, while Read collects
// groups straight into the model's own list.
VModelReader::VModelReader(pugi::xml_node documentElement, int version, VProgress& progress,
                           SortedTextList* costGroups)
    : documentElement_(documentElement),
      version_(version),
      progress_(progress),
      costGroups_(costGroups) {}

// A child of an empty node is an empty node, so a document without a Model or Portfolio gives an
// element without children and not a failure.
pugi::xml_node VModelReader::PortfolioElement() const {
  return documentElement_.child(names::Model).child(names::Portfolio);
}

// Makes the same test as ReadProperties, which takes one progress step per property, so the count
// is the number of steps of a read that is not cancelled.
int VModelReader::GetPropertyCount() {
  int count = 0;
  for (pugi::xml_node child : PortfolioElement().children()) {
    if (IsNamed(child, names::Property)) ++count;
  }
  return count;
}

void VModelReader::Read(VData& data) {
  // Emptied before the document is looked at, so one without a Model element leaves an empty model
  // and not the former one.
  data.Clear();
  VModelReadContext context(version_, data.Model.CostGroups);
  ReadModel(documentElement_.child(names::Model), data.Model, context);
  ReadDataSource(documentElement_.child(names::DataSource), data.Source);
  context.ResolveReferences();
}

// Only profiles and properties are taken from the document: the target keeps its own name, date,
// transactions, costs and settings.
void VModelReader::ReadPortfolio(VPortfolio& portfolio) {
  const pugi::xml_node element = PortfolioElement();
  // The groups go into the model only with the merged properties.
  SortedTextList costGroups;
  // Declared after the cost groups because it holds a reference to them for as long as the read
  // lasts.
  VModelReadContext context(version_, costGroups);
  VPortfolio read;
  ReadProfiles(element, read, context);
  // A cancelled merge adds nothing, not even the profiles of what was read.
  if (!ReadProperties(element, read, context)) return;
  // Possible only now, since the references noted while the properties were read decide which
  // portfolio profiles are in use.
  KeepUsedProfiles(element, names::CapProfile, read.CapProfiles, portfolio.CapProfiles, context);
  KeepUsedProfiles(element, names::GrowthProfile, read.GrowthProfiles, portfolio.GrowthProfiles,
                   context);
  KeepUsedProfiles(element, names::IndexationProfile, read.IndexationProfiles,
                   portfolio.IndexationProfiles, context);
  // Has to follow the three calls above, which may still redirect identities, and to precede the
  // end of this method, where the scratch portfolio and the profiles left in it are destroyed.
  context.ResolveReferences();
  portfolio.TakeAllProperties(read);
  if (costGroups_ == nullptr) return;
  for (const std::string& group : costGroups.Items()) costGroups_->Add(group);
}

void VModelReader::ReadModel(pugi::xml_node element, VModel& model, VModelReadContext& context) {
  // Nothing is reset here: a missing element leaves the model as the caller prepared it.
  if (!element) return;
  model.TemplateFileName = ReadText(element, names::TemplateFileName);
  ReadOptions(element.child(names::Options), model.Options);
  ReadExcelOptions(element.child(names::ExcelOptions), model.ExcelOptions);
  // Read before the virtual portfolios, whose objects are built on this portfolio's list of
  // properties.
  if (const pugi::xml_node portfolio = element.child(names::Portfolio)) {
    ReadPortfolioElement(portfolio, model.Portfolio, context);
  }
  for (pugi::xml_node child : element.children()) {
    if (!IsNamed(child, names::VirtualPortfolio)) continue;
    auto created = std::make_unique<VVirtualPortfolio>(model.Portfolio.Properties);
    VVirtualPortfolio& portfolio = *created;
    model.VirtualPortfolios.Add(created.release());
    ReadInvestmentBlock(child, portfolio, context);
    // A missing Criteria element has no children, so the virtual portfolio simply gets no
    // criteria. The texts are copied into strings because ReadText only gives views into the
    // document.
    for (pugi::xml_node row : child.child(names::Criteria).children()) {
      if (!IsNamed(row, names::Row)) continue;
      portfolio.Criteria.Add(std::string(ReadText(row, names::FieldName)),
                             std::string(ReadText(row, names::Operation)),
                             std::string(ReadText(row, names::Expr)));
    }
    // Criteria read select nothing until the selection is made again.
    portfolio.NeedsRefresh = true;
  }
}

void VModelReader::ReadPortfolioElement(pugi::xml_node element, VPortfolio& portfolio,
                                        VModelReadContext& context) {
  ReadInvestmentBlock(element, portfolio, context);
  ReadProfiles(element, portfolio, context);
  ReadValuationSettings(element.child(names::ValuationSettings), portfolio.ValuationSettings);
  // The result is not used: a load cancelled here keeps the properties read so far and goes on to
  // the rest of the model.
  ReadProperties(element, portfolio, context);
}

// Growth and indexation profiles are of one type and are told apart only by the element's name and
// the list they go into. Document order is kept within each list, and KeepUsedProfiles relies on
// it.
void VModelReader::ReadProfiles(pugi::xml_node element, VPortfolio& portfolio,
                                VModelReadContext& context) {
  ReadEach(element, names::CapProfile, portfolio.CapProfiles, context,
           [&](pugi::xml_node child, VCapProfile& p) { ReadCapProfile(child, context, p); });
  ReadEach(element, names::GrowthProfile, portfolio.GrowthProfiles, context,
           [&](pugi::xml_node child, VRateProfile& p) { ReadRateProfile(child, context, p); });
  ReadEach(element, names::IndexationProfile, portfolio.IndexationProfiles, context,
           [&](pugi::xml_node child, VRateProfile& p) { ReadRateProfile(child, context, p); });
}

bool VModelReader::ReadProperties(pugi::xml_node element, VPortfolio& portfolio,
                                  VModelReadContext& context) {
  for (pugi::xml_node child : element.children()) {
    if (!IsNamed(child, names::Property)) continue;
    // Called for the next sibling before this property is read, so the fetching can overlap with
    // the work on this one.
    PrefetchElement(child.next_sibling());
    VProperty& property = portfolio.Properties.AddProperty();
    ReadProperty(child, property, context);
    // The message follows the reading because the property's name is known only then.
    progress_.SetMessage("Loading " + property.Name + "...");
    progress_.Step();
    // Asked between properties, so none is left half read: a cancel noticed after the third of ten
    // leaves three complete ones in the portfolio. The false result lets ReadPortfolio drop them.
    if (progress_.Cancelled()) return false;
  }
  return true;
}

void VModelReader::ReadInvestmentBlock(pugi::xml_node element, VCustomPortfolio& portfolio,
                                       VModelReadContext& context) {
  // One cursor serves the whole method, so the look-ups are cheapest while they stay in the order
  // the attributes are written in. Moving a line still finds the right attribute, by a longer
  // walk.
  const VAttributeCursor attributes(element);
  portfolio.Name = ReadText(attributes, names::Name);
  context.ReadIdentity(element, portfolio);
  portfolio.Date = ReadDateOrToday(attributes, names::Date);
  portfolio.Fund = ReadText(attributes, names::Fund);
  portfolio.CurrencyCode = ReadText(attributes, names::CurrencyCode);
  portfolio.VATElected = ReadBool(attributes, names::VATElected);
  portfolio.VATRate = ReadDecimal(attributes, names::VATRate);
  // Three cases: a missing attribute leaves the scenario as it was, a blank one gives "Default",
  // and other text is kept as written, since trimming is used only for the test.
  if (const pugi::xml_attribute rates = attributes.Find(names::ExchangeRates)) {
    const std::string scenario = rates.value();
    portfolio.ExchangeRates = TrimText(scenario).empty() ? "Default" : scenario;
  }
  portfolio.Dimensions = ReadEnum<TAreaUnit>(attributes, names::Dimensions);
  if (const pugi::xml_node rates = element.child(names::LocalExchangeRates)) {
    portfolio.LocalExchangeRates.ReadFromXML(rates);
  }
  portfolio.UseSingleYield = ReadBool(attributes, names::UseSingleYield);
  portfolio.SingleYield.Value = ReadDecimal(attributes, names::SingleYield);
  portfolio.Purchase.Aggregate = ReadBool(attributes, names::AggregatePurchase);
  portfolio.Sale.Aggregate = ReadBool(attributes, names::AggregateSale);
  ReadTransaction(element.child(names::Purchase), portfolio.Purchase);
  ReadTransaction(element.child(names::Sale), portfolio.Sale);
  ReadValuation(element.child(names::Valuation), portfolio);
  // The settings are reached through a pointer, so the portfolio must already own its DCF when it
  // is read.
  ReadDCF(element.child(names::DCF), *portfolio.DCF);
  ReadFinance(element.child(names::Finance), portfolio.Finance);
  // Costs are appended to those the portfolio has, so reading into a portfolio that is not empty
  // would add to its costs and not replace them.
  ReadEach(
      element, names::Cost, portfolio.Costs, context,
      [&](pugi::xml_node child, VPortfolioCost& cost) { ReadPortfolioCost(child, context, cost); });
}

void VModelReader::ReadProperty(pugi::xml_node element, VProperty& property,
                                VModelReadContext& context) {
  const VAttributeCursor attributes(element);
  property.Name = ReadText(attributes, names::Name);
  context.ReadIdentity(element, property);
  property.Date = ReadDateOrToday(attributes, names::Date);
  property.Ref = ReadText(attributes, names::Ref);
  property.Include = ReadBool(attributes, names::Include);
  property.CurrencyCode = ReadText(attributes, names::CurrencyCode);
  property.Dimensions = ReadEnum<TAreaUnit>(attributes, names::Dimensions);
  property.VATElected = ReadBool(attributes, names::VATElected);
  property.VATRate = ReadDecimal(attributes, names::VATRate);
  property.UseSingleYield = ReadBool(attributes, names::UseSingleYield);
  property.SingleYield.Value = ReadDecimal(attributes, names::SingleYield);
  // Looked up directly, to tell a missing attribute from a written zero: without one the property
  // keeps the share it was made with.
  if (const pugi::xml_attribute share = attributes.Find(names::EquityShare)) {
    property.EquityShare = TextToDecimal(share.value());
  }
  property.Notes = GetCDataChildText(element, names::Notes);
  // When the element is there, all five parts are overwritten, and a missing one becomes empty.
  // Each call makes a cursor of its own from the node, starting again at the first attribute.
  if (const pugi::xml_node address = element.child(names::Address)) {
    property.Address.Street = ReadText(address, names::Street);
    property.Address.Town = ReadText(address, names::Town);
    property.Address.County = ReadText(address, names::County);
    property.Address.PostCode = ReadText(address, names::PostCode);
    property.Address.Country = ReadText(address, names::Country);
  }
  ReadTransaction(element.child(names::Purchase), property.Purchase);
  ReadTransaction(element.child(names::Sale), property.Sale);
  ReadValuationSettings(element.child(names::ValuationSettings), property.ValuationSettings);
  ReadValuation(element.child(names::Valuation), property);
  ReadFinance(element.child(names::Finance), property.Finance);
  ReadDCF(element.child(names::DCF), *property.DCF);
  // Older documents spread these assumptions over other elements of the property, so the legacy
  // reader is given the whole property element and not one child.
  if (context.Version >= model_versions::kGlobalAssumptions) {
    ReadGlobalAssumptions(element.child(names::GlobalAssumptions), context,
                          property.GlobalAssumptions);
  } else {
    ReadLegacyAssumptions(element, context, property.GlobalAssumptions);
  }
  // Gets the property element itself, as the Category elements are its direct children.
  ReadCategories(element, property.Categories);
  // These go into the property's own lists and so stay with it in a merge; KeepUsedProfiles
  // handles only the profiles of the portfolio. Each ReadEach walks the children anew, so the
  // document may mix the kinds in any order.
  ReadEach(element, names::CapProfile, property.CapProfiles, context,
           [&](pugi::xml_node child, VCapProfile& p) { ReadCapProfile(child, context, p); });
  ReadEach(element, names::GrowthProfile, property.GrowthProfiles, context,
           [&](pugi::xml_node child, VRateProfile& p) { ReadRateProfile(child, context, p); });
  ReadEach(element, names::IndexationProfile, property.IndexationProfiles, context,
           [&](pugi::xml_node child, VRateProfile& p) { ReadRateProfile(child, context, p); });
  ReadEach(element, names::Tenure, property.Tenures, context,
           [&](pugi::xml_node child, VTenure& tenure) { ReadTenure(child, context, tenure); });
  // Units do not go through ReadEach: ReadUnits makes them itself, as they need their own
  // profiles' identities at that point.
  ReadUnits(element, context, property.Units);
  ReadEach(element, names::Cost, property.Costs, context,
           [&](pugi::xml_node child, VCost& cost) { ReadPropertyCost(child, context, cost); });
}

void VModelReader::ReadDataSource(pugi::xml_node element, VDataSource& source) {
  // An empty element has neither files nor options, so a document without a data source adds no
  // file and leaves the options alone.
  for (pugi::xml_node child : element.children()) {
    if (!IsNamed(child, names::DataFile)) continue;
    source.AddFile(std::string(ReadText(child, names::FileName)),
                   std::string(ReadText(child, names::Password)));
  }
  const pugi::xml_node options = element.child(names::Options);
  if (!options) return;
  // The word Name in any letter case selects the name; other text, or a missing attribute, selects
  // the reference.
  const auto readKey = [&](const char* name) {
    return SameText(ReadText(options, name), names::Name) ? TDataSourceKey::Name
                                                          : TDataSourceKey::Ref;
  };
  source.Options.PropertyRef = readKey(names::PropertyRef);
  source.Options.UnitRef = readKey(names::UnitRef);
  using Field = TDataSourceUnitField;
  // The whole set is replaced, not added to. Without a UnitFields element each flag reads as false
  // and the set ends up empty.
  source.Options.UnitFields = ReadFlags<Field, std::uint8_t>(
      options.child(names::UnitFields), {{names::CurrentRent, Field::CurrentRent},
                                         {names::ERV, Field::ERV},
                                         {names::NextReviewDate, Field::NextReviewDate}});
}

}  // namespace brantor
