/*
 * Goes over the cells twice: the first pass gathers the shared texts by their si index and asks
 * goes about the cells holding them, the second rewrites the cells that have an index but no text.
 * Nothing changes until the gathering is done, so the cells may come in either order.
 */
#include "sheets/xlsx/shared_formulas.h"

#include <map>
#include <string>
#include <string_view>

#include "sheets/model/shifted_formula.h"
#include "sheets/xlsx/cell_elements.h"

namespace brantor {

namespace {

struct SharedFormula {
  CellReference At;
  std::string Text;
  bool Goes = false;
};

pugi::xml_node SharedFormulaOf(pugi::xml_node c) {
  const pugi::xml_node formula = c.child("f");
  const bool shared =
      std::string_view(formula.attribute("t").value()) == "shared" && formula.attribute("si");
  return shared ? formula : pugi::xml_node();
}

}  // namespace

void UnshareFormulas(pugi::xml_node sheetData, const std::function<bool(CellReference)>& goes) {
  // The first cell of each, the one that holds its text.
  std::map<std::string, SharedFormula> formulas;
  ForEachCellElement(sheetData, [&](CellReference at, pugi::xml_node c) {
    const pugi::xml_node formula = SharedFormulaOf(c);
    if (!formula || *formula.text().get() == '\0') return;
    // If two cells hold text under one index, the first met is kept.
    formulas.try_emplace(formula.attribute("si").value(),
                         SharedFormula{at, formula.text().get(), goes(at)});
  });
  ForEachCellElement(sheetData, [&](CellReference at, pugi::xml_node c) {
    pugi::xml_node formula = SharedFormulaOf(c);
    if (!formula || *formula.text().get() != '\0') return;
    const auto first = formulas.find(formula.attribute("si").value());
    // A group whose first cell stays remains shared.
    if (first == formulas.end() || !first->second.Goes) return;
    const SharedFormula& shared = first->second;
    for (const char* attribute : {"t", "si", "ref"}) formula.remove_attribute(attribute);
    // From a text in B2 to a cell at D5 the shift is 2 columns and 3 rows.
    formula.text() =
        ShiftedFormula(shared.Text, at.Column - shared.At.Column, at.Row - shared.At.Row).c_str();
  });
}

}  // namespace brantor
