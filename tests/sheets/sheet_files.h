#pragma once

#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/runtime/regular_file.h"
#include "core/settings/paths.h"
#include "sheets/model/formula_result.h"
#include "sheets/model/workbook.h"
#include "sheets/xlsx/package_parts.h"
#include "sheets/xlsx/workbook_reader.h"
#include "sheets/xlsx/zip_package.h"
#include "support/temp_folder.h"

namespace brantor::testing {

// Paths whose temporary folder is a fresh folder of the test's own.
class TestPaths {
 public:
  TestPaths() : paths_(std::vector<std::string>{}) { paths_.TempPath = folder_.PathOf(""); }

  const VPaths& Paths() const { return paths_; }
  VPaths& Paths() { return paths_; }
  std::string PathOf(const std::string& name) const { return folder_.PathOf(name); }
  const std::filesystem::path& Folder() const { return folder_.Path(); }

 private:
  TempFolder folder_;
  VPaths paths_;
};

// What the desktop's converter makes of every sheet of a workbook file, as comma-separated
// lines; a failure of the converter fails the test.
inline std::string CsvOf(const std::string& fileName, int sheet = 0) {
  const std::string command = "xlsx2csv " +
                              (sheet == 0 ? std::string("-a") : "-s " + std::to_string(sheet)) +
                              " '" + fileName + "' 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) {
    ADD_FAILURE() << "cannot run " << command;
    return "";
  }
  std::string output;
  std::array<char, 4096> buffer{};
  while (const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
    output.append(buffer.data(), read);
  }
  const int status = ::pclose(pipe);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command << "\n" << output;
  return output;
}

// What the desktop's spreadsheet program shows of the first sheet of a workbook file, converted
// in folder, as comma-separated lines of the texts it shows; nothing when it is not installed.
// It runs under the C locale: under the desktop's it would write "66,7%" on a German one.
inline std::optional<std::string> SpreadsheetCsvOf(const std::string& fileName,
                                                   const std::filesystem::path& folder) {
  if (std::system("command -v soffice >/dev/null 2>&1") != 0) return std::nullopt;
  const std::string command = "LC_ALL=C.UTF-8 soffice --headless '-env:UserInstallation=file://" +
                              (folder / "profile").string() + "' --convert-to csv --outdir '" +
                              folder.string() + "' '" + fileName + "' >/dev/null 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  const std::filesystem::path csv =
      folder / std::filesystem::path(fileName).filename().replace_extension(".csv");
  const VFileBytes file = ReadRegularFile(csv.string());
  EXPECT_TRUE(file.Exists && file.Error.empty()) << csv << " " << file.Error;
  return file.Bytes;
}

// A formula cell as a workbook file stores it.
struct StoredFormula {
  std::string Formula;                // without its "="
  std::optional<std::string> Result;  // the text of its <v>; nothing without one
  bool TextResult = false;            // its result is a text (t="str"), else a number
};

// The formula cells of a sheet of a workbook file the program wrote, by reference ("E22"); the
// sheets are numbered from 1.
inline std::map<std::string, StoredFormula> StoredFormulas(const std::string& fileName,
                                                           int sheet = 1) {
  const VFileBytes file = ReadRegularFile(fileName);
  EXPECT_TRUE(file.Error.empty()) << file.Error;
  const ZipPackage package(file.Bytes);
  const pugi::xml_document xml =
      ParsePart(package, "xl/worksheets/sheet" + std::to_string(sheet) + ".xml", true);
  std::map<std::string, StoredFormula> formulas;
  for (const pugi::xml_node row : xml.child("worksheet").child("sheetData").children("row")) {
    for (const pugi::xml_node cell : row.children("c")) {
      if (!cell.child("f")) continue;
      StoredFormula& stored = formulas[cell.attribute("r").value()];
      stored.Formula = cell.child("f").text().get();
      if (cell.child("v")) stored.Result = cell.child("v").text().get();
      stored.TextResult = std::string_view(cell.attribute("t").value()) == "str";
    }
  }
  return formulas;
}

// A formula cell and what it should store: a number, a text, or no result.
struct ExpectedResult {
  std::string Cell;
  std::optional<FormulaValue> Result;
};

// The file's formula cells are the ones expected, each with the result expected (a number to
// within the digits the file keeps).
inline void ExpectStoredResults(const std::map<std::string, StoredFormula>& stored,
                                const std::vector<ExpectedResult>& expected) {
  std::map<std::string, std::string> unexpected;
  for (const auto& [cell, formula] : stored) unexpected.emplace(cell, formula.Formula);
  for (const ExpectedResult& want : expected) {
    const auto found = stored.find(want.Cell);
    if (found == stored.end()) {
      ADD_FAILURE() << want.Cell << " holds no formula";
      continue;
    }
    unexpected.erase(want.Cell);
    const StoredFormula& formula = found->second;
    SCOPED_TRACE(want.Cell + " =" + formula.Formula);
    if (!want.Result) {
      EXPECT_EQ(formula.Result, std::nullopt);
    } else if (const double* number = std::get_if<double>(&*want.Result)) {
      ASSERT_TRUE(formula.Result.has_value());
      EXPECT_FALSE(formula.TextResult);
      EXPECT_NEAR(std::stod(*formula.Result), *number, 1e-12 * std::max(1.0, std::fabs(*number)));
    } else {
      EXPECT_TRUE(formula.TextResult);
      EXPECT_EQ(formula.Result, std::get<std::string>(*want.Result));
    }
  }
  for (const auto& [cell, formula] : unexpected) {
    ADD_FAILURE() << cell << " =" << formula << " was not expected";
  }
}

// The bytes of a zip package with each part named from renamed to, a name as long: in the
// part's own header and in the package's directory alike. A zip writer refuses a second part of
// a name the package holds; so renamed, one part can take another's name.
inline std::string RenamedInPackage(std::string bytes, const std::string& from,
                                    const std::string& to) {
  EXPECT_EQ(from.size(), to.size());
  for (std::size_t at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at)) {
    bytes.replace(at, from.size(), to);
  }
  return bytes;
}

}  // namespace brantor::testing
