#pragma once

#include <cstdint>
#include <string>

#include "core/model/persistence/reader.h"

namespace brantor {

class VPISCESLoadHandler;

// What the document element says about the program that wrote the file.
struct VPISCESHeader {
  // One producer writes some values its own way; the readers follow it for its files only.
  static constexpr std::uint8_t kOstralInvestor = 0;
  static constexpr std::uint8_t kOtherProducer = 3;

  std::uint8_t Source = kOtherProducer;
};

// The common part of the readers of each PISCES version.
class VPISCESReader : public VReader {
 public:
  VPISCESHeader Header;
  // The trimmed version of the document: "1.4", "1.5" or "1.6.1".
  std::string Version;
  // Where the reader lists the values it drops or defaults; not owned, may be null.
  VPISCESLoadHandler* Messages = nullptr;
};

}  // namespace brantor
