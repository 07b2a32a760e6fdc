/*
 * Builds and reads zip archives through libzip with memory buffers on both sides. ZipSingleEntry
 * writes into an in-memory source that it keeps alive past the closing of the archive, then
 * SourceBytes copies the result out. UnzipFirstEntry opens the caller's bytes read-only, skips
 * folder entries and reads the first file in chunks. Failures to build raise an error, while
 * failures to read come back as a status, so a caller can tell a refused password from a damaged
 * archive and ask again.
 */
#include "files/container/zip_archive.h"

#include <zip.h>

#include <memory>

#include "core/runtime/error.h"

namespace brantor {

namespace {

// Discarding drops the archive without writing it, so an early exit leaves nothing half built; a
// finished archive has to go through zip_close instead.
struct ArchiveDiscarder {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct SourceFreer {
  void operator()(zip_source_t* source) const { zip_source_free(source); }
};
struct FileCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using ArchivePtr = std::unique_ptr<zip_t, ArchiveDiscarder>;
using SourcePtr = std::unique_ptr<zip_source_t, SourceFreer>;
using FilePtr = std::unique_ptr<zip_file_t, FileCloser>;

// Entries are read into memory; a deflated entry can claim far more than any model needs.
constexpr zip_int64_t kMaxEntryBytes = zip_int64_t{1} << 30;

// Receives the reason from calls made before there is an archive to ask for one. It cannot be
// copied, since two copies would both finalize the same error data.
class ZipError {
 public:
  ZipError() { zip_error_init(&error_); }
  ~ZipError() { zip_error_fini(&error_); }
  ZipError(const ZipError&) = delete;
  ZipError& operator=(const ZipError&) = delete;
  zip_error_t* Get() { return &error_; }
  std::string Text() { return zip_error_strerror(&error_); }

