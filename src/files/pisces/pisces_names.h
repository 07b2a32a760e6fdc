#pragma once

namespace brantor::pisces_names {

// Names of the PISCES envelope, shared by the loader and the writers.
inline constexpr const char* Pisces = "Pisces";
inline constexpr const char* Version = "Version";
inline constexpr const char* With = "With";
inline constexpr const char* OstralInvestor = "Ostral Investor";

// The versions read, and the readers that take them.
inline constexpr const char* Version14 = "1.4";
inline constexpr const char* Version15 = "1.5";
inline constexpr const char* Version161 = "1.6.1";

// A zipped PISCES file, compared in lower case; its one entry is the ".pie" document.
inline constexpr const char* ZippedExtension = ".cpi";
inline constexpr const char* DocumentExtension = ".pie";

}  // namespace brantor::pisces_names
