/*
 * Reads import template files and answers questions about one worksheet description at a time. A
 * load parses the document, IdentifyWorksheet then picks the description whose identifying cells
 * fit a sheet, and the layout, ignore and field readers answer from that pick. The pick is a
 * handle into document_, so it is valid until the next load. Parse failures go to the shared error
 * list and a false result.
 */
#include "sheets/import/import_template_file.h"

#include <algorithm>
#include <string_view>

#include "core/runtime/error.h"
#include "core/runtime/text_conversions.h"
#include "sheets/import/excel_auto.h"

namespace brantor {

namespace {

constexpr std::string_view kRoot = "config";

}  // namespace

bool TXMLFileReader::LoadDocument(const std::string& fileName) {
  // The handles point into the document being reset, so they are emptied with it; loaded_ stays
  // false unless the new file parses.
  document_.reset();
  config_ = {};
  currentWorksheet_ = {};
  loaded_ = false;
  const pugi::xml_parse_result parsed = document_.load_file(fileName.c_str());
  if (!parsed) {
    errors_.push_back(fileName + ": " + parsed.description() + " (at byte " +
                      std::to_string(parsed.offset) + ")");
    return false;
  }
  loaded_ = true;
  return true;
}

bool TXMLFileReader::LoadFile(const std::string& fileName) {
  if (!LoadDocument(fileName)) return false;
  const pugi::xml_node root = document_.document_element();
  if (root.name() != kRoot) {
    document_.reset();
    loaded_ = false;
    return false;
  }
  config_ = root;
  return true;
}

bool TXMLFileReader::IdentifyFile(const std::string& fileName, const TExcelAuto& workbook,
                                  const Worksheet& sheet) {
  if (!LoadDocument(fileName)) return false;
  const bool identified = IdentifyWorksheet(workbook, sheet);
  // Only the flag is cleared: resetting document_ would leave currentWorksheet_ pointing at freed
  // nodes, while the layout and field readers can still use it.
  loaded_ = false;
  return identified;
}

bool TXMLFileReader::IdentifyWorksheet(const TExcelAuto& workbook, const Worksheet& sheet) {
  Require(loaded_, "No document in TXMLFileReader.IdentifyWorksheet");
  const pugi::xml_node root = document_.document_element();
  // An XML file of another sort is simply not recognised, with no message.
  if (root.name() != kRoot) return false;
  for (const pugi::xml_node worksheet : root.children("worksheet")) {
    for (const pugi::xml_node add : worksheet.child("identify").children("add")) {
      // One fitting cell is enough. The cell text is compared untrimmed and with case, so "Ref "
      // does not match "Ref".
      if (workbook.RangeValueText(sheet, add.attribute("cell").value()) ==
          add.attribute("text").value()) {
        currentWorksheet_ = worksheet;
        return true;
      }
    }
  }
  // The earlier pick stays current after a miss, so callers must heed the result before reading
  // on.
  return false;
}

int TXMLFileReader::LayoutNumber(const char* attribute) const {
  // A missing layout element or attribute yields an empty text in pugixml, not an error, and that
  // reads as 0.
  return TextToInt(currentWorksheet_.child("layout").attribute(attribute).value());
}

int TXMLFileReader::GetDataStartRow() const {
  return LayoutNumber("DataStartRow");
}
int TXMLFileReader::GetHeaderRowCount() const {
  return LayoutNumber("HeaderRowCount");
}
int TXMLFileReader::GetHeaderStartRow() const {
  return LayoutNumber("HeaderStartRow");
}

bool TXMLFileReader::IsMaster() const {
  return TextToBool(currentWorksheet_.attribute("master").value());
}

std::vector<std::string> TXMLFileReader::ReadIgnoreRows() const {
  std::vector<std::string> texts;
  for (const pugi::xml_node add : currentWorksheet_.child("ignoreRows").children("add")) {
    texts.emplace_back(add.attribute("text").value());
  }
  return texts;
}

std::vector<std::pair<std::string, std::string>> TXMLFileReader::ReadRecordFields(
    const std::string& recordName) const {
  // Without this check, a reader with no match would look like a description with no fields.
  Require(static_cast<bool>(currentWorksheet_),
          "No worksheet matched in TXMLFileReader.ReadRecordFields");
  std::vector<std::pair<std::string, std::string>> fields;
  for (const pugi::xml_node record : currentWorksheet_.child("map").children("record")) {
    if (recordName != record.attribute("name").value()) continue;
    for (const pugi::xml_node field : record.children("field")) {
      const std::string name = field.attribute("name").value();
      const std::string header = field.attribute("header").value();
      const auto known = std::find_if(fields.begin(), fields.end(),
                                      [&](const auto& entry) { return entry.first == name; });
      // Fields Ref=Code and Name=Title, followed by Ref with an empty header and Name=Address,
      // leave just Name=Address. A replaced field keeps its place in the order.
      if (header.empty()) {
        if (known != fields.end()) fields.erase(known);
      } else if (known != fields.end()) {
        known->second = header;
      } else {
        fields.emplace_back(name, header);
      }
    }
  }
  return fields;
}

}  // namespace brantor
