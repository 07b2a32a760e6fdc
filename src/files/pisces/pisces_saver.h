#pragma once

#include <pugixml.hpp>
#include <string>

namespace brantor {

class Clock;
class VData;
class VPISCESWriter;
class VProgress;

// Exports a model as a PISCES document: a zipped file (".cpi", whatever the case) holding the
// document as its one entry, protected when a password is given, or the document itself. Lines
// end in CR LF. The target is replaced only once the new content is complete, so a cancelled or
// failed export leaves an existing file as it was.
class VPISCESSaver {
 public:
  // Neither is owned; clock dates the document.
  VPISCESSaver(VProgress& progress, const Clock& clock) : Progress(progress), clock_(clock) {}

  // False when the progress was cancelled or the file could not be written (the notifier was
  // told why). The writer writes into Document.
  bool Save(const std::string& fileName, VData& data, const std::string& password,
            VPISCESWriter& writer);
  // The document's text with the writer's header lines after the declaration.
  std::string DocumentText(const VPISCESWriter& writer) const;

  pugi::xml_document Document;
  VProgress& Progress;

 private:
  bool BuildDocument(VData& data, VPISCESWriter& writer);

  const Clock& clock_;
};

}  // namespace brantor
