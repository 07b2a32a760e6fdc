#include "sheets/xlsx/other_file_kinds.h"

#include <string>

#include "core/runtime/error.h"

namespace brantor {

namespace {

// The signature of a compound document: the container of the older workbooks, and of an .xlsx
// workbook that a password has encrypted.
constexpr std::string_view kCompoundDocument("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);

// The stream an encrypted workbook keeps its keys in, named in the container's directory in
// UTF-16: the older workbooks have none.
bool NamesEncryptionInfo(std::string_view bytes) {
  std::string name;
  for (const char c : std::string_view("EncryptionInfo")) {
    name += c;
    name += '\0';
  }
  return bytes.find(name) != std::string_view::npos;
}

}  // namespace

void RefuseOtherFileKinds(std::string_view bytes) {
  if (bytes.empty()) {
    RaiseError(
        "The workbook cannot be read: the file is empty. It may have been cut short when it was "
        "copied or saved; copy or save the workbook again.");
  }
  if (!bytes.starts_with(kCompoundDocument)) return;
  if (NamesEncryptionInfo(bytes)) {
    RaiseError(
        "The workbook cannot be read: it is protected by a password. Open it in the program that "
        "made it, save it without a password and try again.");
  }
  RaiseError(
      "The workbook cannot be read: it is a workbook of the older kind (.xls), not an .xlsx "
      "workbook. LibreOffice converts it: open it there, save it as an .xlsx workbook and try "
      "again.");
}

}  // namespace brantor
