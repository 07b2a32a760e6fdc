#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QMenu;

namespace brantor {

class TGridView;

// The add, edit, delete and include actions every grid over a model list offers, on its popup
// menu, the Delete key and a double-click over a record; each runs guarded. A view or dialog
// declares what its items' dialogs do, the rest is done here once.
class TGridActions : public QObject {
  Q_OBJECT

 public:
  struct TCommands {
    // Opens the item's dialog on a new item and adds it at the end of the list on OK; true then.
    std::function<bool()> Add{};
    // Opens the dialog on the item at record; true on OK.
    std::function<bool(int record)> Edit{};
    // Replaces the confirmed delete of the record, for lists whose owner deletes its items.
    std::function<void(int record)> Delete{};
    // Whether the item at record counts, and toggling it; both or neither.
    std::function<bool(int record)> IsIncluded{};
    std::function<void(int record)> ToggleInclude{};
    // Marks the model changed after a confirmed change.
    std::function<void()> Modified{};
    // Enter on a record opens it as a double-click does, outside quick edit: in a view, where
    // Enter has no default button to press.
    bool EnterEdits = false;
    QString DeleteQuestion = "Delete this item?";
    // Asked by Edit with no record focused; Yes adds one. Empty hands that case to Edit, with
    // record -1.
    QString AddQuestion = "There are no items.\n\nAdd an item now?";
  };

  TGridActions(TGridView& view, TCommands commands);

  QMenu& PopupMenu() const { return *popup_; }
  QAction& AddAction() const { return *add_; }
  QAction& EditAction() const { return *edit_; }
  QAction& DeleteAction() const { return *delete_; }
  QAction& IncludeAction() const { return *include_; }

  void Add();
  void Edit();
  void Delete();
  void ToggleInclude();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Changed();
  void UpdateIncludeCaption();

  TGridView& view_;
  TCommands commands_;
  QMenu* popup_;
  QAction* add_;
  QAction* edit_;
  QAction* delete_;
  QAction* include_;
};

}  // namespace brantor
