/*
 * Gathers what an export leaves out under each subject and joins it into one line of text per
 * subject. Subjects and their entries are searched linearly, keep the order they were added in,
 * and a repeated entry is stored once.
 */
#include "files/pisces/pisces_losses.h"

#include <algorithm>

namespace brantor {

void VPISCESLosses::Add(const std::string& subject, const std::string& what) {
  auto at = std::ranges::find(subjects_, subject, &decltype(subjects_)::value_type::first);
  if (at == subjects_.end()) at = subjects_.insert(subjects_.end(), {subject, {}});
  if (std::ranges::find(at->second, what) == at->second.end()) at->second.push_back(what);
}

std::vector<std::string> VPISCESLosses::Lines() const {
  std::vector<std::string> lines;
  for (const auto& [subject, lost] : subjects_) lines.push_back(subject + ": " + JoinAsList(lost));
  return lines;
}

std::string JoinAsList(const std::vector<std::string>& items) {
  std::string text;
  for (size_t i = 0; i < items.size(); ++i) {
    // With three items, i = 1 puts ", " before the second and i = 2 puts " and " before the last.
    if (i > 0) text += i + 1 == items.size() ? " and " : ", ";
    text += items[i];
  }
  return text;
}

}  // namespace brantor
