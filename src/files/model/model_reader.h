#pragma once

#include <pugixml.hpp>

#include "core/model/persistence/reader.h"

namespace brantor {

class VCustomPortfolio;
class VModel;
class VModelReadContext;
class VPortfolio;
class VProgress;
class VProperty;
class VDataSource;
class SortedTextList;

// Reads a model document of any version from the oldest to the current one back into a model,
// or appends its properties to a portfolio. A reference read from the document always lands on
// the object this read made for it, even when the document's identities are live already (the
// same file read twice): those objects keep new identities and the references follow them.
class VModelReader : public VReader {
 public:
  // progress is stepped once per property read and polled for a cancel between them. A merge
  // adds the names of its cost groups to costGroups, the merged model's list, when given.
  VModelReader(pugi::xml_node documentElement, int version, VProgress& progress,
               SortedTextList* costGroups = nullptr);

  void Read(VData& data) override;
  // The document's properties, with the portfolio-level profiles they use that portfolio does
  // not hold yet, so that no merged unit is left with a profile of another model; appended
  // only once every property was read.
  void ReadPortfolio(VPortfolio& portfolio) override;
  int GetPropertyCount() override;
  bool LeavesPortfolioOnFailure() const override { return true; }

 private:
  void ReadModel(pugi::xml_node element, VModel& model, VModelReadContext& context);
  void ReadPortfolioElement(pugi::xml_node element, VPortfolio& portfolio,
                            VModelReadContext& context);
  static void ReadProfiles(pugi::xml_node element, VPortfolio& portfolio,
                           VModelReadContext& context);
  // False when progress was cancelled before every property was read.
  bool ReadProperties(pugi::xml_node element, VPortfolio& portfolio, VModelReadContext& context);
  static void ReadInvestmentBlock(pugi::xml_node element, VCustomPortfolio& portfolio,
                                  VModelReadContext& context);
  static void ReadProperty(pugi::xml_node element, VProperty& property, VModelReadContext& context);
  static void ReadDataSource(pugi::xml_node element, VDataSource& source);
  pugi::xml_node PortfolioElement() const;

  pugi::xml_node documentElement_;
  int version_;
  VProgress& progress_;
  SortedTextList* costGroups_;
};

}  // namespace brantor
