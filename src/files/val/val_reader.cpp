/*
 * Turns the collected records into one property of a portfolio, each field found at a fixed byte
 * offset of its record. ReadInto sets the order: the property record comes first, because it sets
 * the valuation date that the DCF, growth, head rent and rental profile steps work from. Tenures
 * and cap profiles follow, and only then the units, which look their cap profile up by name and
 * take a default tenure. Read also clears the model beforehand and copies the property's dates and
 * settings up to the master portfolio, while ReadPortfolio leaves those of its portfolio alone.
 */
#include "files/val/val_reader.h"

#include <memory>
#include <string>

#include "core/model/container/data.h"
#include "core/model/investment/portfolio.h"
#include "core/model/investment/property.h"
#include "core/model/investment/property_list.h"
#include "core/runtime/money.h"
#include "core/runtime/text_compare.h"
#include "files/val/val_dates.h"

namespace brantor {

namespace {

// The order is that of the 80-byte category texts starting at offset 592, so an entry's index
// picks its text: "Region", index 2, is read at 592 + 160 = 752.
constexpr const char* kCategoryNames[] = {"Portfolio", "Type",  "Region",    "Other",
                                          "Fund",      "ITPNo", "SubRegion", "SubSector"};

// Codes 1, 3 and 6 stand as they are; any other code, 0 and negative ones included, becomes 12.
int Interval(std::int16_t code) {
  return code == 1 || code == 3 || code == 6 ? code : 12;
}

}  // namespace

void VValReader::Read(VData& data) {
  data.Clear();
  // A copy is taken, so the unit steps called from ReadInto can use the options without being
  // handed the model.
  options_ = data.Model.Options;
  VPortfolio& master = data.Model.Portfolio;
  const VProperty& property = ReadInto(master);
  master.Date = property.Date;
  master.DCF->StartDate = property.DCF->StartDate;
  master.DCF->ExitDate = property.DCF->ExitDate;
  master.DCF->Interval = property.DCF->Interval;
  master.ValuationSettings.Assign(property.ValuationSettings);
}

void VValReader::ReadPortfolio(VPortfolio& portfolio) {
  ReadInto(portfolio);
}

// The property joins the portfolio while still blank and is filled through the reference, which is
// also what Read gets back to copy from.
VProperty& VValReader::ReadInto(VPortfolio& portfolio) {
  std::unique_ptr<VProperty> created = portfolio.Properties.NewProperty();
  VProperty& property = *created;
  portfolio.Properties.Add(created.release());
  // Needs at least one property record, which ReadValRecords reports by returning true. Further
  // property records are ignored.
  const VValRecord& record = records_.Properties.front();
  ReadProperty(record, property);
  for (const VValRecord& lease : records_.Leases) {
    std::unique_ptr<VTenure> newTenure = property.Tenures.NewTenure();
    VTenure& tenure = *newTenure;
    // The head rent is brought up to date through the tenure's property.
    property.Tenures.Add(newTenure.release());
    ReadTenure(lease, tenure);
  }
  // Has to come before ReadUnits, which searches these profiles by name; a unit read earlier would
  // find none and keep no reference.
  ReadCapProfiles(record, property);
  ReadUnits(property);
  ReadCosts(property);
  return property;
}

void VValReader::ReadProperty(const VValRecord& record, VProperty& property) {
  property.Name = record.Name();
  property.Ref = record.Text(66, 16);
  // Set before anything else that is dated: ReadDCF, ReadGrowth, ReadHeadRent and
  // ReadRentalProfile all use the member rather than reading the record again.
  valuationDate_ = ZDateToDate(record.Int32(92));
  property.Date = valuationDate_;
  property.Address.Street = record.Text(96, 48);
  property.Address.Town = record.Text(144, 48);
  property.Address.County = record.Text(192, 48);
  property.Address.Country = record.Text(240, 48);
  property.Address.PostCode = record.Text(288, 32);
  property.Notes = record.Text(1366, 2048);

  VValuationSettings& settings = property.ValuationSettings;
  settings.SinkingFund = record.Double(576);
  settings.TaxRate = record.Double(584);
  settings.DualRateOnExcess = record.Int16(3726) != 0;
  settings.UseNominalRate = record.Int16(3724) != 0;
  settings.YPMethod =
      record.Int16(3722) != 0 ? TYPMethod::QuarterlyInAdvance : TYPMethod::AnnuallyInArrears;
  settings.PurchCostsPosition =
      record.Int16(3414) == 1 ? TPurchCostsPosition::After : TPurchCostsPosition::Before;
  settings.OverrideParent = true;

  for (int k = 0; k < 8; ++k) {
    // A blank text sets no category. The last text, index 7, covers offsets 1152 to 1231 and ends
    // where the area unit begins.
    const std::string value{TrimText(record.Text(592 + 80 * static_cast<std::size_t>(k), 80))};
    if (!value.empty()) property.Categories.SetValue(kCategoryNames[k], value);
  }
  property.Dimensions = record.Int16(1232) == 1 ? TAreaUnit::Metres : TAreaUnit::Feet;
  ReadDCF(record, property);

  property.Purchase.Method = TManualAuto::Manual;
  property.Purchase.Gross = Money::FromDouble(record.Double(1300));
  // Manual with the stored gross is the starting point; ReadSale may change the method to Auto, so
  // it must run after this line.
  property.Sale.Method = TManualAuto::Manual;
  property.Sale.Gross = Money::FromDouble(record.Double(1308));
  ReadSale(record, property);
  if (const double reviewCost = record.Double(1342); reviewCost != 0) {
    AddTriggeredCost(property, "Review Cost", reviewCost, TTriggerEvent::Review);
  }
  if (const double reletCost = record.Double(1350); reletCost != 0) {
    AddTriggeredCost(property, "Reletting Cost", reletCost, TTriggerEvent::Relet);
  }
  // The record has one table of costs, and both the purchase and the sale take a full copy of it.
  ReadTransactionCosts(record, property.Purchase.Costs);
  ReadTransactionCosts(record, property.Sale.Costs);
  // Zero chooses the single yield; with any other value the yield at 3748 is not read.
  if (record.Int16(3718) == 0) {
    property.UseSingleYield = true;
    property.SingleYield.Value = record.Double(3748);
  }
  // Runs after ReadDCF, because AddYearlyRates takes its start year from the DCF start date.
  ReadGrowth(record, property);
}

void VValReader::ReadDCF(const VValRecord& record, VProperty& property) const {
  VDCFSettings& dcf = *property.DCF;
  dcf.StartDate = valuationDate_;
  // The term is held as whole years plus extra months: from 1 March 2020, 5 years and 6 months
  // give an exit on 1 September 2025.
  dcf.ExitDate = IncMonth(IncYear(valuationDate_, record.Int16(1260)), record.Int16(5610));
  dcf.Interval = Interval(record.Int16(1262));
  dcf.CalcInterval = dcf.Interval;
  dcf.DiscountRate = record.Double(1334);
}

void VValReader::ReadSale(const VValRecord& record, VProperty& property) const {
  const std::int16_t method = record.Int16(1324);
  // Methods 1 and 2 both make the sale automatic, but only method 1 goes on to set the exit yield.
  // Any other value keeps the manual sale price.
  if (method != 1 && method != 2) return;
  property.Sale.Method = TManualAuto::Auto;
  if (method == 2) return;
  // Sold at the exit yield on the rent passing then.
  VGlobalExitRateAssumptions& exit = property.GlobalAssumptions.ExitRates;
  exit.Apply = true;
  exit.ExitMethod = TCapMethod::InitialYield;
  exit.ExitRate1 = record.Double(1326);
  exit.ExitRate2 = 0;
}

void VValReader::ReadTransactionCosts(const VValRecord& record, VTransactionCost& costs) const {
  for (std::size_t line = 0; line < 10; ++line) {
    const double amount = record.Double(3636 + 8 * line);
    if (amount == 0) continue;
    VValueCost cost;
    cost.Description = TrimText(record.Text(3416 + 20 * line, 20));
    if (cost.Description.empty()) cost.Description = "Purchasers Costs";
    cost.Type = record.Int16(3616 + 2 * line) != 0 ? TAmountType::Percentage : TAmountType::Amount;
    cost.Amount = amount;
    costs.PurchasersCosts.Add(cost);
  }
  costs.SellersCost.Amount = record.Double(5540);
  costs.SellersCost.Type = TAmountType::Percentage;
}

void VValReader::ReadGrowth(const VValRecord& record, VProperty& property) {
  VGlobalGrowthAssumptions& growth = property.GlobalAssumptions.Growth;
  // From the valuation year, as a unit's own growth rate, rather than the year of the import.
  growth.GrowthProfile.StartYear = YearOf(valuationDate_);
  growth.GrowthProfile.SetRate(0, record.Double(3756));
  // The rate is stored either way; a zero here is what switches it on for the property.
  if (record.Int16(3720) == 0) growth.Apply = true;
  AddYearlyRates(record, 4420, "Rental Growth", property);
  // Kept for the costs read later. The pointer is good only while the property keeps this profile
  // in its list.
  inflationProfile_ = &AddYearlyRates(record, 4540, "Inflation", property);
}

VRateProfile& VValReader::AddYearlyRates(const VValRecord& record, std::size_t offset,
                                         const char* name, VProperty& property) const {
  auto* profile = new VRateProfile(&property.GrowthProfiles);
  property.GrowthProfiles.Add(profile);
  profile->Name = name;
  profile->StartYear = YearOf(property.DCF->StartDate);
  // The years' rates lie 160 bytes apart, between other yearly figures.
  for (std::size_t year = 0; year < 6; ++year) {
    // The third rental rate, for example, lies at 4420 + 320 = 4740.
    profile->SetRate(static_cast<int>(year), record.Double(offset + 160 * year));
  }
  return *profile;
}

void VValReader::ReadCapProfiles(const VValRecord& propertyRecord, VProperty& property) {
  // The method is a property-wide choice, so every profile gets the same one, whatever its own
  // record holds.
  const TCapMethod method =
      propertyRecord.Int16(3716) == 1 ? TCapMethod::Hardcore : TCapMethod::TermReversion;
  for (const VValRecord& record : records_.Captypes) {
    auto* profile = new VCapProfile(&property.CapProfiles);
    // Names are kept trimmed so that a unit's trimmed captype name finds its profile.
    profile->Name = TrimText(record.Name());
    profile->Rate1.Value = record.Double(66);
    profile->Rate2.Value = record.Double(74);
    profile->ExcessRate.Value = record.Double(226);
    profile->ExitRate1.Value = record.Double(122);
    profile->ExitRate2.Value = record.Double(130);
    profile->Method = method;
    property.CapProfiles.Add(profile);
  }
}

}  // namespace brantor
