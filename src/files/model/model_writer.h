#pragma once

#include <pugixml.hpp>
#include <string>

#include "core/model/persistence/writer.h"

namespace brantor {

class VCustomPortfolio;
class VDataSource;
class VModel;
class VPortfolio;
class VProgress;

// Writes a model as the system's model document: Model, then DataSource, appended to the
// document element it is given. Writing changes nothing in the model except that an owner asked
// for its profile in use may point its reference at its own local profile.
class VModelWriter : public VWriter {
 public:
  // progress is stepped once per property written and polled for a cancel between them.
  VModelWriter(pugi::xml_node documentElement, VProgress& progress, std::string versionText);

  void Write(VData& data) override;
  // The whole model, except that the master portfolio lists property alone.
  void WriteProperty(VData& data, VProperty& property) override;
  std::string GetVersion() override { return versionText_; }

  // Whether a cancel stopped the last write before every property was written.
  bool Cancelled() const { return cancelled_; }

 private:
  void WriteData(VData& data, const VProperty* only);
  void WriteModel(VModel& model, const VProperty* only);
  void WritePortfolio(pugi::xml_node parent, VPortfolio& portfolio, const VProperty* only);
  void WriteProperty(pugi::xml_node parent, VProperty& property);
  static void WriteInvestmentBlock(pugi::xml_node element, VCustomPortfolio& portfolio);
  static void WriteDataSource(pugi::xml_node parent, const VDataSource& source);

  pugi::xml_node documentElement_;
  VProgress& progress_;
  std::string versionText_;
  bool cancelled_ = false;
};

}  // namespace brantor
