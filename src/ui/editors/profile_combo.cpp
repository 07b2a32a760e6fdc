/*
 * Keeps the listed profiles first and at most one extra entry after them, with listed_ marking the
 * boundary. SetProfiles has to run before SetValue, since it clears the list and the choice with
 * it.
 */
#include "ui/editors/profile_combo.h"

#include "ui/editors/field_width.h"
#include "ui/grid/grid_values.h"

namespace brantor {

TProfileCombo::TProfileCombo(QWidget* parent) : QComboBox(parent) {}

void TProfileCombo::SetProfiles(VObject* local, const TNamedObjects& propertyProfiles,
                                const TNamedObjects& masterProfiles) {
  clear();
  addItem("Local", ObjectToVariant(local));
  for (const TNamedObjects* profiles : {&propertyProfiles, &masterProfiles}) {
    for (const auto& [name, profile] : *profiles)
      addItem(QString::fromStdString(name), ObjectToVariant(profile));
  }
  listed_ = count();
  WidenForEntries(*this);
}

VObject* TProfileCombo::Value() const {
  return VariantToObject(currentData());
}

// Goes by position: before SetProfiles has run, an extra entry can stand at index 0, hence the
// check on listed_.
bool TProfileCombo::LocalChosen() const {
  return listed_ > 0 && currentIndex() == 0;
}

void TProfileCombo::SetValue(VObject* profile) {
  while (count() > listed_) removeItem(count() - 1);
  int index = findData(ObjectToVariant(profile));
  // A null profile that matches no entry keeps index -1, which leaves nothing chosen.
  if (index < 0 && profile != nullptr) {
    addItem(QString::fromStdString("(" + profile->Name + ")"), ObjectToVariant(profile));
    index = count() - 1;
    WidenForEntries(*this);
  }
  setCurrentIndex(index);
}

}  // namespace brantor
