#include "sheets/xlsx/zip_rewrite.h"

#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "core/runtime/error.h"

namespace brantor {

namespace {

[[noreturn]] void RaiseUnwritable(const std::string& reason) {
  RaiseError("The workbook cannot be changed: " + reason);
}

// The whole content of a buffer source.
std::string ContentOf(zip_source_t* source) {
  if (zip_source_open(source) < 0) RaiseUnwritable(zip_error_strerror(zip_source_error(source)));
  std::string bytes;
  char buffer[64 * 1024];
  for (;;) {
    const zip_int64_t read = zip_source_read(source, buffer, sizeof buffer);
    if (read < 0) {
      const std::string reason = zip_error_strerror(zip_source_error(source));
      zip_source_close(source);
      RaiseUnwritable(reason);
    }
    if (read == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(read));
  }
  zip_source_close(source);
  return bytes;
}

// Puts the parts into the archive opened on the package and takes the removed ones out; the
// library copies every other part's stored bytes when it closes the archive.
void ReplaceIn(zip_t* archive, const std::map<std::string, std::string>& parts,
               const std::set<std::string>& removed) {
  for (const std::string& name : removed) {
    const zip_int64_t found = zip_name_locate(archive, name.c_str(), 0);
    if (found >= 0 && zip_delete(archive, static_cast<zip_uint64_t>(found)) < 0) {
      RaiseUnwritable(zip_strerror(archive));
    }
  }
  for (const auto& [name, bytes] : parts) {
    zip_source_t* entry = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    if (entry == nullptr) RaiseUnwritable(zip_strerror(archive));
    const zip_int64_t found = zip_name_locate(archive, name.c_str(), 0);
    zip_int64_t at = found;
    if (found >= 0) {
      if (zip_file_replace(archive, static_cast<zip_uint64_t>(found), entry, 0) < 0) at = -1;
    } else {
      at = zip_file_add(archive, name.c_str(), entry, ZIP_FL_ENC_UTF_8);
    }
    if (at < 0) {
      zip_source_free(entry);
      RaiseUnwritable(zip_strerror(archive));
    }
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(at), ZIP_CM_DEFLATE, 0);
  }
}

}  // namespace

std::string ReplaceZipParts(std::string_view package,
                            const std::map<std::string, std::string>& parts,
                            const std::set<std::string>& removed) {
  zip_error_t error;
  zip_error_init(&error);
  // The library takes a copy of its own: as it writes the new package it may free what it was
  // given.
  void* copy = std::malloc(std::max<std::size_t>(package.size(), 1));
  if (copy == nullptr) throw std::bad_alloc();
  std::memcpy(copy, package.data(), package.size());
  zip_source_t* source = zip_source_buffer_create(copy, package.size(), 1, &error);
  if (source == nullptr) std::free(copy);
  zip_t* archive = source == nullptr ? nullptr : zip_open_from_source(source, 0, &error);
  if (archive == nullptr) {
    if (source != nullptr) zip_source_free(source);
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    RaiseError("The workbook cannot be read: " + reason);
  }
  zip_error_fini(&error);
  // The source outlives the archive: it holds the package written when the archive closes.
  zip_source_keep(source);
  try {
    ReplaceIn(archive, parts, removed);
  } catch (...) {
    zip_discard(archive);
    zip_source_free(source);
    throw;
  }
  if (zip_close(archive) < 0) {
    const std::string reason = zip_strerror(archive);
    zip_discard(archive);
    zip_source_free(source);
    RaiseUnwritable(reason);
  }
  try {
    std::string bytes = ContentOf(source);
    zip_source_free(source);
    return bytes;
  } catch (...) {
    zip_source_free(source);
    throw;
  }
}

}  // namespace brantor
