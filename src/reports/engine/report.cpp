/*
 * Ties a template to the data it is filled from and keeps the pages made of them. Datasets,
 * variables and pictures sit in lists searched by name ignoring case, which the preparer queries
 * while it evaluates expressions and lays out objects. A caller loads a template and registers its
 * data before Prepare, which hands the work to a ReportPreparer and turns a cancelled run into an
 * empty document.
 */
#include "reports/engine/report.h"

#include <algorithm>
#include <filesystem>

#include "core/runtime/error.h"
#include "core/runtime/regular_file.h"
#include "core/runtime/text_compare.h"
#include "reports/engine/report_preparer.h"
#include "reports/template/template_reader.h"

namespace brantor {

namespace {

template <typename List>
auto FindNamed(List& list, std::string_view name) {
  return std::find_if(list.begin(), list.end(),
                      [&](const auto& entry) { return SameText(entry.first, name); });
}

template <typename Value>
const Value* FindNamedValue(const std::vector<std::pair<std::string, Value>>& list,
                            std::string_view name) {
  const auto found = FindNamed(list, name);
  return found == list.end() ? nullptr : &found->second;
}

// Setting a name again replaces its value in place, so a list holds one entry per name; the entry
// keeps the spelling it was first given.
template <typename Value>
void SetNamed(std::vector<std::pair<std::string, Value>>& list, std::string name, Value value) {
  const auto found = FindNamed(list, name);
  if (found != list.end()) {
    found->second = std::move(value);
  } else {
    list.emplace_back(std::move(name), std::move(value));
  }
}

}  // namespace

bool Report::LoadFromFile(const std::string& fileName) {
  template_ = {};
  // Set before the file is read, so it changes even when the file is missing.
  templateFolder_ = std::filesystem::path(fileName).parent_path().string();
  const VFileBytes file = ReadRegularFile(fileName);
  if (!file.Exists) return false;
  if (!file.Error.empty()) RaiseError("Error reading " + fileName + ": " + file.Error);
  LoadFromText(file.Bytes, fileName);
  return true;
}

void Report::LoadFromText(std::string_view xml, const std::string& sourceName) {
  // Emptied first, so that a reader that raises leaves an empty template and not the previous one.
  template_ = {};
  template_ = ReadReportTemplate(xml, sourceName);
}

void Report::AddDataset(std::string name, ReportDataset& dataset) {
  SetNamed(datasets_, std::move(name), &dataset);
}

ReportDataset* Report::FindDataset(std::string_view name) const {
  ReportDataset* const* found = FindNamedValue(datasets_, name);
  return found == nullptr ? nullptr : *found;
}

void Report::SetVariable(std::string name, ReportValue value) {
  SetNamed(variables_, std::move(name), std::move(value));
}

void Report::SetGlobalVariable(std::string name, ReportValue value) {
  SetNamed(globals_, std::move(name), std::move(value));
}

bool Report::FindVariable(std::string_view name, ReportValue& value) const {
  for (const Named<ReportValue>* list : {&variables_, &globals_}) {
    if (const ReportValue* found = FindNamedValue(*list, name)) {
      value = *found;
      return true;
    }
  }
  // Reached when neither list has the name; without a callback the variable is unknown.
  return onGetValue && onGetValue(name, value);
}

void Report::SetPicture(std::string objectName, QImage picture) {
  SetNamed(pictures_, std::move(objectName), std::move(picture));
}

const QImage* Report::FindPicture(std::string_view objectName) const {
  return FindNamedValue(pictures_, objectName);
}

void Report::SetDrawing(std::string objectName, QPicture drawing) {
  drawings_.insert_or_assign(std::move(objectName), std::move(drawing));
}

const QPicture* Report::FindDrawing(std::string_view objectName) const {
  const auto found = drawings_.find(objectName);
  return found != drawings_.end() ? &found->second : nullptr;
}

void Report::Prepare(Preparation preparation) {
  // After a cancelled run, appending or continuing does nothing until a Clear run resets the flag.
  if (preparation != Preparation::Clear && prepared_.cancelled) return;
  if (preparation == Preparation::Clear) prepared_.Clear();
  try {
    ReportPreparer(*this, prepared_).Run(preparation == Preparation::Continue);
  } catch (const ReportPreparer::Cancelled&) {
    // Clear also resets the flag, so it has to run before the flag is set. Pages of earlier runs
    // are dropped too.
    prepared_.Clear();
    prepared_.cancelled = true;
  }
}

}  // namespace brantor
