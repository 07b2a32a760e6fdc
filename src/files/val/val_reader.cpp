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

constexpr const char* kCategoryNames[] = {"Portfolio", "Type",  "Region",    "Other",
                                          "Fund",      "ITPNo", "SubRegion", "SubSector"};

int Interval(std::int16_t code) {
  return code == 1 || code == 3 || code == 6 ? code : 12;
}

}  // namespace

void VValReader::Read(VData& data) {
  data.Clear();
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

VProperty& VValReader::ReadInto(VPortfolio& portfolio) {
  std::unique_ptr<VProperty> created = portfolio.Properties.NewProperty();
  VProperty& property = *created;
  portfolio.Properties.Add(created.release());
  const VValRecord& record = records_.Properties.front();
  ReadProperty(record, property);
  for (const VValRecord& lease : records_.Leases) {
    std::unique_ptr<VTenure> newTenure = property.Tenures.NewTenure();
    VTenure& tenure = *newTenure;
    // The head rent is brought up to date through the tenure's property.
    property.Tenures.Add(newTenure.release());
    ReadTenure(lease, tenure);
  }
  ReadCapProfiles(record, property);
  ReadUnits(property);
  ReadLoans(property);
  return property;
}

void VValReader::ReadProperty(const VValRecord& record, VProperty& property) {
  property.Name = record.Name();
  property.Ref = record.Text(66, 16);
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
    const std::string value{TrimText(record.Text(592 + 80 * static_cast<std::size_t>(k), 80))};
    if (!value.empty()) property.Categories.SetValue(kCategoryNames[k], value);
  }
  property.Dimensions = record.Int16(1232) == 1 ? TAreaUnit::Metres : TAreaUnit::Feet;

  property.DCF->StartDate = valuationDate_;
  property.DCF->ExitDate =
      IncMonth(IncYear(valuationDate_, record.Int16(1260)), record.Int16(5610));
  property.DCF->Interval = Interval(record.Int16(1262));
  property.DCF->CalcInterval = property.DCF->Interval;
  property.DCF->DiscountRate = record.Double(1334);

  property.Purchase.Gross = Money::FromDouble(record.Double(1300));
  property.Sale.Gross = Money::FromDouble(record.Double(1308));
  if (record.Int16(3718) == 0) {
    property.UseSingleYield = true;
    property.SingleYield.Value = record.Double(3748);
  }
}

void VValReader::ReadCapProfiles(const VValRecord& propertyRecord, VProperty& property) {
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

void VValReader::ReadLoans(VProperty& property) {
  for (const VValRecord& record : records_.Costs) {
    const std::int16_t kind = record.Int16(82);
    if (kind != 4 && kind != 5) continue;
    auto* loan = new VLoan(&property.Finance.Loans);
    loan->Name = record.Name();
    loan->Amount = record.Double(66);
    loan->DebitRate = record.Double(74);
    loan->StartDate = ZDateToDate(record.Int32(84));
    loan->EndDate = ZDateToDate(record.Int32(88));
    loan->FutureAmount = record.Double(128);
    loan->Compounding = TCompounding::Quarterly;
    loan->LoanType = kind == 4 ? TLoanType::Interest : TLoanType::Amortised;
    loan->LoanValue = (record.Int16(124) & 2) != 0 ? TLoanValue::Purchase : TLoanValue::Amount;
    property.Finance.Loans.Add(loan);
  }
}

}  // namespace brantor
