#pragma once

#include <QComboBox>

#include "core/identity/object_list.h"

namespace brantor {

// A profile choice: "Local" with the edited object's own profile, then the property's profiles,
// then the master portfolio's, each as the caller names them. A profile in none of these is
// shown as "(" + its name + ")", so it is neither hidden nor lost.
class TProfileCombo : public QComboBox {
  Q_OBJECT

 public:
  explicit TProfileCombo(QWidget* parent = nullptr);

  void SetProfiles(VObject* local, const TNamedObjects& propertyProfiles,
                   const TNamedObjects& masterProfiles);

  VObject* Value() const;
  void SetValue(VObject* profile);
  // Whether the edited object's own profile, "Local", is the one chosen.
  bool LocalChosen() const;

 private:
  int listed_ = 0;  // the items put in by SetProfiles
};

}  // namespace brantor
