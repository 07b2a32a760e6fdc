#pragma once

#include <string>

#include "core/profiles/cap_profile.h"
#include "core/profiles/rate_profile.h"

namespace brantor {

class VCustomPortfolio;
class VPortfolio;
class VProperty;
class VUnit;

enum class TProfileType { Capitalisation, Growth, Indexation };

// What differs between pointing the units of one property and those of a whole portfolio at one
// profile: the caption, the question, the profiles offered and the units updated.
class TProfileSetup {
 public:
  virtual ~TProfileSetup() = default;

  virtual std::string GetCaption() const = 0;
  virtual std::string GetConfirmation() const = 0;
  virtual VCapProfileList& GetCapProfiles() = 0;
  virtual VRateProfileList& GetGrowthProfiles() = 0;
  virtual VRateProfileList& GetIndexationProfiles() = 0;
  // Every unit in scope, included in valuations or not, refers to profile.
  virtual void AssignCapProfile(VCapProfile& profile) = 0;
  virtual void AssignGrowthProfile(VRateProfile& profile) = 0;
  virtual void AssignIndexationProfile(VRateProfile& profile) = 0;

  // The list of type's profiles, and the assignment of one of them.
  VObjectList& Profiles(TProfileType type);
  void Assign(TProfileType type, VObject& profile);
};

// The units of one property, offered the property's own profiles. The property is not owned.
class TProfileSetupProperty : public TProfileSetup {
 public:
  explicit TProfileSetupProperty(VProperty& property) : property_(property) {}

  std::string GetCaption() const override { return "Property Profile Setup"; }
  std::string GetConfirmation() const override {
    return "This will update all units in property. Proceed?";
  }
  VCapProfileList& GetCapProfiles() override;
  VRateProfileList& GetGrowthProfiles() override;
  VRateProfileList& GetIndexationProfiles() override;
  void AssignCapProfile(VCapProfile& profile) override;
  void AssignGrowthProfile(VRateProfile& profile) override;
  void AssignIndexationProfile(VRateProfile& profile) override;

 private:
  VProperty& property_;
};

// The units of every property of a portfolio, offered the model's profiles, which the master
// portfolio holds (the portfolio itself, or the one a virtual portfolio selects from). Neither
// is owned.
class TProfileSetupPortfolio : public TProfileSetup {
 public:
  TProfileSetupPortfolio(VCustomPortfolio& portfolio, VPortfolio& master)
      : portfolio_(portfolio), master_(master) {}

  std::string GetCaption() const override { return "Portfolio Profile Setup"; }
  std::string GetConfirmation() const override {
    return "This will update all units in entire portfolio. Proceed?";
  }
  VCapProfileList& GetCapProfiles() override;
  VRateProfileList& GetGrowthProfiles() override;
  VRateProfileList& GetIndexationProfiles() override;
  void AssignCapProfile(VCapProfile& profile) override;
  void AssignGrowthProfile(VRateProfile& profile) override;
  void AssignIndexationProfile(VRateProfile& profile) override;

 private:
  VCustomPortfolio& portfolio_;
  VPortfolio& master_;
};

}  // namespace brantor
