#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct zip;

namespace brantor {

// The parts of a zip package held in memory (a workbook file), read by name. Raises EVError
// when the bytes are no zip archive.
class ZipPackage {
 public:
  explicit ZipPackage(std::string_view bytes);
  ~ZipPackage();
  ZipPackage(const ZipPackage&) = delete;
  ZipPackage& operator=(const ZipPackage&) = delete;

  // The part's bytes; nothing when there is no such part. Raises EVError for a part that
  // cannot be read or is larger than any workbook the program reads.
  std::optional<std::string> Read(const std::string& name) const;
  bool Contains(const std::string& name) const;

 private:
  zip* archive_;
};

}  // namespace brantor
