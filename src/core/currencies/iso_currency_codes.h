#pragma once

#include <string>
#include <string_view>

namespace brantor {

class VCurrencyCodeList;

// Where the system's iso-codes data lists the currencies of ISO 4217.
inline constexpr const char* kIsoCurrencyCodesFile = "/usr/share/xml/iso-codes/iso_4217.xml";

// Adds the current currencies of an ISO 4217 list in the iso-codes XML form (withdrawn ones left
// out), in its order, each described by its name and, for the common ones, with its symbol. Codes
// the list already knows are kept as they are. Raises EVError naming sourceName when the text is
// not such a list.
void AddIsoCurrencyCodes(VCurrencyCodeList& list, std::string_view text,
                         const std::string& sourceName);

// As AddIsoCurrencyCodes, read from fileName; raises EVError naming the file when it cannot be
// read.
void LoadIsoCurrencyCodes(VCurrencyCodeList& list,
                          const std::string& fileName = kIsoCurrencyCodesFile);

}  // namespace brantor
