#pragma once

#include <string>
#include <utility>
#include <vector>

namespace brantor {

// What an export leaves out that would change a figure, told once the file is written: one line
// for each property or unit, "Kestrel Parade, Unit 1: the relet rent-free period and
// probability", in the order first met.
class VPISCESLosses {
 public:
  // what is added to the line of subject, after anything already said of it.
  void Add(const std::string& subject, const std::string& what);
  std::vector<std::string> Lines() const;
  bool Empty() const { return subjects_.empty(); }

 private:
  std::vector<std::pair<std::string, std::vector<std::string>>> subjects_;
};

// "a", "a and b", "a, b and c".
std::string JoinAsList(const std::vector<std::string>& items);

}  // namespace brantor
