#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "core/model/persistence/loader.h"
#include "files/container/password_unzip.h"

namespace brantor {

class VNewerVersionPrompt;

// Makes the reader of a parsed model document of the given format version; the reader reports
// to progress.
using TModelReaderFactory = std::function<std::unique_ptr<VReader>(
    const pugi::xml_document& document, int version, VProgress& progress)>;

// Loads a model file: a zipped model file (".brm") is unzipped in memory, asking for another
// password while the archive refuses one; any other file is the model document itself.
class VFileLoader : public VLoader, public VArchivePassword {
 public:
  // fileName is the file the stream reads: it decides the container and names the file in
  // messages.
  VFileLoader(VProgress& progress, std::string fileName, TModelReaderFactory createReader);

  pugi::xml_document Document;
  // Not owned; without it the notifier says the program must be upgraded.
  VNewerVersionPrompt* OnNewerVersion = nullptr;

 protected:
  bool LoadDocument(std::istream& stream) override;
  std::unique_ptr<VReader> CreateReader() override;

 private:
  bool ParseText(std::string_view text);
  void ReportNewerVersion(int version);

  std::string fileName_;
  TModelReaderFactory createReader_;
};

}  // namespace brantor
