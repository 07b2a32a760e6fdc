#include "files/datasources/data_source_merge.h"

#include <vector>

#include "core/model/container/model.h"
#include "core/model/data_source/data_source.h"
#include "core/model/investment/portfolio.h"
#include "core/model/investment/property.h"
#include "core/model/units/unit.h"
#include "core/runtime/text_compare.h"

namespace brantor {

void VDataSourceMerge::MergePortfolio(VPortfolio& loaded) {
  VDataSourceRegistry& registry = source_.Registry;
  std::vector<VProperty*> newProperties;
  for (VProperty* property : loaded.Properties.Items()) {
    VProperty* match = registry.FindProperty(source_.Options.GetPropertyKey(*property));
    if (match == nullptr) {
      newProperties.push_back(property);
      continue;
    }
    MergeCategories("Property " + VDataSourceRegistry::DescribeProperty(*match), match->Categories,
                    property->Categories);
    MergeUnits(*match, *property);
  }
  for (VProperty* property : newProperties) {
    source_.ChangeLog.Add("New property found");
    if (source_.Preview) continue;
    source_.Model->Portfolio.TakeProperty(loaded, *property);
    // A later file with the same property updates it rather than adding it again.
    registry.AddProperty(*property);
  }
}

void VDataSourceMerge::MergeCategories(const std::string& prefix, VCategoryList& model,
                                       const VCategoryList& file) {
  for (int index = 0; index < model.Count(); ++index) {
    VCategory& category = model.GetCategory(index);
    const std::string value = file.GetValue(category.Name);
    if (SameText(category.Value, value)) continue;
    source_.ChangeLog.Add(prefix + " Category " + category.Name + " changed from " +
                          category.Value + " to " + value);
    if (!source_.Preview) category.Value = value;
  }
}

void VDataSourceMerge::MergeUnits(VProperty& model, VProperty& file) {
  VDataSourceRegistry& registry = source_.Registry;
  std::vector<VUnit*> newUnits;
  for (VUnit* unit : file.Units.Items()) {
    // The match may be a unit of any property of the model.
    VUnit* match = registry.FindUnit(source_.Options.GetUnitKey(*unit));
    if (match == nullptr) {
      newUnits.push_back(unit);
      continue;
    }
    UpdateUnit("Property " + VDataSourceRegistry::DescribeProperty(model) + ", Unit " +
                   VDataSourceRegistry::DescribeUnit(*match),
               *match, *unit);
  }
  for (VUnit* unit : newUnits) {
    source_.ChangeLog.Add("New Unit Added");
    if (source_.Preview) continue;
    MoveUnit(*unit, file, model);
    registry.AddUnit(*unit);
  }
}

void VDataSourceMerge::UpdateUnit(const std::string& head, VUnit& model, const VUnit& file) {
  const TDataSourceUnitFields fields = source_.Options.UnitFields;
  VChangeLog& log = source_.ChangeLog;
  const bool apply = !source_.Preview;
  if (fields.Contains(TDataSourceUnitField::CurrentRent)) {
    log.AddAmountChange(head + " Current Rent", file.CurrentRent.ToDouble(),
                        model.CurrentRent.ToDouble());
    if (apply) model.CurrentRent = file.CurrentRent;
  }
  if (fields.Contains(TDataSourceUnitField::ERV)) {
    log.AddAmountChange(head + " ERV ", file.ERV.Value, model.ERV.Value);
    if (apply) model.ERV.Value = file.ERV.Value;
  }
  if (fields.Contains(TDataSourceUnitField::NextReviewDate)) {
    log.AddDateChange(head + " Rent Review Date ", file.NextReviewDate, model.NextReviewDate);
    if (apply) model.NextReviewDate = file.NextReviewDate;
  }
}

void VDataSourceMerge::MoveUnit(VUnit& unit, VProperty& file, VProperty& model) {
  file.Units.TransferTo(&unit, model.Units);
  // The shared profiles the unit used are the file property's, which goes with the merged file:
  // the unit keeps their rates in its own, so it values as it did in the file.
  unit.CapProfileRef.UseLocalCopy();
  unit.GrowthProfileRef.UseLocalCopy();
  unit.IndexationProfileRef.UseLocalCopy();
  unit.NextLease.CapProfileID.UseLocalCopy();
  // The unit's tenure was one of the file property's, which goes with the merged file.
  if (model.Tenures.IndexOf(unit.GetTenure()) < 0) {
    unit.TenureRef.Clear();
    unit.SetDefaultTenure();
  }
}

}  // namespace brantor
