#pragma once

#include <memory>
#include <string>

namespace brantor {

// A model file held open for exclusive use by an advisory lock, so that a second copy of the
// program, or a second open in this one, cannot take it while the user works on it.
class VHeldFile {
 public:
  // Opens and locks fileName, for reading only when the file is not writable. Raises EVError
  // naming the file when it does not exist, is held elsewhere or cannot be opened.
  explicit VHeldFile(const std::string& fileName);
  ~VHeldFile();
  VHeldFile(const VHeldFile&) = delete;
  VHeldFile& operator=(const VHeldFile&) = delete;

  // The full name.
  const std::string& FileName() const { return fileName_; }
  bool ReadOnly() const { return readOnly_; }
  // Whether fileName names the held file.
  bool Names(const std::string& fileName) const;
  // The held file's whole content.
  std::string ReadAll() const;
  // Holds the file now under the name, after a save put new content there; raises EVError and
  // keeps the old hold when it cannot be opened.
  void Reacquire();

 private:
  std::string fileName_;
  bool readOnly_;
  int fd_;
};

// A file that cannot be written by this user; root is refused nothing, so the permission bits
// count as well.
bool IsReadOnlyFile(const std::string& fileName);

}  // namespace brantor
