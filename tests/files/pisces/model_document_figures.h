#pragma once

// A model as its model document and back, and the figures the engine values a document to.
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace brantor {

class VData;

namespace pisces_test {

// data written as a model document of the current version.
std::unique_ptr<pugi::xml_document> ModelDocument(VData& data);
// A model document of the current version read into data, which is fresh.
void ReadModelDocument(const pugi::xml_document& document, VData& data);

// One figure of a valued model: "Kestrel Parade gross" and its value; NaN where the engine could
// not work it out.
struct VModelFigure {
  std::string Label;
  double Value = 0;
};

// Every property's gross and net value, equivalent yield and DCF NPV, and then, unless
// propertiesOnly, the same of the portfolio, each as the engine works it out now.
std::vector<VModelFigure> ValueModel(VData& data, bool propertiesOnly = false);
// The figures of the model document read afresh.
std::vector<VModelFigure> ValueModelDocument(const pugi::xml_document& document,
                                             bool propertiesOnly = false);

// The first figure of after that differs from before's by more than a hundredth (a millionth
// of a percentage point for a yield), or that only one could work out; nullptr when none does.
// after may hold the properties' figures only, which are compared with before's.
const VModelFigure* FirstMovedFigure(const std::vector<VModelFigure>& before,
                                     const std::vector<VModelFigure>& after);

}  // namespace pisces_test
}  // namespace brantor
