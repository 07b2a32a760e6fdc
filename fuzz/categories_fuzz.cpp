// Property and unit category files: a list of table names and a section of values for each.
#include <cstdint>
#include <string>

#include "core/settings/category_registry.h"
#include "support/fuzz_support.h"

using namespace brantor;

namespace {

// Turns a category file into one string, each table name in brackets with its values below it line
// by line, in the order the registry gives them. A failed load gives no string. The entry point
// passes this on together with a second function that loads and saves the same file.
std::optional<std::string> Load(const std::string& file) {
  fuzz::QuietNotifier notifier;
  VCategoryRegistry registry(file);
  if (!registry.LoadFromFile()) {
    return std::nullopt;
  }
  std::string state;
  for (const std::string& name : registry.GetTableNames()) {
    state += "[" + name + "]\n";
    for (const std::string& value : registry.GetValues(name)) state += value + "\n";
  }
  return state;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  fuzz::CheckFileReader(bytes, "UnitCategories.ini", {Load, [](const std::string& file) {
                                                        fuzz::QuietNotifier notifier;
                                                        VCategoryRegistry registry(file);
                                                        // The result is not looked at, so the save below
                                                        // runs after a failed load too.
                                                        registry.LoadFromFile();
                                                        registry.SaveToFile();
                                                      }});
  return 0;
}
