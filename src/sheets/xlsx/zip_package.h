#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace brantor {

// The parts of a zip package held in memory (a workbook file), read by name. Raises EVError
// when the bytes are no zip archive or hold two parts of one name, and when the parts read add up
// to more than any workbook the program reads (a part read again counts again), so that a small
// file cannot make the program unpack without end.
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
  // Raises at once when reading these parts in turn (a name listed twice counts twice) would
  // pass what one package may unpack, by the sizes the parts claim.
  void RefuseLargerReads(const std::vector<std::string>& names) const;

 private:
  // Raises naming the part when two parts have one name: the package is damaged, and other
  // programs may show the one that this one would not read.
  void RefuseTwiceNamedParts() const;
  // Raises when more bytes unpacked would pass what one package may unpack.
  void RefuseBeyondBudget(std::int64_t more, const std::string& name) const;

  zip* archive_;
  mutable std::int64_t unpacked_ = 0;  // by every Read so far
};

}  // namespace brantor
