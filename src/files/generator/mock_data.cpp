/*
 * Generates numbered properties and units in the model's master portfolio, then varies them with
 * categories, cap-rate profiles, rents and dates. Apart from AddProperties, the operations work on
 * the properties already there, so those must be added first; AssignCapProfiles also needs units
 * and profiles in place. All draws come from one random source, so the order of calls affects what
 * a seed produces.
 */
#include "files/generator/mock_data.h"

#include <memory>

#include "core/model/investment/property_list.h"
#include "core/runtime/text_compare.h"
#include "core/runtime/text_conversions.h"

namespace brantor {

namespace {

// Every generated unit is let alike: a forty-year lease with a review long past, let at half
// its rental value.
void LetAlike(VUnit& unit) {
  unit.Lease.StartDate = XMLTextToDate("1990-01-01");
  unit.Lease.ExpiryDate = XMLTextToDate("2029-12-31");
  unit.NextReviewDate = XMLTextToDate("2010-01-01");
  unit.CurrentRent = Money::FromDouble(100000);
  unit.ERV.Value = 200000;
}

}  // namespace

VMockData::VMockData(VModel& model, RandomSource random) : model_(model), random_(random) {}

void VMockData::AddProperties(int count) {
  for (int n = 1; n <= count; ++n) {
    VProperty& property = model_.Portfolio.Properties.AddProperty();
    property.Name = "Property " + std::to_string(n);
    property.Ref = std::to_string(n);
  }
}

void VMockData::AddUnits(int min, int max) {
  int tenant = 1;
  for (VProperty* property : model_.Portfolio.Properties.Items()) {
    // With min 2 and max 5 the draw is 0 to 2, giving 2 to 4 units.
    const int count = min + random_.Random(max - min);
    for (int j = 1; j <= count; ++j, ++tenant) {
      std::unique_ptr<VUnit> unit = property->Units.NewUnit();
      unit->Name = "Unit " + std::to_string(j);
      unit->Ref = property->Ref + "_" + std::to_string(j);
      unit->Tenant = "Tenant " + std::to_string(tenant);
      LetAlike(*unit);
      property->Units.Add(unit.release());
    }
  }
}

// A percentage of 10 gives a factor of 1.1, taking a rent of 100000 to 110000 and an ERV of 200000
// to 220000. Repeated calls compound.
void VMockData::IncreaseRents(double percentage) {
  const double factor = 1 + percentage / 100;
  for (VProperty* property : model_.Portfolio.Properties.Items()) {
    for (VUnit* unit : property->Units.Items()) {
      unit->CurrentRent = Money::FromDouble(factor * unit->CurrentRent.ToDouble());
      unit->ERV.Value = factor * unit->ERV.Value;
    }
  }
}

void VMockData::AddCategories(const std::vector<std::string>& lines) {
  std::string name;
  bool started = false;
  std::vector<std::string> values;
  const auto applyPending = [&] {
    if (!values.empty()) ApplyCategory(name, values);
    values.clear();
  };
  for (const std::string& line : lines) {
    const std::string_view text = TrimText(line);
    if (text.empty()) continue;
    if (text.front() == ':') {
      // The finished block is applied before name changes, or its values would go to the next
      // category. The last block has no following category line, so it is applied after the loop.
      applyPending();
      name = text.substr(1);
      started = true;
    } else if (!started) {
      return;
    } else {
      values.emplace_back(text);
    }
  }
  applyPending();
}

void VMockData::ApplyCategory(const std::string& name, const std::vector<std::string>& values) {
  if (values.empty()) return;
  for (VProperty* property : model_.Portfolio.Properties.Items()) {
    // The draw runs from 0 to size - 1 and is used directly as an index, which is why an empty
    // list returns earlier.
    const int drawn = random_.Random(static_cast<int>(values.size()));
    property->Categories.SetValue(name, values[static_cast<std::size_t>(drawn)]);
  }
}

void VMockData::AssignCapProfiles() {
  for (VProperty* property : model_.Portfolio.Properties.Items()) {
    const int profiles = property->CapProfiles.GetCount();
    if (profiles == 0) continue;
    for (VUnit* unit : property->Units.Items()) {
      unit->CapProfileRef.SetObject(*property->CapProfiles.GetProfile(random_.Random(profiles)));
    }
  }
}

void VMockData::SetValuationDate(TDateTime date) {
  model_.Portfolio.Date = date;
  model_.Portfolio.DCF->StartDate = date;
  for (VProperty* property : model_.Portfolio.Properties.Items()) {
    property->Date = date;
    property->DCF->StartDate = date;
    property->DCF->ExitDate = IncYear(date, 5);
  }
}

// An empty list of prototypes leaves the properties without profiles, and AssignCapProfiles then
// skips them.
void VMockData::SetCapProfiles(const std::vector<VCapProfileProto>& prototypes) {
  for (VProperty* property : model_.Portfolio.Properties.Items()) {
    property->CapProfiles.Clear();
    for (const VCapProfileProto& prototype : prototypes) {
      property->CapProfiles.Add(prototype.CreateProfile(property->CapProfiles).release());
    }
  }
}

}  // namespace brantor
