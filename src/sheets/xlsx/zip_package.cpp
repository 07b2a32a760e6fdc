#include "sheets/xlsx/zip_package.h"

#include <zip.h>

#include <algorithm>
#include <set>

#include "core/runtime/error.h"
#include "core/runtime/text_compare.h"

namespace brantor {

namespace {

// A deflated part can claim far more than it holds; no sheet the program reads comes near this.
constexpr zip_int64_t kMaxPartBytes = zip_int64_t{256} << 20;
// All the parts read from one package: a workbook may list one large sheet part many times.
constexpr std::int64_t kMaxPackageBytes = std::int64_t{512} << 20;

[[noreturn]] void RaiseUnreadable(const std::string& reason) {
  RaiseError("The workbook cannot be read: " + reason);
}

struct FileCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};

}  // namespace

ZipPackage::ZipPackage(std::string_view bytes) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  archive_ = source == nullptr ? nullptr : zip_open_from_source(source, ZIP_RDONLY, &error);
  if (archive_ == nullptr) {
    if (source != nullptr) zip_source_free(source);
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    RaiseUnreadable(reason);
  }
  zip_error_fini(&error);
  try {
    RefuseTwiceNamedParts();
  } catch (...) {
    zip_discard(archive_);
    throw;
  }
}

ZipPackage::~ZipPackage() {
  zip_discard(archive_);
}

bool ZipPackage::Contains(const std::string& name) const {
  return zip_name_locate(archive_, name.c_str(), 0) >= 0;
}

void ZipPackage::RefuseLargerReads(const std::vector<std::string>& names) const {
  std::int64_t claimed = 0;
  for (const std::string& name : names) {
    zip_stat_t stat;
    if (zip_stat(archive_, name.c_str(), 0, &stat) < 0 || !(stat.valid & ZIP_STAT_SIZE)) continue;
    claimed += static_cast<std::int64_t>(std::min<zip_uint64_t>(stat.size, kMaxPartBytes + 1));
    RefuseBeyondBudget(claimed, name);
  }
}

std::optional<std::string> ZipPackage::Read(const std::string& name) const {
  const zip_int64_t index = zip_name_locate(archive_, name.c_str(), 0);
  if (index < 0) return std::nullopt;
  const auto at = static_cast<zip_uint64_t>(index);
  zip_stat_t stat;
  if (zip_stat_index(archive_, at, 0, &stat) < 0) RaiseUnreadable(zip_strerror(archive_));
  // Refused before opening: the library leaks what it set up for a part it then cannot read.
  if (((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE) ||
      ((stat.valid & ZIP_STAT_COMP_METHOD) &&
       !zip_compression_method_supported(stat.comp_method, 0))) {
    RaiseUnreadable("\"" + name + "\" is stored in a way that cannot be read");
  }
  // The size a part claims refuses it before anything is unpacked; what it really holds is
  // counted as it comes.
  if (stat.valid & ZIP_STAT_SIZE) {
    if (stat.size > static_cast<zip_uint64_t>(kMaxPartBytes)) {
      RaiseUnreadable("\"" + name + "\" is too large");
    }
    RefuseBeyondBudget(static_cast<std::int64_t>(stat.size), name);
  }
  const std::unique_ptr<zip_file_t, FileCloser> file(zip_fopen_index(archive_, at, 0));
  if (!file) RaiseUnreadable(zip_strerror(archive_));
  std::string bytes;
  char buffer[64 * 1024];
  for (;;) {
    const zip_int64_t read = zip_fread(file.get(), buffer, sizeof buffer);
    if (read == 0) break;
    if (read < 0) RaiseUnreadable("\"" + name + "\": " + zip_file_strerror(file.get()));
    if (static_cast<zip_int64_t>(bytes.size()) + read > kMaxPartBytes) {
      RaiseUnreadable("\"" + name + "\" is too large");
    }
    RefuseBeyondBudget(read, name);
    unpacked_ += read;
    bytes.append(buffer, static_cast<std::size_t>(read));
  }
  return bytes;
}

void ZipPackage::RefuseTwiceNamedParts() const {
  // Part names are the same whatever the case of their letters.
  std::set<std::string> names;
  const zip_int64_t count = zip_get_num_entries(archive_, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* name = zip_get_name(archive_, static_cast<zip_uint64_t>(i), 0);
    if (name == nullptr) RaiseUnreadable(zip_strerror(archive_));
    if (!names.insert(LowerCaseText(name)).second) {
      RaiseUnreadable("it is damaged, holding the part \"" + std::string(name) +
                      "\" twice, and programs differ in which of the two they read");
    }
  }
}

void ZipPackage::RefuseBeyondBudget(std::int64_t more, const std::string& name) const {
  if (unpacked_ + more > kMaxPackageBytes) {
    RaiseUnreadable("it unpacks to more than " + std::to_string(kMaxPackageBytes >> 20) +
                    " MB (at \"" + name + "\"), more than any workbook the program reads");
  }
}

}  // namespace brantor
