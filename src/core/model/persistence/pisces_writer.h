#pragma once

#include <string>
#include <vector>

namespace brantor {

class VData;
class VProperty;

// Writes a model's properties as a PISCES document.
class VPISCESWriter {
 public:
  virtual ~VPISCESWriter() = default;

  virtual void Write(VData& data) = 0;
  virtual void WriteProperty(VData& data, VProperty& property) = 0;
  // Appends the lines the saver writes before the document element.
  virtual void GetHeaderLines(std::vector<std::string>& lines) = 0;
  // The PISCES version written, for example "1.5".
  virtual std::string GetVersion() = 0;
};

}  // namespace brantor
