// What a PISCES 1.5 document says of valuations: the capitalisation rates of a property and of
// its units, the figures of the property's last valuation and the settings of its cash flow.
#include "core/model/investment/property.h"
#include "core/model/units/unit.h"
#include "core/runtime/date_arithmetic.h"
#include "core/runtime/no_rate.h"
#include "core/runtime/number_format.h"
#include "core/runtime/text_conversions.h"
#include "core/xml/xml_helpers.h"
#include "engine/dcf/dcf.h"
#include "engine/valuation/valuation.h"
#include "files/pisces/pisces15_writer.h"
#include "files/pisces/pisces_element_names.h"

namespace brantor {

namespace n = pisces_names;

namespace {

// Turns the profile's method into the code for the Method attribute of VardelCapRate, so
// InitialYield goes out as "2". A method without a case of its own goes as "0", which is also the
// default that GetHeaderLines declares for the attribute.
const char* CapMethodCode(TCapMethod method) {
  switch (method) {
    case TCapMethod::Hardcore:
      return "1";
    case TCapMethod::InitialYield:
      return "2";
    case TCapMethod::ShortcutDCF:
      return "3";
    default:
      return "0";
  }
}

}  // namespace

// Writes the property's own valuation under its job. The profile's name is the key that ties the
// parts together: both rate elements carry it as CapCategory, and WriteUnit puts the same name
// into CapitalizationCategory for a unit that uses a shared profile.
void VPISCES15Writer::WriteCapitalValuation(pugi::xml_node job, VProperty& property) {
  pugi::xml_node method = job.append_child(n::CapitalValuationMethod);
  WriteID(method);
  for (const VCapProfile* profile : SharedCapProfiles(property)) {
    pugi::xml_node rates = method.append_child(n::CapRates);
    WriteID(rates);
    rates.append_attribute(n::Type) = n::Group;
    rates.append_attribute(n::CapCategory) = profile->Name.c_str();
    WriteCapRates(rates, *profile);
    // Unlike a unit's, written even when there is no over-rented rate.
    pugi::xml_node overRented = method.append_child(n::OverRentedCapRates);
    WriteID(overRented);
    overRented.append_attribute(n::CapCategory) = profile->Name.c_str();
    overRented.append_attribute(n::Rate) = FloatToStr(profile->ExcessRate.Value).c_str();
  }
  // The figures are taken as they stand, which is why WriteProperty calls UpdateFigures before the
  // job is written.
  WriteValuationFigures(method, GetValuation(property));
  WriteYearsPurchase(method, property.GetValuationSettings());
  WritePurchasersCosts(method, property.Purchase.Costs.PurchasersCosts);
  // The name is added once for each element of that name. The property's valuation, its cash
  // flow's exit and two such elements for each unit all count, so a property with three units adds
  // it eight times.
  Checksum.Add(n::CapitalValuationMethod);
}

void VPISCES15Writer::WriteValuationFigures(pugi::xml_node method, const VValuation& valuation) {
  // pugixml copies the text on assignment, so the temporary string behind c_str() need only last
  // until the end of the statement.
  method.append_attribute(n::OutputInitialYield) = FloatToText3(valuation.InitialYield).c_str();
  method.append_attribute(n::OutputReversionaryYield) =
      FloatToText3(valuation.ReversionaryYield).c_str();
  method.append_attribute(n::EquivalentYield) = FloatToText3(valuation.EquivalentYield).c_str();
  pugi::xml_node value = method.append_child(n::CapitalValue);
  WriteID(value);
  value.append_attribute(n::GrossValue) = FloatToText3(valuation.Gross).c_str();
  value.append_attribute(n::NetValue) = FloatToText3(valuation.Net).c_str();
  value.append_attribute(n::NetNetValue) = FloatToText3(valuation.NetNet).c_str();
  for (int i = 0; i < valuation.RunningYields.GetCount(); ++i) {
    const VRunningYield& item = valuation.RunningYields.GetItem(i);
    pugi::xml_node element = method.append_child(n::RunningYield);
    WriteID(element);
    SetDateAttribute(element, n::Date, item.Date);
    element.append_attribute(n::Yield) = FloatToText3(item.Yield).c_str();
    // The incomes behind the yield go into an extension element, which the document type accepts
    // only because GetHeaderLines declares it.
    pugi::xml_node custom = element.append_child(n::Custom);
    custom.append_attribute(n::System) = n::Vardel;
    pugi::xml_node rent = custom.append_child(n::VardelRunYieldRent);
    rent.append_attribute(n::GrossRent) = FloatToText3(item.GrossIncome).c_str();
    rent.append_attribute(n::NetRent) = FloatToText3(item.NetIncome).c_str();
  }
}

void VPISCES15Writer::WriteYearsPurchase(pugi::xml_node method,
                                         const VValuationSettings& settings) {
  // The version knows no monthly timing: anything but quarterly in advance goes as yearly.
  const bool quarterly = settings.YPMethod == TYPMethod::QuarterlyInAdvance;
  // The letter "A" means yearly in the first attribute but in advance in the second, so the two
  // must change together. A monthly method gets the yearly pair, and NotePropertyLosses reports
  // it.
  method.append_attribute(n::YpFrequency) = quarterly ? "Q" : "A";
  method.append_attribute(n::YpOccurence) = quarterly ? "A" : "R";
  WriteSinkingFund(method, settings);
}

// The signs are turned round on the way out: a cost held as -1.8 is written as 1.8. Amount is read
// according to Basis, a percentage for "P", while ExplicitAmount gives the calculated figure for
// either kind.
void VPISCES15Writer::WritePurchasersCosts(pugi::xml_node method, const VValueCosts& costs) {
  for (const VValueCost& cost : costs.Costs()) {
    pugi::xml_node element = method.append_child(n::PurchasersCost);
    WriteID(element);
    element.append_child(pugi::node_pcdata).set_value(cost.Description.c_str());
    element.append_attribute(n::Basis) = cost.Type == TAmountType::Percentage ? "P" : "A";
    element.append_attribute(n::Amount) = FloatToStr(-cost.Amount).c_str();
    element.append_attribute(n::ExplicitAmount) = FloatToStr(-cost.Calculated).c_str();
  }
}

// Writes the cash flow's settings, with the exit valuation nested inside as a second
// CapitalValuationMethod. Only its place under DCFValuationMethod tells it from the element of the
// same name that WriteCapitalValuation puts directly under the job.
void VPISCES15Writer::WriteDCF(pugi::xml_node job, VProperty& property) {
  const VDCFSettings& settings = GetDCF(property).Settings;
  pugi::xml_node dcf = job.append_child(n::DCFValuationMethod);
  Checksum.Add(n::DCFValuationMethod);
  WriteID(dcf);
  dcf.append_attribute(n::AnalysisPeriod) =
      AnalysisPeriod(property, property.Date, settings.ExitDate).c_str();
  dcf.append_attribute(n::DiscountRate) = FloatToStr(settings.DiscountRate).c_str();
  dcf.append_attribute(n::IRR) = FloatToStr(StoredRate(settings.IRR)).c_str();
  pugi::xml_node exit = dcf.append_child(n::CapitalValuationMethod);
  Checksum.Add(n::CapitalValuationMethod);
  WriteID(exit);
  for (const VCapProfile* profile : SharedCapProfiles(property)) {
    pugi::xml_node rates = exit.append_child(n::CapRates);
    WriteID(rates);
    rates.append_attribute(n::Type) = n::Group;
    rates.append_attribute(n::CapCategory) = profile->Name.c_str();
    // These are the rates at exit, not the Rate1 and Rate2 that WriteCapRates writes for today's
    // valuation.
    rates.append_attribute(n::Initial) = FloatToStr(profile->ExitRate1.Value).c_str();
    rates.append_attribute(n::Reversion) = FloatToStr(profile->ExitRate2.Value).c_str();
  }
}

// Adds what shared and local profiles have in common. The caller first marks the element with a
// category or a unit index, and writes the over-rented rate itself, since that belongs to a
// sibling element.
void VPISCES15Writer::WriteCapRates(pugi::xml_node rates, const VCapProfile& profile) {
  rates.append_attribute(n::Initial) = FloatToStr(profile.Rate1.Value).c_str();
  rates.append_attribute(n::Reversion) = FloatToStr(profile.Rate2.Value).c_str();
  pugi::xml_node custom = rates.append_child(n::Custom);
  custom.append_attribute(n::System) = n::Vardel;
  custom.append_child(n::VardelCapRate).append_attribute(n::Method) = CapMethodCode(profile.Method);
}

void VPISCES15Writer::WriteUnitCapitalValuation(pugi::xml_node job, VUnit& unit, int position) {
  pugi::xml_node method = job.append_child(n::CapitalValuationMethod);
  WriteID(method);
  Checksum.Add(n::CapitalValuationMethod);
  pugi::xml_node rates = method.append_child(n::CapRates);
  WriteID(rates);
  // A unit on a shared profile stops here with no rates of its own, as they stand in the
  // property's job under the profile's name. The elements and their count are already in place by
  // then.
  if (!unit.CapProfileRef.UsesLocal()) return;
  const VCapProfile& profile = unit.LocalCapProfile;
  // The position counts from zero and the index from one, so the first unit is "1". It must equal
  // the Index that WriteUnit gives the unit.
  const std::string index = std::to_string(position + 1);
  rates.append_attribute(n::Type) = n::Unit;
  rates.append_attribute(n::UnitIndex) = index.c_str();
  WriteCapRates(rates, profile);
  if (profile.ExcessRate.Value != 0) {
    pugi::xml_node overRented = method.append_child(n::OverRentedCapRates);
    WriteID(overRented);
    overRented.append_attribute(n::UnitIndex) = index.c_str();
    overRented.append_attribute(n::Rate) = FloatToStr(profile.ExcessRate.Value).c_str();
  }
}

void VPISCES15Writer::WriteUnitDCF(pugi::xml_node job, VUnit& unit, int position) {
  pugi::xml_node dcf = job.append_child(n::DCFValuationMethod);
  WriteID(dcf);
  Checksum.Add(n::DCFValuationMethod);
  pugi::xml_node method = dcf.append_child(n::CapitalValuationMethod);
  Checksum.Add(n::CapitalValuationMethod);
  WriteID(method);
  pugi::xml_node rates = method.append_child(n::CapRates);
  WriteID(rates);
  // Unlike WriteUnitCapitalValuation, this writes the rates for a shared profile too, so the
  // profile comes from GetCapProfile, which serves both cases.
  const VCapProfile& profile = unit.GetCapProfile();
  const std::string index = std::to_string(position + 1);
  if (unit.CapProfileRef.UsesLocal()) {
    rates.append_attribute(n::UnitIndex) = index.c_str();
    rates.append_attribute(n::Type) = n::Unit;
  } else {
    rates.append_attribute(n::CapCategory) = profile.Name.c_str();
    rates.append_attribute(n::Type) = n::Group;
  }
  rates.append_attribute(n::Initial) = FloatToStr(profile.ExitRate1.Value).c_str();
  rates.append_attribute(n::Reversion) = FloatToStr(profile.ExitRate2.Value).c_str();
  const VRateProfile& growth = unit.GetGrowthProfile();
  // Growth is labelled by its own reference, apart from the capitalisation profile: a unit may
  // have local exit rates under its index and still name a shared growth profile.
  WriteGrowthProfile(dcf, growth, unit.GrowthProfileRef.UsesLocal() ? index : growth.Name);
}

}  // namespace brantor
