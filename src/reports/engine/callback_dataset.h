#pragma once

#include <functional>

#include "reports/engine/report_dataset.h"

namespace brantor {

// A forward-only dataset whose records the caller answers: the record count, and each field of
// the record at a position counted from 0.
class CallbackDataset : public ReportDataset {
 public:
  using FieldCallback = std::function<ReportValue(std::size_t record, std::string_view field)>;

  CallbackDataset(std::function<std::size_t()> recordCount, FieldCallback field)
      : recordCount_(std::move(recordCount)), field_(std::move(field)) {}

  void First() override { record_ = 0; }
  void Next() override { ++record_; }
  bool Eof() const override { return record_ >= recordCount_(); }
  ReportValue Field(std::string_view name) const override { return field_(record_, name); }

 private:
  std::function<std::size_t()> recordCount_;
  FieldCallback field_;
  std::size_t record_ = 0;
};

}  // namespace brantor