 private:
  zip_error_t error_;
};

[[noreturn]] void RaiseZipError(const std::string& reason) {
  RaiseError("Cannot build the zip archive: " + reason);
}

// The bytes a closed in-memory archive left in its source.
std::string SourceBytes(zip_source_t* source) {
  if (zip_source_open(source) < 0 || zip_source_seek(source, 0, SEEK_END) < 0) {
    RaiseZipError(zip_error_strerror(zip_source_error(source)));
  }
  const zip_int64_t size = zip_source_tell(source);
  std::string bytes(static_cast<size_t>(size < 0 ? 0 : size), '\0');
  // The length was found by moving to the end, so the source is rewound before reading. Reading
  // fewer bytes than that length counts as a failure, not as a shorter archive.
  const bool read = size >= 0 && zip_source_seek(source, 0, SEEK_SET) == 0 &&
                    zip_source_read(source, bytes.data(), bytes.size()) == size;
  zip_source_close(source);
  if (!read) RaiseZipError(zip_error_strerror(zip_source_error(source)));
  return bytes;
}

// Zip marks a folder by a trailing slash, so "docs/" is skipped and "docs/a.xml" is not. A null
// name counts as a file and ends the search in UnzipFirstEntry.
bool IsFolderEntry(const char* name) {
  const std::string_view text(name == nullptr ? "" : name);
  return !text.empty() && text.back() == '/';
}

VUnzipped Unreadable(std::string reason) {
  VUnzipped result;
  result.Error = std::move(reason);
  return result;
}

VUnzipped BadPassword() {
  VUnzipped result;
  result.Status = VUnzipped::TStatus::BadPassword;
  return result;
}

// An encrypted entry opened with no password and one opened with a wrong password are treated
// alike: both lead to BadPassword.
bool IsPasswordError(int code) {
  return code == ZIP_ER_WRONGPASSWD || code == ZIP_ER_NOPASSWD;
}

}  // namespace

std::string ZipSingleEntry(std::string_view entryName, std::string_view content,
                           const std::string& password) {
  ZipError error;
  SourcePtr target(zip_source_buffer_create(nullptr, 0, 0, error.Get()));
  if (!target) RaiseZipError(error.Text());
  // The archive frees its source when it closes; the bytes are wanted after that.
  zip_source_keep(target.get());
  ArchivePtr archive(zip_open_from_source(target.get(), ZIP_TRUNCATE, error.Get()));
  if (!archive) RaiseZipError(error.Text());

  // The buffer refers to content without copying it, so content must stay alive until zip_close
  // has read it.
  zip_source_t* entry = zip_source_buffer(archive.get(), content.data(), content.size(), 0);
  const std::string name(entryName);
  const zip_int64_t index =
      entry == nullptr ? -1 : zip_file_add(archive.get(), name.c_str(), entry, ZIP_FL_ENC_UTF_8);
  // The archive takes over the entry source only when the add succeeds; after a failure it still
  // has to be freed here.
  if (index < 0) {
    if (entry != nullptr) zip_source_free(entry);
    RaiseZipError(zip_strerror(archive.get()));
  }
  const auto at = static_cast<zip_uint64_t>(index);
  // The first two calls only record settings; compressing and encrypting happen in zip_close. If a
  // step fails, the archive is still held and is discarded as the error unwinds.
  if (zip_set_file_compression(archive.get(), at, ZIP_CM_DEFLATE, 0) < 0 ||
      (!password.empty() &&
       zip_file_set_encryption(archive.get(), at, ZIP_EM_TRAD_PKWARE, password.c_str()) < 0) ||
      zip_close(archive.get()) < 0) {
    RaiseZipError(zip_strerror(archive.get()));
  }
  archive.release();  // closed
  return SourceBytes(target.get());
}

VUnzipped UnzipFirstEntry(std::string_view archiveBytes, const std::string& password) {
  ZipError error;
  SourcePtr source(
      zip_source_buffer_create(archiveBytes.data(), archiveBytes.size(), 0, error.Get()));
  if (!source) return Unreadable(error.Text());
  ArchivePtr archive(zip_open_from_source(source.get(), ZIP_RDONLY, error.Get()));
  if (!archive) return Unreadable(error.Text());
  source.release();  // the archive owns it now

  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  zip_int64_t index = 0;
  while (index < count && IsFolderEntry(zip_get_name(archive.get(), index, 0))) ++index;
  // Reached for an archive with no entries as well as for one with folders only.
  if (index >= count) return Unreadable("the archive holds no file");
  const auto at = static_cast<zip_uint64_t>(index);

  zip_stat_t stat;
  if (zip_stat_index(archive.get(), at, 0, &stat) < 0) {
    return Unreadable(zip_strerror(archive.get()));
  }
  const bool encrypted =
      (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE;
  // Refused before opening: the library leaks what it set up for an entry it then cannot read.
  if (encrypted && !zip_encryption_method_supported(stat.encryption_method, 0)) {
    return Unreadable("the file is encrypted in a way that cannot be read");
  }
  if ((stat.valid & ZIP_STAT_COMP_METHOD) &&
      !zip_compression_method_supported(stat.comp_method, 0)) {
    return Unreadable("the file is compressed in a way that cannot be read");
  }
  FilePtr file(zip_fopen_index_encrypted(archive.get(), at, 0,
                                         password.empty() ? nullptr : password.c_str()));
  if (!file) {
    if (IsPasswordError(zip_error_code_zip(zip_get_error(archive.get())))) return BadPassword();
    return Unreadable(zip_strerror(archive.get()));
  }

  VUnzipped result;
  char buffer[64 * 1024];
  for (;;) {
    const zip_int64_t read = zip_fread(file.get(), buffer, sizeof buffer);
    if (read == 0) break;
    if (read < 0) {
      // Garbage from a wrong password that passed the one-byte check fails the checksum or
      // does not inflate.
      if (encrypted) return BadPassword();
      return Unreadable(zip_file_strerror(file.get()));
    }
    // Counts the bytes actually inflated rather than the size the entry states, and checks before
    // appending, so Content stays within 1,073,741,824 bytes.
    if (static_cast<zip_int64_t>(result.Content.size()) + read > kMaxEntryBytes) {
      return Unreadable("the entry is too large");
    }
    result.Content.append(buffer, static_cast<size_t>(read));
  }
  // Set only once the entry has been read to its end; the earlier returns build a fresh result, so
  // partial content is dropped.
  result.Status = VUnzipped::TStatus::Extracted;
  return result;
}

}  // namespace brantor
