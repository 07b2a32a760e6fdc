#pragma once

#include "views/profile_view.h"

namespace brantor {

class TdsCapProfile;

// The Capitalisation Rates view: the capitalisation profiles of the selected property or of the
// master portfolio.
class TCapRatesViewForm : public TProfileViewForm {
  Q_OBJECT

 public:
  TCapRatesViewForm(QWidget* owner, VModel& model);

  TdsCapProfile& Source() const { return *source_; }

 protected:
  VObjectList* PropertyProfiles() const override;
  VObjectList* PortfolioProfiles() const override;
  void Bind(VObjectList* list) override;
  bool AddProfile() override;
  bool EditProfile(int record) override;

 private:
  TdsCapProfile* source_;
};

}  // namespace brantor
