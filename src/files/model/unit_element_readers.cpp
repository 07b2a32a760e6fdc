/*
 * Builds units and tenures from the XML of a saved model. ReadUnits walks a property's children,
 * and for each Unit it first indexes that element's own children in a VUnitElement. From that
 * index it takes the identities the unit must be constructed with, adds the new unit to the list,
 * and then lets ReadUnit fill it part by part. ReadTenure sets a tenure's name and identity, and
 * creates a head lease when the element has one. The read context travels through these calls with
 * the document version, which decides how some older values are understood, and it also handles
 * identities and references.
 */
#include <array>
#include <cstddef>
#include <memory>

#include "core/model/tenures/head_lease.h"
#include "core/model/tenures/tenure.h"
#include "core/model/units/unit.h"
#include "core/runtime/text_compare.h"
#include "core/runtime/text_conversions.h"
#include "core/xml/xml_helpers.h"
#include "core/xml/xml_prefetch.h"
#include "files/model/element_readers.h"
#include "files/model/model_attributes.h"
#include "files/model/model_read_context.h"
#include "files/model/model_versions.h"
#include "files/model/model_vocabulary.h"

namespace brantor {

namespace names = model_names;

namespace {

// The quarter-day profiles older documents named by a region word.
constexpr char kScottishWord[] = "Scottish";
constexpr char kIrishWord[] = "Irish";
constexpr char kScottishProfile[] = "Scottish Traditional";
constexpr char kEnglishProfile[] = "English Traditional";

// Scottish gives Scottish Traditional, but Irish comes back unchanged because that profile is
// named by the word itself. Any other text, empty text included, gives English Traditional.
std::string QuarterDaysProfileFromRegion(std::string_view region) {
  if (SameText(region, kScottishWord)) return kScottishProfile;
  if (SameText(region, kIrishWord)) return kIrishWord;
  return kEnglishProfile;
}

// 0 is no period at all: the element holds a count of at least one.
int AtLeastOne(int value) {
  // Only 0 is changed: 0 becomes 1, 3 stays 3, and a negative number passes through as it is.
  return value == 0 ? 1 : value;
}

// The parts units and head leases share.

void ReadLease(pugi::xml_node element, VLease& lease) {
  // A missing child arrives as a null node. Returning here leaves the lease with the values it was
  // constructed with.
  if (!element) return;
  const VAttributeCursor attributes(element);
  lease.StartDate = ReadDate(attributes, names::StartDate);
  lease.ExpiryDate = ReadDate(attributes, names::ExpiryDate);
  lease.UpwardOnly = ReadBool(attributes, names::UpwardOnly);
  lease.ReviewFrequency = ReadInteger(attributes, names::ReviewFrequency);
}

void ReadRentReceived(pugi::xml_node element, const VModelReadContext& context,
                      VRentReceived& received) {
  if (!element) return;
  const VAttributeCursor attributes(element);
  const std::string_view profileName = ReadText(attributes, names::QuarterDaysProfileName);
  // The same attribute has had two meanings. From this version on it holds the profile's name and
  // is taken as it stands; in earlier documents it holds a region word that must be translated
  // first.
  if (context.Version >= model_versions::kQuarterDaysProfileName) {
    received.QuarterDaysProfileName = profileName;
  } else {
    received.QuarterDaysProfileName = QuarterDaysProfileFromRegion(profileName);
  }
  received.Advance = ReadBool(attributes, names::Advance);
  received.Recurrence = ReadEnum<TRentRecurrence>(attributes, names::Recurrence);
  // Frequency, DayOfMonth and MonthOfYear count from one, so a stored 0 is raised to 1. WeekDay is
  // an enum and is left alone.
  received.Frequency = AtLeastOne(ReadInteger(attributes, names::Frequency));
  received.WeekDay = ReadEnum<TWeekDay>(attributes, names::WeekDay);
  received.DayOfMonth = AtLeastOne(ReadInteger(attributes, names::DayOfMonth));
  received.MonthOfYear = AtLeastOne(ReadInteger(attributes, names::MonthOfYear));
}

// Rows are added to those the profile already holds and nothing is cleared first, so reading twice
// into the same profile would double them.
void ReadRentalProfile(pugi::xml_node element, VRentalProfile& profile) {
  if (!element) return;
  profile.Auto = ReadBool(element, names::Auto);
  for (pugi::xml_node child : element.children()) {
    // Children with other names are passed over, not treated as errors.
    if (!IsNamed(child, names::Row)) continue;
    auto row = std::make_unique<VRentalRow>();
    row->Date = ReadDate(child, names::Date);
    row->Amount = ReadDecimal(child, names::Amount);
    row->Event = ReadEnum<TRentEvent>(child, names::Event);
    // The row's Basis is stored under the name Value, so searching the document for Basis will not
    // find it.
    row->Basis = ReadEnum<TRentBasis>(child, names::Value);
    // The row is filled before this call because the move hands it to the profile and leaves the
    // local pointer empty.
    profile.Add(std::move(row));
  }
}

void ReadOverage(pugi::xml_node element, VOverage& overage) {
  if (!element) return;
  const VAttributeCursor attributes(element);
  overage.Enabled = ReadBool(attributes, names::Enabled);
  overage.Event = ReadEnum<TOverageEvent>(attributes, names::Event);
  overage.EndDate = ReadDate(attributes, names::EndDate);
}

// There is no test for a null element here: the caller calls this only when the HeadLease child
// exists. The parts read from its children check for themselves or are tested below.
void ReadHeadLease(pugi::xml_node element, VModelReadContext& context, VHeadLease& lease) {
  const VAttributeCursor attributes(element);
  ReadRentReceived(element.child(names::RentReceived), context, lease.RentReceived);
  ReadLease(element.child(names::Lease), lease.Lease);
  ReadRentalProfile(element.child(names::RentalProfile), lease.RentalProfile);
  lease.Landlord = ReadText(attributes, names::Landlord);
  lease.CurrentRent = ReadMoney(attributes, names::CurrentRent);
  // ERV is parsed as money and then converted, since the field takes a double. CurrentRent above
  // stays as money.
  lease.ERV.Value = ReadMoney(attributes, names::ERV).ToDouble();
  lease.NextReviewDate = ReadDate(attributes, names::NextReviewDate);
  lease.HeadRent = ReadEnum<THeadRentMethod>(attributes, names::HeadRent);
  lease.Geared = ReadBool(attributes, names::Geared);
  lease.Gearing = ReadDecimal(attributes, names::Gearing);
  lease.HeadRentGearedTo = ReadEnum<THeadRentGearedTo>(attributes, names::HeadRentGearedTo);
  lease.HeadRentPercentage = ReadDecimal(attributes, names::HeadRentPercentage);
  // Without this child the three amounts keep the values the head lease was made with.
  if (const pugi::xml_node minimumRent = element.child(names::MinimumRent)) {
    lease.MinimumRent.Margin = ReadMoney(minimumRent, names::Margin);
    lease.MinimumRent.BaseRent = ReadMoney(minimumRent, names::BaseRent);
    lease.MinimumRent.Minimum = ReadMoney(minimumRent, names::Minimum);
  }
  lease.HeadRentValuation = ReadEnum<THeadRentValuation>(attributes, names::HeadRentValuation);
  lease.HeadRentDeduction = ReadEnum<THeadRentDeduction>(attributes, names::HeadRentDeduction);
  lease.HeadRentApportionMethod =
      ReadEnum<TApportionMethod>(attributes, names::HeadRentApportionMethod);
  // The reference to a shared profile and the local profile are both read, as either may be
  // present. Nothing here chooses between them.
  context.ReadReference(attributes.Find(names::CapProfileID), lease.CapProfileRef);
  ReadCapProfile(element.child(names::LocalCapProfile), context, lease.LocalCapProfile);
  ReadOverage(element.child(names::Overage), lease.Overage);
}

// The parts of units only.

void ReadIndexationScope(pugi::xml_node element, TIndexationScope& scope) {
  using Item = TIndexationScopeItem;
  // Each name in the list stands for one item of the set. The result is assigned whole, so it
  // replaces the scope's earlier contents instead of adding to them.
  scope = ReadFlags<Item, std::uint8_t>(
      element, {{names::Valuation, Item::Valuation}, {names::DCF, Item::DCF}});
}

void ReadIndexationOptions(pugi::xml_node element, VIndexationOptions& options) {
  // Documents without this element leave the unit's options as they were constructed.
  if (!element) return;
  const VAttributeCursor attributes(element);
  options.OverrideAnniversary = ReadBool(attributes, names::OverrideAnniversary);
  options.Day = ReadInteger(attributes, names::Day);
  options.Month = ReadInteger(attributes, names::Month);
  options.Holiday = ReadInteger(attributes, names::Holiday);
  options.Threshold = ReadDecimal(attributes, names::Threshold);
  options.Discount = ReadDecimal(attributes, names::Discount);
  options.Additional = ReadDecimal(attributes, names::Additional);
  options.ThresholdReset = ReadBool(attributes, names::ThresholdReset);
}

void ReadNextLease(pugi::xml_node element, VModelReadContext& context, VNextLease& lease) {
  if (!element) return;
  const VAttributeCursor attributes(element);
  lease.RentFreePeriod = ReadInteger(attributes, names::RentFreePeriod);
  lease.ReviewFrequency = ReadInteger(attributes, names::ReviewFrequency);
  lease.ReletProbability = ReadDecimal(attributes, names::ReletProbability);
  // Its own rates survive a save and reopen like a unit's.
  ReadCapProfile(element.child(names::LocalCapProfile), context, lease.LocalCapProfile);
  // Despite its name, CapProfileID is filled through ReadReference, just as the unit's
  // CapProfileRef is.
  context.ReadReference(attributes.Find(names::CapProfileID), lease.CapProfileID);
}

void ReadRecurringLease(pugi::xml_node element, VRecurringLease& lease) {
  if (!element) return;
  // The term is a child with attributes of its own, so it needs its own cursor. If it is missing,
  // LeaseTerm is left alone while Active and FinalVoidPeriod are still read.
  if (const pugi::xml_node term = element.child(names::LeaseTerm)) {
    const VAttributeCursor attributes(term);
    lease.LeaseTerm.Years = ReadInteger(attributes, names::Years);
    lease.LeaseTerm.Months = ReadInteger(attributes, names::Months);
    lease.LeaseTerm.Days = ReadInteger(attributes, names::Days);
  }
  const VAttributeCursor attributes(element);
  lease.Active = ReadBool(attributes, names::Active);
  lease.FinalVoidPeriod = ReadInteger(attributes, names::FinalVoidPeriod);
}

void ReadAreaSchedule(pugi::xml_node element, VAreaSchedule& schedule) {
  // No test for a missing element is needed, because pugixml gives a null node an empty range of
  // children and the loop does not run.
  for (pugi::xml_node child : element.children()) {
    if (!IsNamed(child, names::Area)) continue;
    auto area = std::make_unique<VArea>();
    area->Floor = ReadText(child, names::Floor);
    area->Description = ReadText(child, names::Description);
    area->Type = ReadEnum<TAreaType>(child, names::Type);
    // The name Area serves twice: for the child element and for the figure stored on it.
    area->Area = ReadDecimal(child, names::Area);
    area->Rate = ReadDecimal(child, names::Rate);
    area->Percentage = ReadDecimal(child, names::Percentage);
    area->Units = ReadInteger(child, names::Units);
    area->Adjustment = ReadDecimal(child, names::Adjustment);
    area->ERV = ReadDecimal(child, names::ERV);
    schedule.Add(std::move(area));
  }
}

// The caller has already matched the element's name, so each call adds exactly one break, after
// those read before it.
void ReadBreak(pugi::xml_node child, VBreakSchedule& breaks) {
  auto item = std::make_unique<VBreak>();
  item->Date = ReadDate(child, names::Date);
  item->Tenant = ReadBool(child, names::Tenant);
  item->Landlord = ReadBool(child, names::Landlord);
  item->BreakType = ReadEnum<TBreakType>(child, names::BreakType);
  item->Years = ReadInteger(child, names::Years);
  breaks.Add(std::move(item));
}

void ReadUnitAttributes(const VAttributeCursor& attributes, VUnit& unit) {
  unit.Name = ReadText(attributes, names::Name);
  unit.Ref = ReadText(attributes, names::Ref);
  const pugi::xml_attribute include = attributes.Find(names::Include);
  // A missing Include counts as true, so a unit is left out only when the document says so. That
  // is why the attribute is looked up first instead of being read as a plain bool.
  unit.Include = !include || AttributeTextToBool(include.value());
  unit.Tenant = ReadText(attributes, names::Tenant);
  unit.ParentCompany = ReadText(attributes, names::ParentCompany);
  unit.Address = ReadText(attributes, names::Address);
  unit.CurrentRent = ReadMoney(attributes, names::CurrentRent);
  // Converted from money to double, as for a head lease.
  unit.ERV.Value = ReadMoney(attributes, names::ERV).ToDouble();
  unit.OutstandingRR = ReadBool(attributes, names::OutstandingRR);
  unit.AnticipatedRent = ReadDecimal(attributes, names::AnticipatedRent);
  unit.NextReviewDate = ReadDate(attributes, names::NextReviewDate);
  unit.Gearing = ReadDecimal(attributes, names::Gearing);
  unit.LeaseType = ReadEnum<TLeaseType>(attributes, names::LeaseType);
  unit.RentFreePeriod = ReadInteger(attributes, names::RentFreePeriod);
  unit.InitialVoidPeriod = ReadInteger(attributes, names::InitialVoidPeriod);
  unit.FinalVoidPeriod = ReadInteger(attributes, names::FinalVoidPeriod);
  unit.HoldingOver = ReadBool(attributes, names::HoldingOver);
  unit.SICCode = ReadText(attributes, names::SICCode);
  unit.ActivityCode = ReadText(attributes, names::ActivityCode);
}

// A unit element's children, found in one walk over its many: its identity's, the first of each
// name its reader reads once (as element.child(name) finds it), and the first of its categories
// and breaks.
class VUnitElement {
 public:
  // The values index children_, and kChildCount gives its size, so it must stay last. A new child
  // needs a value here and a line in TakeNamed; without that line its entry would stay null.
  enum TChild {
    IndexationScope,
    Lease,
    NextLease,
    RecurringLease,
    Overage,
    RentReceived,
    RentalProfile,
    IndexationOptions,
    AreaSchedule,
    LocalGrowthProfile,
    LocalIndexationProfile,
    LocalCapProfile,
    Notes,
    kChildCount
  };

