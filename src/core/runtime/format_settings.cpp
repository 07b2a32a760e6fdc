/*
 * Holds the two shared settings objects, each built on its first use.
 */
#include "core/runtime/format_settings.h"

namespace brantor {

const FormatSettings& FileFormatSettings() {
  static const FormatSettings settings;
  return settings;
}

FormatSettings& DisplayFormatSettings() {
  static FormatSettings settings;
  return settings;
}

}  // namespace brantor
