#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "core/model/persistence/loader.h"
#include "files/container/password_unzip.h"
#include "files/pisces/pisces_load_handler.h"
#include "files/pisces/pisces_reader.h"

namespace brantor {

// Makes the reader of a parsed PISCES document of a version read here ("1.4", "1.5" or
// "1.6.1"), or nullptr when none is built for it; the reader reports to progress.
using TPISCESReaderFactory = std::function<std::unique_ptr<VPISCESReader>(
    const pugi::xml_document& document, const std::string& version, VProgress& progress)>;

// Loads a PISCES exchange file: a zipped one (".cpi") is unzipped in memory, asking for another
// password while the archive refuses one; any other file is the XML document itself. Only a
// document whose element is "Pisces" and whose version is read here reaches a reader, so a
// refused file leaves the model as it was.
class VPISCESLoader : public VLoader, public VArchivePassword {
 public:
  // fileName is the file the stream reads: it decides the container and names the file in
  // messages. Without a load handler the reasons for refusing a file go to the notifier.
  VPISCESLoader(VProgress& progress, std::string fileName, TPISCESReaderFactory createReader,
                std::unique_ptr<VPISCESLoadHandler> loadHandler = nullptr);

  pugi::xml_document Document;
  VPISCESLoadHandler* LoadHandler() const { return loadHandler_.get(); }

 protected:
  bool LoadDocument(std::istream& stream) override;
  std::unique_ptr<VReader> CreateReader() override;

 private:
  bool ParseText(std::string_view text);
  void ReportError(const std::string& text);
  void ReportWarning(const std::string& text);

  std::string fileName_;
  TPISCESReaderFactory createReader_;
  std::unique_ptr<VPISCESLoadHandler> loadHandler_;
};

// Whether fileName names a zipped PISCES file, whatever the case of its extension.
bool IsZippedPISCESFile(const std::string& fileName);

}  // namespace brantor
