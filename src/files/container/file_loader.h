#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "core/model/persistence/loader.h"

namespace brantor {

class VNewerVersionPrompt;
class VPasswordPrompt;

// Makes the reader of a parsed model document of the given format version; the reader reports
// to progress.
using TModelReaderFactory = std::function<std::unique_ptr<VReader>(
    const pugi::xml_document& document, int version, VProgress& progress)>;

// Loads a model file: a zipped model file (".brm") is unzipped in memory, asking for another
// password while the archive refuses one; any other file is the model document itself.
class VFileLoader : public VLoader {
 public:
  // fileName is the file the stream reads: it decides the container and names the file in
  // messages.
  VFileLoader(VProgress& progress, std::string fileName, TModelReaderFactory createReader);

  pugi::xml_document Document;
  // The password tried on the archive; after a load, the one that opened it.
  std::string Password;
  // Set when the archive refused a password during the load.
  bool BadPasswordFlag = false;
  // Not owned; without a password prompt a refused password ends the load, and without a
  // newer-version prompt the notifier says the program must be upgraded.
  VPasswordPrompt* OnPassword = nullptr;
  VNewerVersionPrompt* OnNewerVersion = nullptr;

 protected:
  bool LoadDocument(std::istream& stream) override;
  std::unique_ptr<VReader> CreateReader() override;

 private:
  bool ParseText(std::string_view text);
  // The archive's document, or nothing after telling the user why not.
  std::optional<std::string> Unzip(std::string_view archive);
  // Asks for another password; false when none other was given.
  bool BadPassword();
  void ReportNewerVersion(int version);

  std::string fileName_;
  TModelReaderFactory createReader_;
};

}  // namespace brantor
