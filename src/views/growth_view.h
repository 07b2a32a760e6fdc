#pragma once

#include <memory>

#include "views/profile_view.h"

namespace brantor {

class TdsRateProfile;
class VRateProfileList;

// Which rate profiles a growth view shows: growth or indexation, of the selected property or of
// the master portfolio.
class TRateProfileContext {
 public:
  explicit TRateProfileContext(VModel& model) : model_(model) {}
  virtual ~TRateProfileContext() = default;

  // nullptr when no property is selected.
  virtual VRateProfileList* GetPropertyProfiles() const = 0;
  virtual VRateProfileList& GetPortfolioProfiles() const = 0;

 protected:
  VModel& model_;
};

class TGrowthContext : public TRateProfileContext {
 public:
  using TRateProfileContext::TRateProfileContext;
  VRateProfileList* GetPropertyProfiles() const override;
  VRateProfileList& GetPortfolioProfiles() const override;
};

class TIndexationContext : public TRateProfileContext {
 public:
  using TRateProfileContext::TRateProfileContext;
  VRateProfileList* GetPropertyProfiles() const override;
  VRateProfileList& GetPortfolioProfiles() const override;
};

// The Growth/Inflation view, or with an indexation context the Indexation view: rate profiles
// with a rate per year for twenty years.
class TGrowthViewForm : public TProfileViewForm {
  Q_OBJECT

 public:
  TGrowthViewForm(QWidget* owner, VModel& model, std::unique_ptr<TRateProfileContext> context,
                  const QString& caption = "Growth/Inflation");
  ~TGrowthViewForm() override;

  TdsRateProfile& Source() const { return *source_; }

 protected:
  VObjectList* PropertyProfiles() const override;
  VObjectList* PortfolioProfiles() const override;
  void Bind(VObjectList* list) override;
  bool AddProfile() override;
  bool EditProfile(int record) override;

 private:
  std::unique_ptr<TRateProfileContext> context_;
  TdsRateProfile* source_;
};

}  // namespace brantor
