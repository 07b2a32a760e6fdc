/*
 * Holds the parts of a postal address as separate texts, all empty at first.
 */
#pragma once

#include <string>

namespace brantor {

struct VAddress {
  std::string Street;
  std::string Town;
  std::string County;
  std::string PostCode;
  std::string Country;
};

}  // namespace brantor
