#pragma once

#include <string>

#include "app/macro/command.h"

namespace brantor {

class TModelData;
class VProperty;

// The model of the program's document written to a model file; the open file stays open.
class TbrSaveModel : public TbrCommand {
 public:
  TbrSaveModel(TModelData& modelData, std::string fileName)
      : modelData_(modelData), fileName_(std::move(fileName)) {}
  bool Execute() override;

 private:
  TModelData& modelData_;
  std::string fileName_;
};

// One property of the document written to a model file of its own.
class TbrSaveProperty : public TbrCommand {
 public:
  TbrSaveProperty(TModelData& modelData, VProperty& property, std::string fileName)
      : modelData_(modelData), property_(property), fileName_(std::move(fileName)) {}
  bool Execute() override;

 private:
  TModelData& modelData_;
  VProperty& property_;
  std::string fileName_;
};

}  // namespace brantor