  explicit VUnitElement(pugi::xml_node element) : element_(element) {
    // The loop has no condition of its own; the test on the child and its name inside is what ends
    // it.
    for (pugi::xml_node child = element.first_child();; child = child.next_sibling()) {
      const char* name = child.name();
      if (IsPastLastChild(child, name)) break;
      // Identity children are tried first, then the named ones. A child taken by either is
      // finished with, so it is not tested as a category or break.
      if (identity_.Take(child, name) || TakeNamed(child, name)) continue;
      // Only the first of these is remembered. For children Category, Break, Category it is the
      // first Category, and ReadUnit reaches the other two by walking on from there.
      if (!firstRepeated_ && (IsNamed(name, names::Category) || IsNamed(name, names::Break))) {
        firstRepeated_ = child;
      }
    }
  }

  pugi::xml_node Element() const { return element_; }
  // Gives a null node when the unit has no such child. Most of the readers test for that and
  // return, so the callers need not.
  pugi::xml_node operator[](TChild which) const { return children_[which]; }
  const VIdentityChildren& Identity() const { return identity_; }
  // The first Category or Break child; the others follow it.
  pugi::xml_node FirstRepeated() const { return firstRepeated_; }

  // What the unit and its own profiles are made under (see LeadingIdentity).
  VUnitIdentities Identities(VModelReadContext& context) const {
    // The unit's constructor takes these, so they have to be found before the unit exists. The
    // next lease's profile lies one level deeper and is looked up through its parent; if there is
    // no NextLease, pugixml's child() on a null node just gives another null node. The fields must
    // stay in the order the struct declares them, or the initializer will not compile.
    return {.Unit = context.LeadingIdentity(element_),
            .NextLeaseCapProfile =
                context.LeadingIdentity(children_[NextLease].child(names::LocalCapProfile)),
            .GrowthProfile = context.LeadingIdentity(children_[LocalGrowthProfile]),
            .IndexationProfile = context.LeadingIdentity(children_[LocalIndexationProfile]),
            .CapProfile = context.LeadingIdentity(children_[LocalCapProfile])};
  }

