#pragma once

#include <string>

namespace brantor {

// Where a PISCES writer gets the text of each new "ID" element; tests count instead, so a
// written file is reproducible.
class VPISCESIdentities {
 public:
  virtual ~VPISCESIdentities() = default;
  virtual std::string NewID() = 0;
};

// A new GUID in its braced registry form on every call.
class VGUIDIdentities : public VPISCESIdentities {
 public:
  std::string NewID() override;
};

}  // namespace brantor
