#include "core/schedules/quarter_days_profile.h"

#include <algorithm>
#include <string>

#include "core/runtime/text_compare.h"
#include "core/runtime/text_conversions.h"
#include "core/settings/ini_file.h"

namespace brantor {

namespace {

// [QuarterDays] Count=n, then Name1=..., Days1=25/3,24/6,... for each set.
constexpr std::string_view kSection = "QuarterDays";
constexpr int kLeapYear = 2000;  // so that 29 February counts as a calendar day

std::string NameKey(int index) {
  return "Name" + std::to_string(index);
}
std::string DaysKey(int index) {
  return "Days" + std::to_string(index);
}

std::string DaysToText(const VQuarterDays& set) {
  std::string text;
  for (int i = 0; i < set.Count(); ++i) {
    if (i > 0) text += ',';
    text += std::to_string(set.QuarterDay(i).Day) + '/' + std::to_string(set.QuarterDay(i).Month);
  }
  return text;
}

// Adds each "day/month" item of text that names a calendar day (29/2 included).
void AddDaysFromText(std::string_view text, VQuarterDays& set) {
  while (!text.empty()) {
    const size_t comma = text.find(',');
    const std::string_view item = text.substr(0, comma);
    text = comma == text.npos ? std::string_view() : text.substr(comma + 1);
    const size_t slash = item.find('/');
    int day = 0;
    int month = 0;
    if (slash == item.npos || !TryTextToInt(TrimText(item.substr(0, slash)), day) ||
        !TryTextToInt(TrimText(item.substr(slash + 1)), month)) {
      continue;
    }
    if (month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(kLeapYear, month)) {
      set.Add(day, month);
    }
  }
}

}  // namespace

VQuarterDaysProfile::VQuarterDaysProfile() {
  SetDefaults();
}

void VQuarterDaysProfile::SetDefaults() {
  AddQuarterDays("English Traditional").SetEnglishTraditional();
  AddQuarterDays("English Modern").SetEnglishModern();
  AddQuarterDays("Scottish Traditional").SetScottishTraditional();
  AddQuarterDays("Scottish Modern").SetScottishModern();
  AddQuarterDays("Irish").SetIrish();
}

VQuarterDays& VQuarterDaysProfile::AddQuarterDays(std::string_view name) {
  auto set = std::make_unique<VQuarterDays>();
  set->Name = name;
  sets_.push_back(std::move(set));
  return *sets_.back();
}

void VQuarterDaysProfile::Clear() {
  sets_.clear();
}

std::vector<std::string> VQuarterDaysProfile::GetNames() const {
  std::vector<std::string> names;
  for (const auto& set : sets_) names.push_back(set->Name);
  return names;
}

std::unique_ptr<VQuarterDays> VQuarterDaysProfile::CreateQuarterDays(std::string_view name) const {
  for (const auto& set : sets_) {
    if (!SameText(set->Name, name)) continue;
    auto copy = std::make_unique<VQuarterDays>();
    copy->Name = set->Name;
    copy->Assign(*set);
    return copy;
  }
  return nullptr;
}

void VQuarterDaysProfile::Load(const IniFile& ini) {
  std::vector<std::unique_ptr<VQuarterDays>> loaded;
  // No more sets than the section has keys, whatever Count claims.
  const int count = std::min(ini.ReadInteger(kSection, "Count", 0),
                             static_cast<int>(ini.ReadSection(kSection).size()));
  for (int i = 1; i <= count; ++i) {
    auto set = std::make_unique<VQuarterDays>();
    set->Name = ini.ReadString(kSection, NameKey(i), "");
    AddDaysFromText(ini.ReadString(kSection, DaysKey(i), ""), *set);
    if (!set->Name.empty() && set->Count() > 0) loaded.push_back(std::move(set));
  }
  // A damaged section must not leave rents without any quarter days.
  if (!loaded.empty()) sets_ = std::move(loaded);
}

void VQuarterDaysProfile::Save(IniFile& ini) const {
  ini.EraseSection(kSection);
  ini.WriteInteger(kSection, "Count", Count());
  for (int i = 1; i <= Count(); ++i) {
    ini.WriteString(kSection, NameKey(i), sets_[i - 1]->Name);
    ini.WriteString(kSection, DaysKey(i), DaysToText(*sets_[i - 1]));
  }
}

}  // namespace brantor