 private:
  // Whether child, called name, is the first of one of the names; it is then kept.
  bool TakeNamed(pugi::xml_node child, const char* name) {
    // In the order written, so that most children are told after a test of a letter or two.
    return Take(IndexationScope, names::IndexationScope, child, name) ||
           Take(IndexationOptions, names::IndexationOptions, child, name) ||
           Take(Lease, names::Lease, child, name) ||
           Take(NextLease, names::NextLease, child, name) ||
           Take(RecurringLease, names::RecurringLease, child, name) ||
           Take(Overage, names::Overage, child, name) ||
           Take(RentReceived, names::RentReceived, child, name) ||
           Take(RentalProfile, names::RentalProfile, child, name) ||
           Take(LocalCapProfile, names::LocalCapProfile, child, name) ||
           Take(LocalGrowthProfile, names::LocalGrowthProfile, child, name) ||
           Take(LocalIndexationProfile, names::LocalIndexationProfile, child, name) ||
           Take(AreaSchedule, names::AreaSchedule, child, name) ||
           Take(Notes, names::Notes, child, name);
  }
  // Whether child, called name, is the first called expected; a later one is not kept. The name
  // is told first: it is compared in line, where testing a node calls into the library.
  template <std::size_t N>
  bool Take(TChild which, const char (&expected)[N], pugi::xml_node child, const char* name) {
    // A second Lease, say, is refused here, matches no later name and is then ignored, so the
    // first one stands. Giving N as a template argument keeps the length of the expected name
    // known at compile time.
    if (!HasName(name, expected) || children_[which]) return false;
    children_[which] = child;
    return true;
  }

