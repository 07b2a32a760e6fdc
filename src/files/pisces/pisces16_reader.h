#pragma once

#include <pugixml.hpp>
#include <string_view>

#include "files/pisces/pisces15_reader.h"

namespace brantor {

class VRentProducer;

// Reads PISCES documents of version 1.6.1: the 1.5 plan, with every number read leniently, the
// tenant, rent reviews and payment schedules as child elements, index-linked rents, and the
// capitalisation rates of valuation groups as indexed children.
class VPISCES16Reader : public VPISCES15Reader {
 public:
  using VPISCES15Reader::VPISCES15Reader;

 protected:
  double Float(std::string_view text) const override;
  int Int(std::string_view text) const override;
  double CapRate(std::string_view text) const override;
  void ReadOptions(pugi::xml_node container) override;
  void ReadJobDate(pugi::xml_node job, VProperty& property) override;
  void ReadTenureInterest(pugi::xml_node element, VProperty& property) override;
  void ReadUnit(pugi::xml_node element, VUnit& unit, VProperty& property) override;
  void ReadCapRates(pugi::xml_node element, VCapProfile& profile) override;
  void SetGrowthRate(pugi::xml_node rate, VUnit& unit, VProperty& property) override;
  void ReadGroupCapRates(pugi::xml_node job, VProperty& property) override;
  void SetNamedGrowthRate(pugi::xml_node rate, std::string_view name, VUnit& unit,
                          VProperty& property) const override;
  void ReadFirstCustomSay(pugi::xml_node element, VProperty& property) override;
  void SettleCostAmount(VCost& cost, std::string_view frequency, double amount,
                        double explicitAmount) const override;

 private:
  void ReadHeadLease(pugi::xml_node element, VHeadLease& headLease);
  void ReadInterest(pugi::xml_node element, VUnit& unit, VProperty& property);
  void ReadRentReviews(pugi::xml_node element, VRentProducer& producer) const;
  void ReadRentPayment(pugi::xml_node rent, VRentReceived& rentReceived) const;
  // The rent passing at the valuation date: of the payment schedules, the one that started last
  // on or before it, else the one that starts first.
  void ReadScheduledRent(pugi::xml_node rent, VRentProducer& producer);
  // The index base is the amount of the latest-starting "IndexBase" schedule.
  void ReadIndexBase(pugi::xml_node rent, VUnit& unit) const;
  void ReadExitRates(pugi::xml_node element, VCapProfile& profile) const;
};

}  // namespace brantor
