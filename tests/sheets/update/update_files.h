/*
 * Supplies workbook update tests with a small DCF of predictable values, and turns zip files into
 * maps of part name to bytes and back. A test can write a map as a workbook, update it from the
 * DCF, then unpack the result and compare single parts.
 */
#pragma once

#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/dcf/dcf.h"
#include "engine/dcf/value_row.h"
#include "support/let_unit_model.h"

namespace brantor::testing {

// A DCF of yearly columns valued on 31 March, from 2011 on, with the named rows given; each
// row's values are its number times the column's.
class NamedRowsDCF {
 public:
  NamedRowsDCF(int years, const std::vector<std::string>& names) {
    settings_.StartDate = Day(1, 4, 2010);
    settings_.ExitDate = Day(31, 3, 2010 + years);
    settings_.Interval = 12;
    DCF.Columns.Build(12, settings_.StartDate, settings_.ExitDate);
    int number = 0;
    for (const std::string& name : names) {
      auto added = std::make_unique<VValueRow>(years);
      ++number;
      // The second row's fourth year holds 2 * 1000.5 * 4 = 8004.
      for (int j = 0; j < years; ++j) added->SetValue(j, number * 1000.5 * (j + 1));
      // "MIRR" contains "IRR", so it is shown as a percentage too.
      if (name.find("Yield") != std::string::npos || name.find("IRR") != std::string::npos) {
        added->ExcelFormat = "0.00%";
      }
      added->SetTextCell(0, name);
      added->SetTextCell(1, "note " + std::to_string(number));
      added->Layout(DCF.Columns, 2);
      VValueRow& row = DCF.AddRow(std::move(added));
      // The index takes the reference AddRow returned, since the move left `added` empty.
      DCF.ExcelData.Add(name, row);
    }
  }

  VDCF DCF{settings_};

 private:
  VDCFSettings settings_;
};

inline const std::vector<std::string> kS6Rows = {
    "Gross Rent", "Costs",         "Net Income", "Purchase/Sale", "Gross Value",
    "Net Value",  "Initial Yield", "Eq. Yield",  "IRR",           "MIRR"};

// Every part of a zip file by name, as it reads unpacked.
inline std::map<std::string, std::string> PartsOf(const std::string& fileName) {
  std::map<std::string, std::string> parts;
  int error = 0;
  zip_t* archive = zip_open(fileName.c_str(), ZIP_RDONLY, &error);
  if (archive == nullptr) {
    // ASSERT macros need a void function, so this records the failure and returns an empty map.
    ADD_FAILURE() << "no zip: " << fileName;
    return parts;
  }
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
    zip_stat_t stat;
    zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat);
    // stat.size is the unpacked size, which is what zip_fread delivers.
    std::string bytes(stat.size, '\0');
    zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
    zip_fread(file, bytes.data(), bytes.size());
    zip_fclose(file);
    parts[stat.name] = bytes;
  }
  zip_discard(archive);
  return parts;
}

// Writes the parts as a zip file of that name.
inline void WriteZipParts(const std::string& fileName,
                          const std::map<std::string, std::string>& parts) {
  // ZIP_CREATE opens an archive that already exists, so without this its old parts would remain.
  std::filesystem::remove(fileName);
  int error = 0;
  zip_t* archive = zip_open(fileName.c_str(), ZIP_CREATE, &error);
  ASSERT_NE(archive, nullptr);
  for (const auto& [name, bytes] : parts) {
    // The final 0 leaves the bytes with the caller's map; libzip reads them only at zip_close, so
    // they must live until then.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    ASSERT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8), 0) << name;
  }
  ASSERT_EQ(zip_close(archive), 0);
}

}  // namespace brantor::testing
