#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/runtime/date_time.h"
#include "files/pisces/pisces_writer.h"

namespace brantor {

class VAreaSchedule;
class VCapProfile;
class VRentProducer;
class VRentReceived;
class VTenure;
class VUnit;

// Writes a model as a PISCES 1.6.1 document: each property with its sale, address and a Job
// holding its valuation, DCF, whole-property costs, units and tenure interests. Of this system's
// extensions only those the version's readers take; no header lines.
class VPISCES16Writer : public VPISCESWriterBase {
 public:
  using VPISCESWriterBase::VPISCESWriterBase;

  bool Write(VData& data) override;
  std::string GetVersion() const override;
  void NotePropertyLosses(VProperty& property, std::vector<std::string>& lost) const override;
  void NoteUnitLosses(const VUnit& unit, std::vector<std::string>& lost) const override;
  void NoteHeadLeaseLosses(const VHeadLease& headLease,
                           std::vector<std::string>& lost) const override;
  void NoteModelLosses(std::vector<std::string>& lost) const override;
  bool WritesCost(const VCost& cost) const override;

 private:
  static void NoteUpwardOnly(const VRentProducer& producer, std::vector<std::string>& lost);
  void WriteProperty(pugi::xml_node element, VProperty& property);
  void WriteSale(pugi::xml_node sale, const VProperty& property);
  void WriteJob(pugi::xml_node job, VProperty& property);
  // The valuation groups of the property: its shared profiles by their names, then each unit's
  // own profile under a name of its own, as only a group carries a method in this version.
  void NameGroups(const VProperty& property);
  void WriteCapitalValuation(pugi::xml_node method, VProperty& property);
  void WriteValuationGroup(pugi::xml_node group, const std::string& name,
                           const VCapProfile& profile);
  // Two "CapRates" children of element, indexed 1 and 2.
  void WriteIndexedRates(pugi::xml_node element, double rate1, double rate2);
  void WriteDCF(pugi::xml_node method, VProperty& property);
  // The costs of the unit, or of the whole property without one, that WritesCost: capital
  // ones, then income ones.
  void WriteAdjustments(pugi::xml_node parent, VProperty& property, const VUnit* unit);

  // Units and tenure interests.
  // The unit at position (from 0) of property.
  void WriteUnit(pugi::xml_node element, VUnit& unit, int position, VProperty& property);
  void WriteUnitDCF(pugi::xml_node job, VUnit& unit, const std::string& index);
  void WriteAreas(pugi::xml_node element, const VAreaSchedule& areas);
  void WriteInterest(pugi::xml_node interest, VUnit& unit);
  void WriteRent(pugi::xml_node rent, const VRentProducer& producer);
  // The payment day in the valuation date's year as QuarterOneDate, in "Qtr1Date" where the
  // readers take it and for a monthly pattern also in "Qtr2Date".
  void WritePaymentDates(pugi::xml_node rent, const VRentReceived& rentReceived);
  void WriteBreak(pugi::xml_node interest, const VUnit& unit);
  // The tenure at position (from 0) of its property.
  void WriteTenureInterest(pugi::xml_node element, const VTenure& tenure, int position);

  TDateTime valuationDate_ = kEmptyDate;  // of the property being written
  // Of the property being written: each group's name and profile, and the group of each unit
  // valued on its own profile.
  std::vector<std::pair<std::string, const VCapProfile*>> groups_;
  std::map<const VUnit*, std::string> ownGroups_;
};

}  // namespace brantor
