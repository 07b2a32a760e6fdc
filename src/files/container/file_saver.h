#pragma once

#include <pugixml.hpp>
#include <string>

namespace brantor {

class VData;
class VProgress;
class VProperty;

// Saves a model as a model file: a zipped model file (".brm"), protected when a password is
// given, or the model document itself. The file is replaced only once the new content is
// complete, so a save that fails at any step leaves the previous file whole.
class VFileSaver {
 public:
  // progress is not owned.
  explicit VFileSaver(VProgress& progress) : Progress(progress) {}

  // The whole model. False when the progress was cancelled (the file is not touched) or the
  // file could not be written (the notifier was told why).
  bool Save(const std::string& fileName, VData& data, const std::string& password);
  // The model with property alone, without progress.
  bool SaveProperty(const std::string& fileName, VData& data, const std::string& password,
                    VProperty& property);

  pugi::xml_document Document;
  VProgress& Progress;

 private:
  // The document built; false when a cancel cut it short.
  bool BuildDocument(VData& data, VProgress& progress, VProperty* property);
  bool WriteFile(const std::string& fileName, const std::string& password);
};

}  // namespace brantor
