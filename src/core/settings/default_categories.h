#pragma once

#include <string>
#include <vector>

namespace brantor {

class VCategoryRegistry;

// A built-in list of values for one category.
class VCustomCategories {
 public:
  virtual ~VCustomCategories() = default;
  // Appends the values in their built-in order.
  virtual void GetValues(std::vector<std::string>& values) const = 0;
};

class VIPDRegions : public VCustomCategories {
 public:
  void GetValues(std::vector<std::string>& values) const override;
};

class VIPDSectors : public VCustomCategories {
 public:
  void GetValues(std::vector<std::string>& values) const override;
};

class VCovenants : public VCustomCategories {
 public:
  void GetValues(std::vector<std::string>& values) const override;
};

class VUseTypes : public VCustomCategories {
 public:
  void GetValues(std::vector<std::string>& values) const override;
};

// A built-in set of categories with their values, used when a registry has no file yet.
class VDefaultCategories {
 public:
  virtual ~VDefaultCategories() = default;
  virtual void Apply(VCategoryRegistry& registry) const = 0;
};

// "Region" and "Sector".
class VDefaultPropertyCategories : public VDefaultCategories {
 public:
  void Apply(VCategoryRegistry& registry) const override;
};

// "Tenant Covenant", "Guarantor Covenant" and "Use Type".
class VDefaultUnitCategories : public VDefaultCategories {
 public:
  void Apply(VCategoryRegistry& registry) const override;
};

}  // namespace brantor
