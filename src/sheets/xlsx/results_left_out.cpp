/*
 * Works on each listed sheet's XML as plain text, cutting and rejoining it without building a
 * document. The package is saved over its own name only after every sheet has been handled, so an
 * error raised midway leaves the file as it was.
 */
#include "sheets/xlsx/results_left_out.h"

#include <string_view>

#include "core/runtime/atomic_file.h"
#include "core/runtime/error.h"
#include "core/runtime/regular_file.h"
#include "sheets/xlsx/package_parts.h"
#include "sheets/xlsx/zip_package.h"
#include "sheets/xlsx/zip_rewrite.h"

namespace brantor {

namespace {

// The sheet's XML as the library writes it, each cell named without the <v> element that follows
// its formula.
std::string WithoutResults(std::string_view xml, const std::vector<std::string>& cells) {
  constexpr std::string_view kFormulaEnd = "</f>";
  std::string kept;
  kept.reserve(xml.size());
  std::size_t from = 0;
  // One forward pass: each search resumes where the last cut ended, so a cell listed out of order
  // after a cut is not found and raises the error.
  for (const std::string& cell : cells) {
    // The closing quote keeps a search for E2 from stopping at E22.
    const std::size_t start = xml.find("<c r=\"" + cell + "\"", from);
    const std::size_t cellEnd = start == std::string_view::npos ? start : xml.find("</c>", start);
    if (cellEnd == std::string_view::npos) {
      RaiseError("the formula of cell " + cell + " is not where it was written");
    }
    const std::size_t formulaEnd = xml.substr(start, cellEnd - start).rfind(kFormulaEnd);
    // Leaving from where it was lets the next append copy this cell whole.
    if (formulaEnd == std::string_view::npos) continue;  // an empty formula, with no result
    const std::size_t result = start + formulaEnd + kFormulaEnd.size();
    kept.append(xml.substr(from, result - from));
    // Resuming at the cell's end tag drops whatever stood between it and the formula's end.
    from = cellEnd;
  }
  kept.append(xml.substr(from));
  return kept;
}

}  // namespace

void LeaveOutStoredResults(const std::string& fileName,
                           const std::map<int, std::vector<std::string>>& cellsBySheet) {
  if (cellsBySheet.empty()) return;
  const VFileBytes file = ReadRegularFile(fileName);
  if (!file.Exists || !file.Error.empty()) {
    RaiseError(file.Exists ? file.Error : "the file written is gone");
  }
  const ZipPackage package(file.Bytes);
  std::map<std::string, std::string> parts;
  for (const auto& [sheet, cells] : cellsBySheet) {
    const std::string part = "xl/worksheets/sheet" + std::to_string(sheet) + ".xml";
    parts.emplace(part, WithoutResults(RequiredPart(package, part), cells));
  }
  SaveFileAtomically(fileName, ReplaceZipParts(file.Bytes, parts));
}

}  // namespace brantor
