#pragma once

// A model imported from PISCES files, with a data source over files in a folder of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/container/data.h"
#include "files/container/container_fakes.h"
#include "files/datasources/data_source_files.h"
#include "files/pisces/pisces_test_files.h"
#include "support/recording_notifier.h"
#include "support/temp_folder.h"

namespace brantor::data_source_test {

class DataSourceFixture : public ::testing::Test {
 protected:
  void LoadModel(const std::vector<FileProperty>& properties) {
    std::vector<std::string> messages;
    ASSERT_TRUE(pisces_test::Load(PISCESDocument(properties), data_, messages));
    ASSERT_EQ(messages, std::vector<std::string>{});
  }
  // The file in the model's folder, listed in the data source.
  void AddDataFile(const std::string& name, const std::vector<FileProperty>& properties) {
    testing::WriteFile(folder_.PathOf(name), PISCESDocument(properties));
    source_.AddFile(name, "");
  }
  std::string Folder() const { return folder_.Path().string() + "/"; }
  VPropertyList& Properties() { return data_.Model.Portfolio.Properties; }
  VProperty& PropertyAt(int index) { return *Properties().GetItem(index); }
  std::vector<std::string> PropertyRefs() {
    std::vector<std::string> refs;
    for (const VProperty* property : Properties().Items()) refs.push_back(property->Ref);
    return refs;
  }
  static std::vector<std::string> UnitRefs(const VProperty& property) {
    std::vector<std::string> refs;
    for (const VUnit* unit : property.Units.Items()) refs.push_back(unit->Ref);
    return refs;
  }

  testing::RecordingNotifier notifier_;  // what the loader tells the user
  testing::TempFolder folder_;
  VData data_;
  VDataSource& source_ = data_.Source;
};

}  // namespace brantor::data_source_test
