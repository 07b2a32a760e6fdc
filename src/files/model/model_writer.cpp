/*
 * Builds the XML tree of a whole model under a document element handed in from outside. Both
 * public entry points run through one private routine, which clears the cancel flag and passes an
 * optional single property down to the loop over the master portfolio. That loop is where
 * properties are filtered, progress is stepped and a cancel is noticed; the rest is written
 * regardless. Elements are appended in the order of the calls and existing ones are left in place,
 * so a second write into the same document element adds a second set beside the first.
 */
#include "files/model/model_writer.h"

#include "core/model/container/data.h"
#include "core/model/investment/investment_results.h"
#include "core/runtime/progress.h"
#include "core/xml/xml_helpers.h"
#include "files/model/element_writers.h"
#include "files/model/model_attributes.h"
#include "files/model/model_vocabulary.h"

namespace brantor {

namespace names = model_names;

// Progress is kept by reference and must outlive the writer. The version text is only handed back
// by GetVersion; none of the methods here puts it into the document.
VModelWriter::VModelWriter(pugi::xml_node documentElement, VProgress& progress,
                           std::string versionText)
    : documentElement_(documentElement),
      progress_(progress),
      versionText_(std::move(versionText)) {}

// A null filter stands for every property of the master portfolio.
void VModelWriter::Write(VData& data) {
  WriteData(data, nullptr);
}

// The property is matched by address, not by identity or name, so it has to be the very object
// held in data's master portfolio. A copy would match nothing and give a portfolio without
// properties.
void VModelWriter::WriteProperty(VData& data, VProperty& property) {
  WriteData(data, &property);
}

// The flag is cleared first so that a writer used again does not report an earlier cancel. The
// data source is written even after a cancel, so a DataSource element is no sign that the write
// was complete; callers ask Cancelled() instead.
void VModelWriter::WriteData(VData& data, const VProperty* only) {
  cancelled_ = false;
  WriteModel(data.Model, only);
  WriteDataSource(documentElement_, data.Source);
}

// Only the master portfolio receives the filter. The options and the virtual portfolios are
// written in full whether one property or all were asked for, and also when the property loop was
// cancelled, since WritePortfolio returns normally then.
void VModelWriter::WriteModel(VModel& model, const VProperty* only) {
  pugi::xml_node element = documentElement_.append_child(names::Model);
  AddText(element, names::TemplateFileName, model.TemplateFileName);

  const VModelOptions& options = model.Options;
  pugi::xml_node optionsElement = element.append_child(names::Options);
  AddBool(optionsElement, names::ApportionRentStartExit, options.ApportionRentStartExit);
  AddBool(optionsElement, names::ApportionRentReviews, options.ApportionRentReviews);
  AddEnum(optionsElement, names::ApportionRentMethod, options.ApportionRentMethod);
  // The columns and the unit sort are stored as their plain numbers, unlike the neighbours that go
  // through AddEnum. Those numbers are therefore part of the file format, and renumbering the
  // values would change what saved documents mean.
  AddInteger(optionsElement, names::Column1, static_cast<int>(options.Column1));
  AddInteger(optionsElement, names::Column2, static_cast<int>(options.Column2));
  AddInteger(optionsElement, names::UnitSort, static_cast<int>(options.UnitSort));
  AddEnum(optionsElement, names::ConsolidatePurchase, options.ConsolidatePurchase);
  AddEnum(optionsElement, names::ConsolidateSale, options.ConsolidateSale);
  AddEnum(optionsElement, names::ApportionMethod, options.ApportionMethod);
  AddBool(optionsElement, names::YPPerp, options.YPPerp);
  AddInteger(optionsElement, names::YPPerpThreshold, options.YPPerpThreshold);
  pugi::xml_node report = optionsElement.append_child(names::ReportOptions);
  AddBool(report, names::ValuationHeadRentDetail, options.ReportOptions.ValuationHeadRentDetail);
  AddBool(report, names::ValuationCostDetail, options.ReportOptions.ValuationCostDetail);

  const VExcelOptions& excel = model.ExcelOptions;
  pugi::xml_node excelElement = element.append_child(names::ExcelOptions);
  AddText(excelElement, names::FileName, excel.FileName);
  AddDate(excelElement, names::StartDate, excel.StartDate);
  AddDate(excelElement, names::ExitDate, excel.ExitDate);
  AddInteger(excelElement, names::Interval, excel.Interval);
  AddBool(excelElement, names::Projections, excel.Projections);
  AddBool(excelElement, names::SelectedProperty, excel.SelectedProperty);

  WritePortfolio(element, model.Portfolio, only);
  // A virtual portfolio is stored as its criteria rows and its investment block. Its properties
  // are not listed, and neither an ID nor profiles are written for it.
  for (VVirtualPortfolio* portfolio : model.VirtualPortfolios.Items()) {
    pugi::xml_node virtualElement = element.append_child(names::VirtualPortfolio);
    pugi::xml_node criteria = virtualElement.append_child(names::Criteria);
    for (int i = 0; i < portfolio->Criteria.GetCount(); ++i) {
      const VCriteriaRow& row = portfolio->Criteria.GetRow(i);
      pugi::xml_node rowElement = criteria.append_child(names::Row);
      AddText(rowElement, names::FieldName, row.FieldName);
      AddText(rowElement, names::Operation, row.Operation);
      AddText(rowElement, names::Expr, row.Expr);
    }
    WriteInvestmentBlock(virtualElement, *portfolio);
  }
}

// The portfolio's own settings and profiles go ahead of its properties, so they are complete in
// the tree even when a cancel cuts the property loop short.
void VModelWriter::WritePortfolio(pugi::xml_node parent, VPortfolio& portfolio,
                                  const VProperty* only) {
  pugi::xml_node element = parent.append_child(names::Portfolio);
  // The master portfolio never came from a PISCES file, so only its ID is written.
  SetNodeText(element.append_child(names::ID), GUIDToText(portfolio.GetID()));
  WriteInvestmentBlock(element, portfolio);
  WriteValuationSettings(element, portfolio.ValuationSettings);
  for (const VCapProfile* profile : portfolio.CapProfiles.Items()) {
    WriteCapProfile(element, names::CapProfile, *profile);
  }
  for (const VRateProfile* profile : portfolio.GrowthProfiles.Items()) {
    WriteRateProfile(element, names::GrowthProfile, *profile);
  }
  for (const VRateProfile* profile : portfolio.IndexationProfiles.Items()) {
    WriteRateProfile(element, names::IndexationProfile, *profile);
  }
  for (VProperty* property : portfolio.GetProperties().Items()) {
    // Skipped properties show no message and take no step, so a write of one property steps
    // progress once, however many the portfolio holds.
    if (only != nullptr && property != only) continue;
    progress_.SetMessage("Saving " + property->Name + "...");
    WriteProperty(element, *property);
    progress_.Step();
    // Polled after the property is finished, so a cancel leaves whole Property elements behind,
    // without a half-written one at the end.
    if (progress_.Cancelled()) {
      cancelled_ = true;
      return;
    }
  }
}

// Shared by the master and the virtual portfolios. WriteProperty writes its similar fields by
// itself, so a field added here does not reach properties.
void VModelWriter::WriteInvestmentBlock(pugi::xml_node element, VCustomPortfolio& portfolio) {
  AddText(element, names::Name, portfolio.Name);
  AddText(element, names::Fund, portfolio.Fund);
  AddDate(element, names::Date, portfolio.Date);
  AddText(element, names::CurrencyCode, portfolio.CurrencyCode);
  AddText(element, names::ExchangeRates, portfolio.ExchangeRates);
  AddEnum(element, names::Dimensions, portfolio.Dimensions);
  AddBool(element, names::VATElected, portfolio.VATElected);
  AddDecimal(element, names::VATRate, portfolio.VATRate);
  AddDecimal(element, names::SingleYield, portfolio.SingleYield.Value);
  AddBool(element, names::UseSingleYield, portfolio.UseSingleYield);
  WriteTransaction(element, names::Purchase, portfolio.Purchase);
  WriteTransaction(element, names::Sale, portfolio.Sale);
  // The aggregate flags are children of the portfolio's level, beside Purchase and Sale and not
  // part of the WriteTransaction calls. Properties write no such flags.
  AddBool(element, names::AggregatePurchase, portfolio.Purchase.Aggregate);
  AddBool(element, names::AggregateSale, portfolio.Sale.Aggregate);
  // The valuation is passed as a pointer, null when the portfolio holds none, while the DCF
  // settings are dereferenced and must exist.
  WriteValuation(element, portfolio.Valuation.get());
  WriteDCF(element, *portfolio.DCF);
  WriteFinance(element, portfolio.Finance);
  portfolio.LocalExchangeRates.WriteToXML(element.append_child(names::LocalExchangeRates));
  for (VPortfolioCost* cost : portfolio.Costs.Items()) WritePortfolioCost(element, *cost);
}

// Unlike the master portfolio, a property writes its identity through WriteIdentity. Its profiles
// use the same element names as the portfolio's, so only the enclosing element tells whose they
// are.
void VModelWriter::WriteProperty(pugi::xml_node parent, VProperty& property) {
  pugi::xml_node element = parent.append_child(names::Property);
  WriteIdentity(element, property);
  AddText(element, names::Name, property.Name);
  AddText(element, names::Ref, property.Ref);
  AddDate(element, names::Date, property.Date);
  AddBool(element, names::Include, property.Include);
  AddText(element, names::CurrencyCode, property.CurrencyCode);
  AddEnum(element, names::Dimensions, property.Dimensions);
  AddDecimal(element, names::EquityShare, property.EquityShare);
  AddDecimal(element, names::SingleYield, property.SingleYield.Value);
  AddBool(element, names::UseSingleYield, property.UseSingleYield);
  AddBool(element, names::VATElected, property.VATElected);
  AddDecimal(element, names::VATRate, property.VATRate);
  pugi::xml_node address = element.append_child(names::Address);
  AddText(address, names::Street, property.Address.Street);
  AddText(address, names::Town, property.Address.Town);
  AddText(address, names::County, property.Address.County);
  AddText(address, names::PostCode, property.Address.PostCode);
  AddText(address, names::Country, property.Address.Country);
  WriteNotes(element, property.Notes);
  WriteTransaction(element, names::Purchase, property.Purchase);
  WriteTransaction(element, names::Sale, property.Sale);
  WriteValuationSettings(element, property.ValuationSettings);
  WriteValuation(element, property.Valuation.get());
  WriteDCF(element, *property.DCF);
  WriteFinance(element, property.Finance);
  WriteGlobalAssumptions(element, property.GlobalAssumptions);
  WriteCategories(element, property.Categories);
  for (const VCapProfile* profile : property.CapProfiles.Items()) {
    WriteCapProfile(element, names::CapProfile, *profile);
  }
  for (const VRateProfile* profile : property.GrowthProfiles.Items()) {
    WriteRateProfile(element, names::GrowthProfile, *profile);
  }
  for (const VRateProfile* profile : property.IndexationProfiles.Items()) {
    WriteRateProfile(element, names::IndexationProfile, *profile);
  }
  // Units go before costs, so a unit that a cost refers to already stands earlier in the same
  // property.
  for (VUnit* unit : property.Units.Items()) WriteUnit(element, *unit);
  for (VCost* cost : property.Costs.Items()) WritePropertyCost(element, *cost);
  for (const VTenure* tenure : property.Tenures.Items()) WriteTenure(element, *tenure);
}

void VModelWriter::WriteDataSource(pugi::xml_node parent, const VDataSource& source) {
  pugi::xml_node element = parent.append_child(names::DataSource);
  for (const auto& file : source.Files) {
    pugi::xml_node fileElement = element.append_child(names::DataFile);
    AddText(fileElement, names::FileName, file->FileName);
    AddText(fileElement, names::Password, file->Password);
  }
  const VDataSourceOptions& options = source.Options;
  pugi::xml_node optionsElement = element.append_child(names::Options);
  // Here the vocabulary's element names serve as values: a key of Name is written as names::Name,
  // and any other key as names::Ref.
  const auto keyText = [](TDataSourceKey key) {
    return key == TDataSourceKey::Name ? names::Name : names::Ref;
  };
  AddText(optionsElement, names::PropertyRef, keyText(options.PropertyRef));
  AddText(optionsElement, names::UnitRef, keyText(options.UnitRef));
  // These members are spelled "TRUE", unlike the other flag sets' "True".
  pugi::xml_node fields = optionsElement.append_child(names::UnitFields);
  // Only the fields in the set are written. With ERV alone chosen, UnitFields holds one entry for
  // it, and the absence of the others means they are off.
  const auto addField = [&](const char* name, TDataSourceUnitField field) {
    if (options.UnitFields.Contains(field)) AddBool(fields, name, true);
  };
  addField(names::CurrentRent, TDataSourceUnitField::CurrentRent);
  addField(names::ERV, TDataSourceUnitField::ERV);
  addField(names::NextReviewDate, TDataSourceUnitField::NextReviewDate);
}

}  // namespace brantor
