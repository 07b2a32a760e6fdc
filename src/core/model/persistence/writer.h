#pragma once

#include <string>

namespace brantor {

class VData;
class VProperty;

// Writes a model into the writer's document in the system's own format.
class VWriter {
 public:
  virtual ~VWriter() = default;

  // The whole model with its data source.
  virtual void Write(VData& data) = 0;
  // The model with only property.
  virtual void WriteProperty(VData& data, VProperty& property) = 0;
  virtual std::string GetVersion() = 0;
};

}  // namespace brantor
