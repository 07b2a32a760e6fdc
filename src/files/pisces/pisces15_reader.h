#pragma once

#include <pugixml.hpp>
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
  void ReadJobDate(pugi::xml_node job, VProperty& property);
  void ReadTenureInterest(pugi::xml_node element, VProperty& property);
  void ReadHeadLease(pugi::xml_node element, VHeadLease& headLease);
  void ReadUnit(pugi::xml_node element, VUnit& unit, VProperty& property);
  void ReadInterest(pugi::xml_node element, VUnit& unit, VProperty& property);
  void ReadRentPayment(pugi::xml_node element, VRentReceived& rentReceived);
  void ReadOutstandingReview(pugi::xml_node element, VUnit& unit);
  void ReadBreaks(pugi::xml_node element, VUnit& unit);
  void ReadRents(pugi::xml_node element, VProperty& property, VUnit& unit);
  void ReadAreas(pugi::xml_node element, VUnit& unit);
  void ReadAdjustments(pugi::xml_node element, VProperty& property, VUnit* unit);
  // The cost's negated "ExplicitAmount".
  double ReadCost(pugi::xml_node element, VCost& cost);
  void ReadValuation(pugi::xml_node method, VProperty& property);
  void ReadYPSettings(pugi::xml_node method, VProperty& property);
  void ReadGroupCapRates(pugi::xml_node job, VProperty& property);
  void ReadUnitCapRates(pugi::xml_node element, VProperty& property);
  void ReadGrowthRates(pugi::xml_node element, VProperty& property);
  void ReadCapRates(pugi::xml_node element, VCapProfile& profile);
  void ReadDCFSettings(pugi::xml_node element, VProperty& property);
  void ReadSayValue(pugi::xml_node element, VProperty& property);

  Money ReadMoney(pugi::xml_node element, const char* name);
  void Warn(const std::string& text) const;

  const pugi::xml_document& document_;
  VProgress& progress_;
  // The model's options while the file is read: the units' rent profiles are built under them.
  VModelOptions options_;
  // Of the property being read.
  std::vector<VFloor> floors_;
  TDateTime valuationDate_ = kEmptyDate;
  std::string propertyName_;
};

}  // namespace brantor
