#pragma once

#include <string>
#include <string_view>

namespace brantor {

class VProperty;

// Answers the value of a named field of some object, for criteria to test.
class VLookup {
 public:
  virtual ~VLookup() = default;
  virtual std::string GetValue(std::string_view fieldName) const = 0;
};

// The fields of one property: "Name", "Ref" (ignoring case) and its categories by name; a
// category the property lacks reads as empty.
class VPropertyLookup : public VLookup {
 public:
  void SetProperty(const VProperty& property) { property_ = &property; }
  std::string GetValue(std::string_view fieldName) const override;

 private:
  const VProperty* property_ = nullptr;
};

}  // namespace brantor
