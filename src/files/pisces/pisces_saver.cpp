/*
 * Runs an export from start to finish: it builds the envelope, has the writer fill it, strips
 * characters XML does not allow, turns the document into text with CR LF line ends, zips that if
 * the file name asks for it and then puts the file in place in one step. The whole content is held
 * in memory until that step.
 */
#include "files/pisces/pisces_saver.h"

#include <filesystem>

#include "core/model/container/data.h"
#include "core/runtime/atomic_file.h"
#include "core/runtime/clock.h"
#include "core/runtime/date_format.h"
#include "core/runtime/error.h"
#include "core/runtime/notifier.h"
#include "core/runtime/progress.h"
#include "core/xml/xml_characters.h"
#include "core/xml/xml_document.h"
#include "files/container/zip_archive.h"
#include "files/pisces/pisces_loader.h"
#include "files/pisces/pisces_names.h"
#include "files/pisces/pisces_writer.h"
#include "files/pisces/pisces_writer_names.h"

namespace brantor {

namespace n = pisces_names;

bool VPISCESSaver::Save(const std::string& fileName, VData& data, const std::string& password,
                        VPISCESWriter& writer) {
  Progress.SetMax(data.Model.Portfolio.Properties.GetCount());
  Progress.Start();
  Progress.SetCaption("Saving");
  bool saved = false;
  try {
    if (BuildDocument(data, writer)) {
      // Names and notes may hold control characters that other programs would reject.
      RemoveNonXMLCharacters(Document);
      std::string bytes = DocumentText(writer);
      if (IsZippedPISCESFile(fileName)) {
        // A target named "Export.cpi" gets the entry "Export.pie".
        const std::string entry =
            std::filesystem::path(fileName).stem().string() + n::DocumentExtension;
        bytes = ZipSingleEntry(entry, bytes, password);
      }
      SaveFileAtomically(fileName, bytes);
      saved = true;
    }
  } catch (const EVError& e) {
    Notifier().Error(e.what());
  }
  // Reached after success, a cancel and a caught EVError alike, so the progress does not stay open
  // on those paths.
  Progress.Finish();
  return saved;
}

bool VPISCESSaver::BuildDocument(VData& data, VPISCESWriter& writer) {
  NewXMLDocument(Document);
  pugi::xml_node root = Document.append_child(n::Pisces);
  root.append_attribute(n::Version) = writer.GetVersion().c_str();
  root.append_attribute(n::Created) = FormatDateTime(n::CreatedPattern, clock_.Now()).c_str();
  root.append_attribute(n::With) = n::SystemName;
  root.append_attribute(n::By) = n::Publisher;
  root.append_attribute(n::Purpose) = n::Export;
  // Write runs first; the second test catches a cancel that comes after the writer last looked.
  return writer.Write(data) && !Progress.Cancelled();
}

std::string VPISCESSaver::DocumentText(const VPISCESWriter& writer) const {
  const std::string text = XMLDocumentText(Document);
  const std::vector<std::string> header = writer.GetHeaderLines();
  std::string result;
  // Line ends grow by a byte each; one pass with no copy per line keeps a large export small.
  result.reserve(text.size() + text.size() / 16);
  const auto appendHeader = [&header, &result] {
    for (const std::string& line : header) result.append(line).append("\r\n");
  };
  bool first = true;
  for (size_t start = 0; start < text.size();) {
    // A line may end in CR, LF or CR LF; it is copied without its ending and closed with CR LF.
    const size_t end = text.find_first_of("\r\n", start);
    result.append(text, start, (end == std::string::npos ? text.size() : end) - start);
    result.append("\r\n");
    if (first) appendHeader();
    first = false;
    if (end == std::string::npos) break;
    // A CR LF pair is stepped over as one ending; a step of 1 would leave the LF to be read as an
    // extra empty line.
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  // Only empty text leaves first set here, and the header lines are then the whole result.
  if (first) appendHeader();
  return result;
}

}  // namespace brantor
