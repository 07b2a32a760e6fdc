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
constexpr const char* kPropertyIDHeader = "PropertyID";
constexpr const char* kPropertyKeys = "Property";
// Three empty rows in a row end a sheet.
constexpr int kEmptyRowsToEnd = 3;
// A let unit whose lease starts after an initial void is assumed let for this long.
constexpr VPeriod kAssumedLease{0, 0, 25};

// Whether a property or unit is included is not in a workbook: the identities of the model's
// excluded ones, so that what comes back under one of them stays excluded.
std::set<std::string> ExcludedIdentities(VPortfolio& portfolio) {
  std::set<std::string> excluded;
  for (const VProperty* property : portfolio.Properties.Items()) {
    if (!property->Include) excluded.insert(GUIDToText(property->GetID()));
    for (const VUnit* unit : property->Units.Items()) {
      if (!unit->Include) excluded.insert(GUIDToText(unit->GetID()));
    }
  }
  return excluded;
}

void KeepExcluded(VPortfolio& portfolio, const std::set<std::string>& excluded) {
  const auto in = [&](const VObject& object) {
    return excluded.contains(GUIDToText(object.GetID()));
  };
  for (VProperty* property : portfolio.Properties.Items()) {
    if (in(*property)) property->Include = false;
    for (VUnit* unit : property->Units.Items()) {
      if (in(*unit)) unit->Include = false;
    }
  }
}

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
  const std::set<std::string> excluded = ExcludedIdentities(model_.Portfolio);
  model_.Clear();
  model_.Portfolio.TakeAllProperties(imported);
  ApplyIDs();
  KeepExcluded(model_.Portfolio, excluded);
  Success = true;
  return true;
}

void TExcelImport::ImportData(VPortfolio& portfolio) {
  identities_.clear();
  currentProperty_ = nullptr;
  masterProperties_.Clear();
  unplaced_ = {};
  ImportSheet(portfolio, *template_->Master);
  masterProperties_.Index();
  for (const TExcelWorksheetTemplate* detail : template_->Details()) {
    ImportSheet(portfolio, *detail);
  }
  if (!unplaced_.Empty()) RaiseError(unplaced_.Text(template_->Master->Name()));
}

void TExcelImport::ImportSheet(VPortfolio& portfolio, const TExcelWorksheetTemplate& sheet) {
  automation_.SelectWorksheet(sheet.Name());
  lastKey_.clear();
  lastValues_.clear();
  const bool master = &sheet == template_->Master;
  if (master && sheet.GetHeaderOfKey(sheet.KeyField).empty()) {
    AddProperty(portfolio, sheet.DataStartRow);
  }
  std::vector<std::string> values;
  int emptyRun = 0;
  // Every row a workbook file can hold, where the older sheets stopped at 65536.
  for (int row = std::max(sheet.DataStartRow, 1); row <= kMaxSheetRows; ++row) {
    if (automation_.ReadRow(values, row, sheet.ColumnCount())) {
      if (!sheet.IsIgnoredRow(values)) ImportRow(portfolio, sheet, values, row);
      emptyRun = 0;
    } else if (++emptyRun >= kEmptyRowsToEnd) {
      break;
    }
  }
}

void TExcelImport::ImportRow(VPortfolio& portfolio, const TExcelWorksheetTemplate& sheet,
                             const std::vector<std::string>& values, int row) {
  if (&sheet == template_->Master) {
    if (StartsProperty(sheet, values)) AddProperty(portfolio, row);
    lastValues_ = values;
    ReadProperty(sheet, values);
    if (template_->Details().empty()) ReadUnit(sheet, values);
    return;
  }
  // The sheet's own heading of the property reference first, then the one the exported
  // workbooks and the built-in layouts use.
  std::string ref = sheet.GetValue(kPropertyRef, values);
  if (ref.empty()) ref = sheet.GetValueByHeader(kPropertyRef, values);
  const TPlacement placed =
      masterProperties_.Find(sheet.GetValueByHeader(kPropertyIDHeader, values), ref);
  if (placed.Property == nullptr && placed.Rows.empty()) {
    RaiseError("Internal Error: Property Ref (" + ref + " not found!");
  }
  // Named with the others once every sheet is read; no property gets the unit meanwhile.
  if (placed.Property == nullptr) return unplaced_.Add(sheet.Name(), row, ref, placed.Rows);
  currentProperty_ = placed.Property;
  ReadUnit(sheet, values);
}

// A change of key starts a property. A row with a blank key, or on a sheet of units repeating
// it, starts one too where what the row shows of its property differs from the last row's: on
// a sheet of properties only, each row with a blank key is a property, and a repeated key
// joins only a repeated row.
bool TExcelImport::StartsProperty(const TExcelWorksheetTemplate& sheet,
                                  const std::vector<std::string>& values) {
  const bool changed = sheet.KeyChanged(values, lastKey_);
  if (changed || currentProperty_ == nullptr) return true;
  // Without a key column, every row is the one property's.
  if (sheet.GetHeaderOfKey(sheet.KeyField).empty()) return false;
  if (template_->Details().empty()) {
    // The rows are units too: the ID and category columns are theirs as much as the property's.
    return lastKey_.empty() && sheet.GetValuesOfKeys(kPropertyKeys, values) !=
                                   sheet.GetValuesOfKeys(kPropertyKeys, lastValues_);
  }
  return lastKey_.empty() || values != lastValues_;
}

void TExcelImport::AddProperty(VPortfolio& portfolio, int row) {
  currentProperty_ = &portfolio.Properties.AddProperty();
  masterProperties_.Add(*currentProperty_, row);
}

bool TExcelImport::ReadID(VObject& object, const TExcelWorksheetTemplate& sheet,
                          const std::vector<std::string>& values) {
  const std::string text = sheet.GetValueByHeader(kIDHeader, values);
  if (text.empty()) return false;
  TGUID id;
  if (!TryTextToGUID(text, id)) RaiseError("'" + text + "' is not a valid GUID value");
  identities_.emplace_back(&object, id);
  return true;
}

void TExcelImport::ReadProperty(const TExcelWorksheetTemplate& sheet,
                                const std::vector<std::string>& values) {
  VProperty& property = *currentProperty_;
  const auto value = [&](const char* key) { return sheet.GetValue(key, values); };
  if (ReadID(property, sheet, values)) {
    masterProperties_.SetIdentity(property, identities_.back().second);
  }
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
