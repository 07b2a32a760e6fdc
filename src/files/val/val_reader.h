#pragma once

#include "core/model/persistence/reader.h"
#include "core/model/settings/model_options.h"
#include "core/runtime/date_time.h"
#include "files/val/val_records.h"

namespace brantor {

class VHeadLease;
class VProperty;
class VTenure;
class VUnit;

// Builds one property from the first property record of a ".val" file and the records that
// describe its parts.
class VValReader : public VReader {
 public:
  // records are not owned.
  explicit VValReader(const VValRecords& records) : records_(records) {}

  void Read(VData& data) override;
  void ReadPortfolio(VPortfolio& portfolio) override;
  int GetPropertyCount() override { return 1; }

 private:
  VProperty& ReadInto(VPortfolio& portfolio);
  void ReadProperty(const VValRecord& record, VProperty& property);
  void ReadCapProfiles(const VValRecord& propertyRecord, VProperty& property);
  void ReadTenure(const VValRecord& record, VTenure& tenure) const;
  void ReadHeadLease(const VValRecord& record, VHeadLease& headLease) const;
  void ReadHeadRent(const VValRecord& record, VHeadLease& headLease) const;
  void ReadUnits(VProperty& property);
  void ReadUnit(const VValRecord& record, VUnit& unit) const;
  void ReadBreak(const VValRecord& record, VUnit& unit) const;
  void ReadRentalProfile(const VValRecord& record, VUnit& unit) const;
  void ReadReletVoid(const VValRecord& record, VUnit& unit) const;
  void ReadLoans(VProperty& property);

  const VValRecords& records_;
  TDateTime valuationDate_ = kEmptyDate;
  // Those of the model read into; a portfolio read on its own takes the defaults.
  VModelOptions options_;
};

}  // namespace brantor
