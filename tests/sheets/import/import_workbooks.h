#pragma once

#include <zip.h>

#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "sheets/model/workbook.h"
#include "sheets/xlsx/workbook_writer.h"
#include "support/temp_folder.h"

namespace brantor::testing {

// The texts of one row from column 1; an empty text leaves its cell empty.
inline void SetRow(Worksheet& sheet, int row, std::initializer_list<std::string_view> texts) {
  int col = 1;
  for (const std::string_view text : texts) sheet.SetText(col++, row, text);
}

inline Worksheet& AddSheet(Workbook& workbook, std::string_view name) {
  Worksheet& sheet = workbook.AddWorksheet();
  sheet.SetName(name);
  return sheet;
}

// The workbook written by the spreadsheet library into the folder under name.
inline std::string SaveWorkbook(const TempFolder& folder, const std::string& name,
                                const Workbook& workbook) {
  const std::string fileName = folder.PathOf(name);
  WriteWorkbookFile(workbook, fileName);
  return fileName;
}

// A file of the parts given, as another program packs them; parts are stored uncompressed.
inline std::string SavePackage(const TempFolder& folder, const std::string& name,
                               const std::map<std::string, std::string>& parts) {
  const std::string fileName = folder.PathOf(name);
  int error = 0;
  zip_t* archive = zip_open(fileName.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (archive == nullptr) throw std::runtime_error("cannot create " + fileName);
  for (const auto& [part, content] : parts) {
    zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
    zip_file_add(archive, part.c_str(), source, ZIP_FL_OVERWRITE);
  }
  if (zip_close(archive) != 0) throw std::runtime_error("cannot write " + fileName);
  return fileName;
}

// A file of the given text.
inline std::string SaveText(const std::string& fileName, std::string_view text) {
  FILE* file = std::fopen(fileName.c_str(), "wb");
  if (file == nullptr) throw std::runtime_error("cannot create " + fileName);
  std::fwrite(text.data(), 1, text.size(), file);
  std::fclose(file);
  return fileName;
}

}  // namespace brantor::testing
