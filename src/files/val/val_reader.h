#pragma once

#include "core/enums/enum_names.h"
#include "core/model/persistence/reader.h"
#include "core/model/settings/model_options.h"
#include "core/runtime/date_time.h"
#include "files/val/val_records.h"

namespace brantor {

class VCost;
class VHeadLease;
class VLoan;
class VProperty;
class VRateProfile;
class VTenure;
class VTransactionCost;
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
  void ReadDCF(const VValRecord& record, VProperty& property) const;
  void ReadSale(const VValRecord& record, VProperty& property) const;
  void ReadTransactionCosts(const VValRecord& record, VTransactionCost& costs) const;
  void ReadGrowth(const VValRecord& record, VProperty& property);
  // A profile of the property's growth profiles holding the six yearly rates at offset.
  VRateProfile& AddYearlyRates(const VValRecord& record, std::size_t offset, const char* name,
                               VProperty& property) const;
  void AddTriggeredCost(VProperty& property, const char* name, double amount,
                        TTriggerEvent event) const;
  void ReadCapProfiles(const VValRecord& propertyRecord, VProperty& property);
  void ReadTenure(const VValRecord& record, VTenure& tenure) const;
  void ReadHeadLease(const VValRecord& record, VHeadLease& headLease) const;
  void ReadHeadRent(const VValRecord& record, VHeadLease& headLease) const;
  void ReadUnits(VProperty& property);
  void ReadUnit(const VValRecord& record, VUnit& unit) const;
  void ReadBreak(const VValRecord& record, VUnit& unit) const;
  void ReadRentalProfile(const VValRecord& record, VUnit& unit) const;
  void ReadReletVoid(const VValRecord& record, VUnit& unit) const;
  void ReadAreas(const VValRecord& record, VUnit& unit) const;
  void ReadVoidCosts(const VValRecord& record, VUnit& unit, VProperty& property) const;
  void ReadCosts(VProperty& property);
  void ReadCost(const VValRecord& record, VCost& cost) const;
  void ReadLoan(const VValRecord& record, VLoan& loan) const;

  const VValRecords& records_;
  TDateTime valuationDate_ = kEmptyDate;
  // The property's "Inflation" profile, which costs that grow with inflation follow.
  VRateProfile* inflationProfile_ = nullptr;
  // Those of the model read into; a portfolio read on its own takes the defaults.
  VModelOptions options_;
};

}  // namespace brantor
