#pragma once

#include <memory>

#include "ui/system/view_form.h"

class QAction;
class QListView;
class QMenu;

namespace brantor {

class TTenureCards;
class TViewObserver;
class VModel;
class VTenure;

// The Tenure view: the selected property's tenure interests as cards, green for a freehold and
// blue for a leasehold with its head lease's dates. Interests are added, edited in the freehold
// or head-lease dialog, switched between freehold and leasehold and deleted here.
class TTenureViewForm : public TViewForm {
  Q_OBJECT

 public:
  TTenureViewForm(QWidget* owner, VModel& model);
  ~TTenureViewForm() override;

  void RefreshView() override;

  void AddFreehold();
  void AddLeasehold();
  void EditCurrent();
  void DeleteCurrent();
  // Leasehold to freehold (asked first, the head lease going) or freehold to leasehold.
  void SwitchCurrent();

  TTenureCards& Cards() const { return *cards_; }
  QListView& CardView() const { return *cvTenures_; }
  QMenu& PopupMenu() const { return *popup_; }
  // The card the focus is on, or -1.
  int CurrentCard() const;

 private:
  void AddTenure(bool leasehold);
  // The freehold or head-lease dialog as the tenure has a head lease; true on OK.
  static bool EditTenure(VTenure& tenure);
  void UpdateSwitchCaption();

  VModel& model_;
  TTenureCards* cards_;
  QListView* cvTenures_;
  QMenu* popup_;
  QAction* actAddFreehold_;
  QAction* actAddLeasehold_;
  QAction* actEdit_;
  QAction* actDelete_;
  QAction* setTenure_;
  std::unique_ptr<TViewObserver> observer_;
};

}  // namespace brantor
