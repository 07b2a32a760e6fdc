// GUIDs in the registry form, as model files and the object index hold them.
#include <cctype>
#include <cstdint>
#include <string>

#include "core/runtime/guid.h"
#include "support/fuzz_support.h"

using namespace brantor;
using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  TGUID guid;
  // A value other than zero, so that a refusal which cleared the GUID would show.
  guid.D1 = 0x12345678;
  const TGUID before = guid;
  if (!TryTextToGUID(text, guid)) {
    Check(guid == before, "a refused text leaves the GUID as it was");
    return 0;
  }
  // Hex digits may come in lower case but are written in upper case, so the text is raised before
  // comparing.
  std::string upper = text;
  // toupper is undefined for negative values, which a plain char above 127 can have.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  Check(GUIDToText(guid) == upper, "a GUID writes back as read: " + text);
  TGUID again;
  Check(TryTextToGUID(GUIDToText(guid), again) && again == guid, "a GUID reads back");
  return 0;
}
