#pragma once

#include <string>
#include <vector>

#include "core/runtime/date_time.h"
#include "files/pisces/pisces_writer.h"

namespace brantor {

class VAreaSchedule;
class VCapProfile;
class VCost;
class VHeadLease;
class VRentReceived;
class VUnit;
class VValuation;
class VValueCosts;
struct VValuationSettings;

// Writes a model as a PISCES 1.5 document: each property with its address, floors, categories,
// transactions, tenures, units and costs, and the figures of its valuation and cash flow.
class VPISCES15Writer : public VPISCESWriterBase {
 public:
  using VPISCESWriterBase::VPISCESWriterBase;

  bool Write(VData& data) override;
  std::vector<std::string> GetHeaderLines() const override;
  std::string GetVersion() const override;
  void NotePropertyLosses(VProperty& property, std::vector<std::string>& lost) const override;
  void NoteUnitLosses(const VUnit& unit, std::vector<std::string>& lost) const override;
  void NoteHeadLeaseLosses(const VHeadLease& headLease,
                           std::vector<std::string>& lost) const override;

 private:
  void WriteProperty(pugi::xml_node element, VProperty& property);
  // One "Floor" per floor name the property's areas use, sorted ignoring case; the index of a
  // name in floors_ is the "Level" written.
  void WriteFloors(pugi::xml_node element, const VProperty& property);
  void WriteJob(pugi::xml_node job, VProperty& property);
  void WriteTenureInterests(pugi::xml_node job, VProperty& property);
  void WriteHeadLease(pugi::xml_node element, const VHeadLease& headLease);
  // The one percentage the version holds: the share of the rents taken as and when, else the
  // gearing.
  static double HeadRentPercentage(const VHeadLease& headLease);
  void WriteUnit(pugi::xml_node element, VUnit& unit, int position, VProperty& property);
  void WriteInterest(pugi::xml_node interest, const VUnit& unit);
  // Every real break, on the date it falls on.
  void WriteBreaks(pugi::xml_node interest, const VUnit& unit);
  // The amounts of a profile the user keeps by hand, and a review still outstanding.
  void WriteRents(pugi::xml_node interest, const VUnit& unit);
  void WriteRentPayment(pugi::xml_node parent, const VRentReceived& rentReceived);
  void WriteAreas(pugi::xml_node element, const VAreaSchedule& areas);
  // The property's shared capitalisation rates, with every over-rented rate, then its
  // valuation's yields, values and running yields, its own years' purchase settings and its
  // purchaser's costs.
  void WriteCapitalValuation(pugi::xml_node job, VProperty& property);
  void WriteValuationFigures(pugi::xml_node method, const VValuation& valuation);
  void WriteYearsPurchase(pugi::xml_node method, const VValuationSettings& settings);
  void WritePurchasersCosts(pugi::xml_node method, const VValueCosts& costs);
  // The analysis period, the rates, and the exit rates of each shared profile.
  void WriteDCF(pugi::xml_node job, VProperty& property);
  // The rates and the method of profile, after whatever says whose rates they are.
  void WriteCapRates(pugi::xml_node rates, const VCapProfile& profile);
  // The unit's own capitalisation rates, or a bare CapRates when it shares a property's profile.
  void WriteUnitCapitalValuation(pugi::xml_node job, VUnit& unit, int position);
  void WriteUnitDCF(pugi::xml_node job, VUnit& unit, int position);
  // The capital costs, then the income costs, of the unit, or of the whole property when unit
  // is null; amounts leave with the opposite sign.
  void WriteAdjustments(pugi::xml_node parent, VProperty& property, const VUnit* unit);
  void WriteAdjustment(pugi::xml_node element, const VCost& cost);

  std::vector<std::string> floors_;  // of the property being written
  TDateTime valuationDate_ = 0;      // of the property being written
};

}  // namespace brantor
