#include "sheets/import/workbook_import.h"

#include <set>

#include "core/model/areas/area.h"
#include "core/model/container/model.h"
#include "core/runtime/clock.h"
#include "core/runtime/error.h"
#include "core/runtime/period.h"
#include "core/runtime/text_compare.h"
#include "engine/valuation/valuation.h"
#include "sheets/import/import_analyser.h"
#include "sheets/import/import_conversions.h"
#include "sheets/model/cell_reference.h"

namespace brantor {

namespace {

constexpr const char* kUnrecognised = "Unable to read data, as it is not in a recognised format.";
constexpr const char* kPropertyRef = "PropertyRef";
constexpr const char* kIDHeader = "ID";
// Three empty rows in a row end a sheet.
constexpr int kEmptyRowsToEnd = 3;
// A let unit whose lease starts after an initial void is assumed let for this long.
constexpr VPeriod kAssumedLease{0, 0, 25};

}  // namespace

TExcelImport::TExcelImport(VModel& model, std::vector<std::string> templateFolders)
    : model_(model), templateFolders_(std::move(templateFolders)) {}

const TExcelImportTemplate& TExcelImport::AnalyseWorkbook(const std::string& fileName) {
  messages_.clear();
  automation_.OpenWorkbook(fileName);
  template_ = std::make_unique<TExcelImportTemplate>();
  std::vector<std::string> errors;
  TExcelImportAnalyser analyser(automation_, *template_, templateFolders_, errors);
  try {
    analyser.Analyse();
  } catch (...) {
    for (std::string& error : errors) messages_.push_back({false, std::move(error)});
    throw;
  }
  for (std::string& error : errors) messages_.push_back({false, std::move(error)});
  return *template_;
}

bool TExcelImport::Import() {
  Success = false;
  Require(template_ != nullptr, "No workbook analysed in TExcelImport.Import");
  if (template_->Master == nullptr) {
    messages_.push_back({true, kUnrecognised});
    return false;
  }
  // The workbook is read into a portfolio of its own, so that a failure leaves the model as
  // it was.
  VPortfolio imported;
  try {
    ImportData(imported);
  } catch (const std::exception& error) {
    messages_.push_back({false, error.what()});
    identities_.clear();
    return false;
  }
  model_.Clear();
  model_.Portfolio.TakeAllProperties(imported);
  ApplyIDs();
  Success = true;
  return true;
}

void TExcelImport::ImportData(VPortfolio& portfolio) {
  identities_.clear();
  currentProperty_ = nullptr;
  ImportSheet(portfolio, *template_->Master);
  propertiesByRef_.clear();
  for (VProperty* property : portfolio.Properties.Items()) {
    propertiesByRef_.emplace(LowerCaseText(property->Ref), property);
  }
  for (const TExcelWorksheetTemplate* detail : template_->Details()) {
    ImportSheet(portfolio, *detail);
  }
}

void TExcelImport::ImportSheet(VPortfolio& portfolio, const TExcelWorksheetTemplate& sheet) {
  automation_.SelectWorksheet(sheet.Name());
  lastKey_.clear();
  const bool master = &sheet == template_->Master;
  if (master && sheet.GetHeaderOfKey(sheet.KeyField).empty()) AddProperty(portfolio);
  std::vector<std::string> values;
  int emptyRun = 0;
  // Every row a workbook file can hold, where the older sheets stopped at 65536.
  for (int row = std::max(sheet.DataStartRow, 1); row <= kMaxSheetRows; ++row) {
    if (automation_.ReadRow(values, row, sheet.ColumnCount())) {
      if (!sheet.IsIgnoredRow(values)) ImportRow(portfolio, sheet, values);
      emptyRun = 0;
    } else if (++emptyRun >= kEmptyRowsToEnd) {
      break;
    }
  }
}

void TExcelImport::ImportRow(VPortfolio& portfolio, const TExcelWorksheetTemplate& sheet,
                             const std::vector<std::string>& values) {
  if (&sheet == template_->Master) {
    if (sheet.KeyChanged(values, lastKey_) || currentProperty_ == nullptr) AddProperty(portfolio);
    ReadProperty(sheet, values);
    if (template_->Details().empty()) ReadUnit(sheet, values);
    return;
  }
  // The sheet's own heading of the property reference first, then the one the exported
  // workbooks and the built-in layouts use.
  std::string ref = sheet.GetValue(kPropertyRef, values);
  if (ref.empty()) ref = sheet.GetValueByHeader(kPropertyRef, values);
  const auto found = propertiesByRef_.find(LowerCaseText(ref));
  currentProperty_ = found == propertiesByRef_.end() ? nullptr : found->second;
  if (currentProperty_ == nullptr)
    RaiseError("Internal Error: Property Ref (" + ref + " not found!");
  ReadUnit(sheet, values);
}

VProperty& TExcelImport::AddProperty(VPortfolio& portfolio) {
  currentProperty_ = &portfolio.Properties.AddProperty();
  return *currentProperty_;
}

void TExcelImport::ReadID(VObject& object, const TExcelWorksheetTemplate& sheet,
                          const std::vector<std::string>& values) {
  const std::string text = sheet.GetValueByHeader(kIDHeader, values);
  if (text.empty()) return;
  TGUID id;
  if (!TryTextToGUID(text, id)) RaiseError("'" + text + "' is not a valid GUID value");
  identities_.emplace_back(&object, id);
}

void TExcelImport::ReadProperty(const TExcelWorksheetTemplate& sheet,
                                const std::vector<std::string>& values) {
  VProperty& property = *currentProperty_;
  const auto value = [&](const char* key) { return sheet.GetValue(key, values); };
  ReadID(property, sheet, values);
  property.Ref = value("PropertyRef");
  property.Name = value("PropertyName");
  property.Address.Town = value("PropertyTown");
  property.Address.County = value("PropertyCounty");
  property.Address.PostCode = value("PropertyPostcode");
  property.Address.Country = value("PropertyCountry");
  property.CurrencyCode = value("PropertyCurrencyCode");
  property.Date = ImportDate(value("PropertyValuationDate"));
  VValuation& valuation = GetValuation(property);
  valuation.Gross = ImportNumber(value("PropertyGross"));
  valuation.Net = ImportNumber(value("PropertyNet"));
  valuation.InitialYield = ImportNumber(value("PropertyInitialYield"));
  valuation.ReversionaryYield = ImportNumber(value("PropertyRevYield"));
  valuation.EquivalentYield = ImportNumber(value("PropertyEqYield"));
  property.Purchase.Date = ImportDate(value("PropertyPurchaseDate"));
  property.Purchase.Gross = Money::FromDouble(ImportNumber(value("PropertyPurchaseGross")));
  property.Purchase.Net = Money::FromDouble(ImportNumber(value("PropertyPurchaseNet")));
  if (!(property.Date > 0)) property.Date = Today();
  sheet.ReadCategories(property.Categories, values);
}

void TExcelImport::ReadUnit(const TExcelWorksheetTemplate& sheet,
                            const std::vector<std::string>& values) {
  VProperty& property = *currentProperty_;
  std::unique_ptr<VUnit> created = property.Units.NewUnit();
  VUnit& unit = *created;
  property.Units.Add(created.release());
  const auto value = [&](const char* key) { return sheet.GetValue(key, values); };
  ReadID(unit, sheet, values);
  unit.Ref = value("UnitRef");
  unit.Name = value("UnitName");
  unit.Tenant = value("UnitTenant");
  unit.Lease.StartDate = ImportDate(value("UnitLeaseStartDate"));
  unit.Lease.ExpiryDate = ImportDate(value("UnitLeaseExpiryDate"));
  unit.CurrentRent = Money::FromDouble(ImportNumber(value("UnitCurrentRent")));
  unit.ERV.Value = ImportNumber(value("UnitERV"));
  const TDateTime breakDate = ImportDate(value("UnitBreakDate"));
  if (breakDate > 0) {
    auto added = std::make_unique<VBreak>();
    added->Date = breakDate;
    const std::string option = value("UnitBreakOption");
    added->Tenant = ContainsText(option, "tenant");
    added->Landlord = ContainsText(option, "landlord");
    unit.Breaks.Add(std::move(added));
    unit.Breaks.SetActiveBreakIndex(0);
  }
  unit.NextReviewDate = ImportDate(value("UnitNextReviewDate"));
  unit.LocalCapProfile.Rate1.Value = ImportNumber(value("UnitCapRate1"));
  unit.LocalCapProfile.Rate2.Value = ImportNumber(value("UnitCapRate2"));
  unit.LocalCapProfile.ExcessRate.Value = ImportNumber(value("UnitExcessCapRate"));
  unit.LocalGrowthProfile.SetRate(0, ImportNumber(value("UnitGrowthRate")));
  const int initialVoid = ImportInteger(value("UnitInitialVoidPeriod"));
  if (initialVoid > 0) {
    unit.InitialVoidPeriod = initialVoid;
    if (unit.Lease.StartDate > 0 && unit.Lease.ExpiryDate > 0) {
      unit.ApplyInitialVoid(property.Date);
    } else {
      unit.Lease.StartDate = IncMonth(property.Date, initialVoid);
      unit.Lease.ExpiryDate = PeriodEndDate(kAssumedLease, unit.Lease.StartDate);
    }
  }
  unit.RentFreePeriod = ImportInteger(value("UnitRentFreePeriod"));
  unit.FinalVoidPeriod = ImportInteger(value("UnitFinalVoidPeriod"));
  unit.NextLease.RentFreePeriod = ImportInteger(value("UnitReletRentFreePeriod"));
  unit.Lease.ReviewFrequency = ImportInteger(value("UnitReviewFrequency"));
  const double totalArea = ImportNumber(value("UnitTotalArea"));
  unit.Areas.SetTotalArea(totalArea, unit.ERV.Value);
  const double zoneARate = ImportNumber(value("UnitZoneARate"));
  if (totalArea != 0 && zoneARate != 0) {
    VArea& line = unit.Areas.GetArea(0);
    line.Description = "Zone A";
    line.Type = TAreaType::Retail;
    line.Rate = zoneARate;
  }
  const double itza = ImportNumber(value("UnitAreaITZA"));
  if (totalArea == 0 && itza != 0) {
    VArea& line = unit.Areas.GetArea(0);
    line.Description = "Area ITZA";
    line.Type = TAreaType::ITZA;
    line.Area = itza;
  }
  unit.CapProfileRef.SetObject(unit.LocalCapProfile);
  unit.GrowthProfileRef.SetObject(unit.LocalGrowthProfile);
  unit.IndexationProfileRef.SetObject(unit.LocalIndexationProfile);
  sheet.ReadCategories(unit.Categories, values);
}

void TExcelImport::ApplyIDs() {
  std::set<std::string> given;
  for (const auto& [object, id] : identities_) {
    // An identity the workbook gives twice, or one still held outside the model (the template
    // model), stays with its first holder; the object keeps the identity it was made with.
    if (!given.insert(GUIDToText(id)).second || VObject::FindByID(id) != nullptr) continue;
    object->SetID(id);
  }
  identities_.clear();
}

}  // namespace brantor
