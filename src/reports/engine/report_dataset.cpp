/*
 * Finds records by a field's value by walking the dataset forward with its own First, Next and
 * Eof.
 */
#include "reports/engine/report_dataset.h"

namespace brantor {

namespace {

void SkipOthers(ReportDataset& dataset, std::string_view field, const ReportValue& value) {
  while (!dataset.Eof() && CompareValues(dataset.Field(field), value) != 0) dataset.Next();
}

}  // namespace

void ReportDataset::FirstWhere(std::string_view field, const ReportValue& value) {
  First();
  SkipOthers(*this, field, value);
}

void ReportDataset::NextWhere(std::string_view field, const ReportValue& value) {
  // Steps first, since SkipOthers would stop again at the current match.
  Next();
  SkipOthers(*this, field, value);
}

}  // namespace brantor