  // The nodes held here are handles into the parsed document, not copies, so the document must
  // outlive this object.
  pugi::xml_node element_;
  VIdentityChildren identity_;
  // The entries start as null nodes, which is how Take knows that a name has not been seen yet.
  std::array<pugi::xml_node, kChildCount> children_;
  // Null when the unit has no category or break, and the walk in ReadUnit then ends at once.
  pugi::xml_node firstRepeated_;
};

// The unit has already been made with its identities and added to its list; this fills in the
// rest. The order of some steps matters, as noted below.
void ReadUnit(const VUnitElement& children, VModelReadContext& context, VUnit& unit) {
  using Child = VUnitElement;
  const pugi::xml_node element = children.Element();
  const VAttributeCursor attributes(element);
  // Starts at the first category or break, so the siblings before it are not visited again. Those
  // after it may be mixed with other children, which match neither name and are skipped.
  for (pugi::xml_node child = children.FirstRepeated(); child; child = child.next_sibling()) {
    if (IsNamed(child, names::Category)) {
      ReadCategory(child, unit.Categories);
    } else if (IsNamed(child, names::Break)) {
      ReadBreak(child, unit.Breaks);
    }
  }
  context.ReadIdentity(element, children.Identity(), unit);
  // Has to come after ReadIdentity, because the source identity is made from the unit as it stands
  // at this moment.
  unit.SourceID.Assign(VSourceID(unit));
  // Must run before the scope is decided, since the branch for older documents looks at LeaseType,
  // which is set here.
  ReadUnitAttributes(attributes, unit);
  if (context.Version >= model_versions::kIndexationScope) {
    ReadIndexationScope(children[Child::IndexationScope], unit.IndexationScope);
  } else if (unit.LeaseType == TLeaseType::IndexLinked) {
    // Older documents have no scope of their own, so index-linked units get the DCF item alone.
    // For other lease types in such documents the scope stays as constructed.
    unit.IndexationScope = TIndexationScope{TIndexationScopeItem::DCF};
  }
  ReadLease(children[Child::Lease], unit.Lease);
  ReadNextLease(children[Child::NextLease], context, unit.NextLease);
  ReadRecurringLease(children[Child::RecurringLease], unit.RecurringLease);
  ReadOverage(children[Child::Overage], unit.Overage);
  ReadRentReceived(children[Child::RentReceived], context, unit.RentReceived);
  ReadRentalProfile(children[Child::RentalProfile], unit.RentalProfile);
  ReadIndexationOptions(children[Child::IndexationOptions], unit.IndexationOptions);
  ReadAreaSchedule(children[Child::AreaSchedule], unit.Areas);
  // In the order written, each found where the last was.
  context.ReadReference(attributes.Find(names::TenureID), unit.TenureRef);
  context.ReadReference(attributes.Find(names::CapProfileID), unit.CapProfileRef);
  context.ReadReference(attributes.Find(names::GrowthProfileID), unit.GrowthProfileRef);
  context.ReadReference(attributes.Find(names::IndexationProfileID), unit.IndexationProfileRef);
  // Set after the walk above has added the breaks, so the schedule already holds them when it is
  // told which one is active.
  unit.Breaks.SetActiveBreakIndex(ReadInteger(attributes, names::ActiveBreakIndex));
  // The local profiles are read whether or not the references above name shared ones, so both
  // survive a save and reopen.
  ReadRateProfile(children[Child::LocalGrowthProfile], context, unit.LocalGrowthProfile);
  ReadRateProfile(children[Child::LocalIndexationProfile], context, unit.LocalIndexationProfile);
  ReadCapProfile(children[Child::LocalCapProfile], context, unit.LocalCapProfile);
  unit.Notes = GetCDataText(children[Child::Notes]);
}

}  // namespace

void ReadTenure(pugi::xml_node element, VModelReadContext& context, VTenure& tenure) {
  tenure.Name = ReadText(element, names::Name);
  // Must come before the source identity is assigned below, which is taken from the tenure itself.
  context.ReadIdentity(element, tenure);
  // The source identity is the one the tenure now has, so that its units are found again.
  tenure.SourceID.Assign(VSourceID(tenure));
  // CreateHeadLease is called only when the element exists, so a tenure without one gets no head
  // lease from this read.
  if (const pugi::xml_node headLease = element.child(names::HeadLease)) {
    ReadHeadLease(headLease, context, tenure.CreateHeadLease());
  }
}

void ReadUnits(pugi::xml_node property, VModelReadContext& context, VUnitList& units) {
  for (pugi::xml_node child = property.first_child();; child = child.next_sibling()) {
    const char* name = child.name();
    if (IsPastLastChild(child, name)) break;
    // A property's other children are passed over, so units may stand among them.
    if (!IsNamed(name, names::Unit)) continue;
    // Units are most of a document: the next loads while this one is read.
    PrefetchElement(child.next_sibling());
    // The index is built first because the unit's constructor needs identities from it, and
    // ReadUnit then uses the same index again.
    const VUnitElement element(child);
    auto unit = std::make_unique<VUnit>(&units, element.Identities(context), context.ThisYear);
    // The reference is taken while the pointer still holds the unit. After release the pointer is
    // empty, but the unit stays at the same address.
    VUnit& added = *unit;
    // Ownership leaves the unique_ptr here as the raw pointer goes to the list. The unit is
    // therefore in its list before its fields are read, and units keep the order of the document's
    // elements as they are added.
    units.Add(unit.release());
    ReadUnit(element, context, added);
  }
}

}  // namespace brantor
