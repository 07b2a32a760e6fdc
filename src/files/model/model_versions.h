#pragma once

namespace brantor::model_versions {

// The format versions of the model document: the writer writes the current one, and each
// threshold is the version that began storing a value its own way.
inline constexpr int kCurrent = 13;
inline constexpr int kOldest = 1;
// The unit's indexation scope element; older documents derive it from the lease type.
inline constexpr int kIndexationScope = 3;
// The cap profile's exit method; older documents exit with the profile's own method.
inline constexpr int kExitMethod = 7;
// The property's global assumptions; older documents keep them in legacy elements.
inline constexpr int kGlobalAssumptions = 8;
// Quarter-day profile names; older documents hold a region word.
inline constexpr int kQuarterDaysProfileName = 9;

}  // namespace brantor::model_versions
