#pragma once

#include <pugixml.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/settings/model_options.h"
#include "core/runtime/date_time.h"
#include "core/runtime/money.h"
#include "files/pisces/pisces_reader.h"

namespace brantor {

class VCapProfile;
class VCategoryList;
class VCost;
class VCustomPortfolio;
class VHeadLease;
class VPortfolio;
class VProgress;
class VProperty;
class VRentReceived;
class VUnit;

// Reads PISCES documents of versions 1.4 and 1.5. Everything is read into a portfolio of its
// own and handed over only once the last property is read, so a cancelled or failed import
// leaves the model as it was. A value that cannot be read is dropped or defaulted, with a line
// in the load's messages; it never ends the import.
class VPISCES15Reader : public VPISCESReader {
 public:
  // document and progress are not owned and outlive the reader.
  VPISCES15Reader(const pugi::xml_document& document, VProgress& progress);

  void Read(VData& data) override;
  void ReadPortfolio(VPortfolio& portfolio) override;
  int GetPropertyCount() override;
  bool LeavesModelOnFailure() const override { return true; }

 protected:
  // The steps where a later version reads differently.
  virtual double Float(std::string_view text) const;
  virtual int Int(std::string_view text) const;
  virtual double CapRate(std::string_view text) const;
  // The model options the file sets, from its container of properties.
  virtual void ReadOptions(pugi::xml_node container);
  virtual void ReadJobDate(pugi::xml_node job, VProperty& property);
  virtual void ReadTenureInterest(pugi::xml_node element, VProperty& property);
  virtual void ReadUnit(pugi::xml_node element, VUnit& unit, VProperty& property);
  // The rates of a capitalisation category or of a unit's own profile.
  virtual void ReadCapRates(pugi::xml_node element, VCapProfile& profile);
  // The unit's first-year growth rate from the "GrowthRate" element.
  virtual void SetGrowthRate(pugi::xml_node rate, VUnit& unit, VProperty& property);
  // The rates of the capitalisation categories the units use.
  virtual void ReadGroupCapRates(pugi::xml_node job, VProperty& property);
  // A growth rate filed under a category that is not a unit's index, for the unit whose element
  // holds it: a profile of the property's of that name, made when it has none.
  virtual void SetNamedGrowthRate(pugi::xml_node rate, std::string_view name, VUnit& unit,
                                  VProperty& property) const;
  // The say value that producer writes in the property's first extension.
  virtual void ReadFirstCustomSay(pugi::xml_node element, VProperty& property);
  // Amount is what the file says, explicitAmount its "ExplicitAmount", both as held.
  virtual void SettleCostAmount(VCost& cost, std::string_view frequency, double amount,
                                double explicitAmount) const;

  // Shared by the versions.
  void ApplyLeaseholdBasis(int code, VHeadLease& headLease) const;
  void ReadCapCategory(pugi::xml_node element, VUnit& unit, VProperty& property) const;
  void ReadIncomeApportionment(pugi::xml_node element, VUnit& unit, VProperty& property) const;
  void ReadOverRented(pugi::xml_node overRented, VUnit& unit) const;
  void ReadProducerTenantCategories(pugi::xml_node element, VUnit& unit) const;
  // The final void, rent-free and initial void months, and the notes.
  void ReadVoids(pugi::xml_node element, VUnit& unit, const VProperty& property);
  void ReadPeriodicity(pugi::xml_node element, VRentReceived& rentReceived) const;
  void ReadBreaks(pugi::xml_node element, VUnit& unit) const;
  void ReadAreas(pugi::xml_node element, VUnit& unit);
  void ReadAdjustments(pugi::xml_node element, VProperty& property, VUnit* unit);
  Money ReadMoney(pugi::xml_node element, const char* name);
  void Warn(const std::string& text) const;
  // A capitalisation category a group of the property being read gave rates to.
  void MarkRated(const VCapProfile& profile) { ratedProfiles_.insert(&profile); }

  TDateTime valuationDate_ = kEmptyDate;
  std::string propertyName_;
  // The model's options while the file is read: the units' rent profiles are built under them.
  VModelOptions options_;

 private:
  struct VFloor {
    std::string Name;
    int Level = 0;
  };

  pugi::xml_node Container() const;
  pugi::xml_node Group() const;
  // False when the import was cancelled.
  bool ReadProperties(VPortfolio& portfolio, pugi::xml_node container);
  void ReadProperty(pugi::xml_node element, VProperty& property);
  void ReadAddress(pugi::xml_node address, VProperty& property);
  void ReadJob(pugi::xml_node element, pugi::xml_node job, VProperty& property);
  void ReadHeadLease(pugi::xml_node element, VHeadLease& headLease);
  void ReadInterest(pugi::xml_node element, VUnit& unit, VProperty& property);
  void ReadRentPayment(pugi::xml_node element, VRentReceived& rentReceived);
  void ReadOutstandingReview(pugi::xml_node element, VUnit& unit);
  void ReadRents(pugi::xml_node element, VProperty& property, VUnit& unit);
  void ReadCost(pugi::xml_node element, VCost& cost);
  void ReadValuation(pugi::xml_node method, VProperty& property);
  void ReadYPSettings(pugi::xml_node method, VProperty& property);
  void ReadPurchasersCosts(pugi::xml_node method, VProperty& property);
  void ReadUnitCapRates(pugi::xml_node element, VProperty& property);
  void ReadGrowthRates(pugi::xml_node element, VProperty& property);
  // A unit on a category no group gives rates to, or one given none, would be valued at 0.
  void WarnUnratedCategories(const VProperty& property) const;
  void ReadSayValue(pugi::xml_node element, VProperty& property);
  void ReadDCFSettings(pugi::xml_node element, VProperty& property);

  const pugi::xml_document& document_;
  VProgress& progress_;
  // Of the property being read.
  std::vector<VFloor> floors_;
  std::set<const VCapProfile*> ratedProfiles_;
};

}  // namespace brantor
