#pragma once

#include <functional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "core/enums/enum_names.h"
#include "core/runtime/date_time.h"
#include "files/pisces/pisces_checksum.h"
#include "files/pisces/pisces_losses.h"

namespace brantor {

struct VBreak;
class VCapProfile;
class VCategoryList;
class VCost;
class VData;
class VModel;
class VHeadLease;
class VPISCESFigures;
class VPISCESIdentities;
class VPortfolioCost;
class VProgress;
class VProperty;
class VRateProfile;
class VRecurrence;
class VRentReceived;
struct VRentalRow;
class VUnit;
struct VValuationSettings;

// What the saver needs of a PISCES writer of one version.
class VPISCESWriter {
 public:
  virtual ~VPISCESWriter() = default;
  // Fills the document's root from the data's model; false when the progress was cancelled.
  virtual bool Write(VData& data) = 0;
  // Lines that go between the XML declaration and the root element.
  virtual std::vector<std::string> GetHeaderLines() const { return {}; }
  virtual std::string GetVersion() const = 0;
  // What the document could not carry that would change a figure, a line for each property or
  // unit; empty when it carries everything.
  virtual std::vector<std::string> GetLosses() const { return {}; }
};

// The steps the writers of both versions share. Nothing passed in is owned.
class VPISCESWriterBase : public VPISCESWriter {
 public:
  VPISCESWriterBase(pugi::xml_document& document, VProgress& progress, VPISCESFigures& figures,
                    VPISCESIdentities& identities)
      : Document(document), Progress(progress), Figures(figures), Identities(identities) {}

  // The element that holds the properties: the root, or for two properties or more a "Group"
  // under it (WriteGroup).
  pugi::xml_node WriteContainer();
  // A "Property" under container for each property of the master portfolio, filled by write
  // under the progress; false once the progress is cancelled, else the checksum closes the root.
  bool WriteProperties(pugi::xml_node container,
                       const std::function<void(pugi::xml_node, VProperty&)>& write);
  std::vector<std::string> GetLosses() const override { return Losses.Lines(); }
  // What the version cannot carry of the master portfolio and of property with its units, added
  // to Losses.
  void NotePortfolioLosses();
  void NoteLosses(VProperty& property);
  // What of a property, unit or head lease only some versions carry, added to lost.
  virtual void NotePropertyLosses(VProperty& property, std::vector<std::string>& lost) const;
  virtual void NoteUnitLosses(const VUnit& unit, std::vector<std::string>& lost) const;
  // Whether the version writes the cost at all.
  virtual bool WritesCost(const VCost& cost) const;
  // The rows of a profile kept by hand that the unit's automatic profile does not give alike
  // (date, event and basis), which a reader can only make again from what is written of them.
  std::vector<const VRentalRow*> RowsKeptByHand(const VUnit& unit) const;
  virtual void NoteHeadLeaseLosses(const VHeadLease& headLease,
                                   std::vector<std::string>& lost) const;
  // What of the model as a whole only some versions carry, added to lost.
  virtual void NoteModelLosses(std::vector<std::string>& lost) const;
  void WriteID(pugi::xml_node node);
  // The master portfolio's name, and its recurring costs under one "OtherAsset".
  void WriteGroup(pugi::xml_node group, VModel& model);
  // Only a recurring cost is written; amounts leave with the opposite sign.
  void WritePortfolioCost(pugi::xml_node parent, VPortfolioCost& cost);
  void WriteAddress(pugi::xml_node address, const VProperty& property);
  void WriteCategories(pugi::xml_node node, const VCategoryList& categories);
  // A "Purchase" child of element with the property's purchase date and prices.
  void WritePurchase(pugi::xml_node element, const VProperty& property);
  // How the head rent is set and its minimum, as attributes of element.
  static void WriteLeaseholdBasis(pugi::xml_node element, const VHeadLease& headLease);
  // A "SinkingFund" child of method for a dual-rate years' purchase; none without one.
  void WriteSinkingFund(pugi::xml_node method, const VValuationSettings& settings);
  // The unit's tenure as an "IncomeApportionment" child of element, when it has one.
  void WriteIncomeApportionment(pugi::xml_node element, VUnit& unit, const VProperty& property);
  void WriteOverRented(pugi::xml_node element, const VUnit& unit);
  // A "GrowthProfile" child of dcf under category, with the profile's first yearly rate.
  void WriteGrowthProfile(pugi::xml_node dcf, const VRateProfile& profile,
                          const std::string& category);
  // The capitalisation profiles the property's units share, each once: the property's own, then
  // any other owner's (a portfolio's) a unit uses, which a reader finds only as the property's.
  static std::vector<const VCapProfile*> SharedCapProfiles(const VProperty& property);
  // The portfolio's valuation date as this system's extension in group, read by both versions.
  void WritePortfolioDate(pugi::xml_node group);
  // This system's extension saying a property or unit is left out of its owner's figures; none
  // for one that counts, so that other readers meet nothing new.
  static void WriteExclusion(pugi::xml_node element, bool include);
  // "EndVoidPeriod" (the void the unit is valued with, its property's where that applies) and
  // "RentStartDate" of the unit's interest.
  static void WriteVoids(pugi::xml_node interest, const VUnit& unit);
  // Brings the property's valuation and cash flow up to date; a failure is told to the user
  // and the property is written with what it holds.
  void UpdateFigures(VProperty& property);

  // The cash flow's term from start to exit as AnalysisPeriodText. An exit before the start,
  // which no period reaches, is told to the user and written as an exit on the start.
  std::string AnalysisPeriod(const VProperty& property, TDateTime start, TDateTime exit) const;

  // "Days/Months/Years" with no negative part, so that the valuation date moved on by the years,
  // then the months, then the days reaches the exit date.
  static std::string AnalysisPeriodText(TDateTime valuationDate, TDateTime exitDate);
  // "Amount" and "ExplicitAmount" of a property's cost, with the opposite sign.
  static void WriteCostAmounts(pugi::xml_node element, const VCost& cost);
  static std::string GetFrequencyCode(const VRecurrence& recurrence);
  // The date an adjustment starts on: a recurring income cost's recurrence start, else the
  // cost's own date, from which a capital cost is valued.
  static TDateTime AdjustmentStartDate(const VCost& cost);
  // "Periodicity" of a rent payment; weekly rents other than every 1, 2 or 4 weeks have none.
  static const char* PeriodicityCode(const VRentReceived& rentReceived);
  // The valuation date moved to the pattern's payment day (monthly) or payment day and month
  // (quarterly), the day kept within the month; other patterns pay from the valuation date.
  static TDateTime QuarterOneDate(const VRentReceived& rentReceived, TDateTime valuationDate);
  // A break with a date or a number of years; the empty slots of a schedule are none.
  static bool IsRealBreak(const VBreak& brk);
  // A break counted in years from a lease start the unit does not have falls on no known date.
  static bool HasKnownDate(const VBreak& brk, TDateTime leaseStart);
  // "WhoseOption": 1 the tenant's, 2 the landlord's, 3 both's, 0 neither named.
  static std::string WhoseOptionCode(const VBreak& brk);
  static std::string GetBasisCode(TCostBasis basis);

  pugi::xml_document& Document;
  VProgress& Progress;
  VPISCESFigures& Figures;
  VPISCESIdentities& Identities;
  VPISCESChecksum Checksum;
  VPISCESLosses Losses;
  VModel* Model = nullptr;  // of the data being written
};

}  // namespace brantor
