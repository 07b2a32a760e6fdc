#pragma once

#include <pugixml.hpp>

#include <string>
#include <utility>
#include <vector>

namespace brantor {

class TExcelAuto;
class Worksheet;

// One import template file: an XML document whose "config" root describes kinds of worksheet,
// each with the cells that recognise it, where its headings and data lie, the rows to skip,
// whether it carries the property rows and which heading holds which field. Files are only
// read.
class TXMLFileReader {
 public:
  // A file the XML parser refuses adds the parser's message to errors, which the caller shows.
  explicit TXMLFileReader(std::vector<std::string>& errors) : errors_(errors) {}

  // Loads the file; false when it cannot be parsed or its root is not "config".
  bool LoadFile(const std::string& fileName);
  // Loads the file, matches its descriptions against the sheet and drops the document again;
  // the matched description is kept.
  bool IdentifyFile(const std::string& fileName, const TExcelAuto& workbook,
                    const Worksheet& sheet);
  // The first "worksheet" description, in file order, one of whose identifying cells holds its
  // text exactly becomes current: true. Raises EVError for an identifying cell that is no cell
  // address, and without a loaded document.
  bool IdentifyWorksheet(const TExcelAuto& workbook, const Worksheet& sheet);

  // Of the current description; 0 when it has no such attribute.
  int GetDataStartRow() const;
  int GetHeaderRowCount() const;
  int GetHeaderStartRow() const;
  bool IsMaster() const;
  // The texts whose rows are skipped, in file order.
  std::vector<std::string> ReadIgnoreRows() const;
  // name=header of the fields of every record of that name, merged in file order: a later
  // field replaces an earlier one of the same name and an empty header removes it.
  std::vector<std::pair<std::string, std::string>> ReadRecordFields(
      const std::string& recordName) const;

 private:
  bool LoadDocument(const std::string& fileName);
  int LayoutNumber(const char* attribute) const;

  std::vector<std::string>& errors_;
  pugi::xml_document document_;
  bool loaded_ = false;
  pugi::xml_node config_;
  // Points into document_, which is kept while the reader lives.
  pugi::xml_node currentWorksheet_;
};

}  // namespace brantor
