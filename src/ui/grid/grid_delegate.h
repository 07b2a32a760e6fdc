#pragma once

#include <QPersistentModelIndex>
#include <QPointer>
#include <functional>
#include <optional>
#include <string>

#include "ui/grid/elided_tip_delegate.h"

class QKeyEvent;
class QLineEdit;

namespace brantor {

// The cell editors of every grid, chosen per cell by the source: a line edit for texts, numbers,
// money and dates, a drop-down list no wider than the window for references and enumerations;
// check boxes toggle in place. An editor shows a figure as its cell does, to the cell's decimals.
// A number or date typed that the cell cannot take leaves its value and, once the edit is over,
// is warned about; the keys that go on from the cell and the window's actions leave it in its
// editor as typed, as does the focus going to a button; an editor passed over, or left in a
// window the user cancels, writes nothing.
// Escape in an editor gives the cell back its value and goes no further. The arrows leave a cell
// as in a sheet, writing what was typed: from an editor opened by typing each of them, from one
// opened otherwise Up and Down, and Left and Right at the ends of the text. A text cut short is
// shown whole on hover. While the grid is edited in place, a cell that takes no input is shaded.
class TGridDelegate : public TElidedTipDelegate {
  Q_OBJECT

 public:
  explicit TGridDelegate(QObject* parent = nullptr);

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override;
  void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
  bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

  bool eventFilter(QObject* object, QEvent* event) override;

  // The editor open now, if any.
  QWidget* OpenEditor() const { return editor_; }
  // The editor about to open was opened by typing, so that Left and Right leave it.
  void SetOpenedByTyping(bool typed) { openedByTyping_ = typed; }
  // The warning refusing the text typed into the open editor, when its cell cannot take it.
  std::optional<std::string> OpenEditorRefusal() const;
  // Refuses the open editor's text, if its cell cannot take it: the warning comes once the edit
  // is over, the editor stays open with the text as typed and takes the focus. False when the
  // text is refused.
  bool TakesOpenEditor() const;
  // Check boxes toggle, and cells that take no input are shaded, only while the grid may be edited.
  void SetEditable(bool editable) { editable_ = editable; }
  // Shows the warning refusing typed text; through the system's message boxes unless replaced.
  std::function<void(const QString&)> Warn;
  // Lets a grid dress an editor it opens for a cell (a masked password, a browse button).
  std::function<void(QWidget& editor, const QModelIndex& index)> OnEditorCreated;

 signals:
  // The user changed the value in the open editor: the model has something unsaved.
  void EditorChanged();

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

 private:
  // Whether key, pressed in the open editor, leaves the cell.
  bool LeavesCell(const QKeyEvent& key) const;
  // Reads text kept as typed once the focus reaches another field or cell of the window.
  void AwaitField();
  // Shows the warning once the edit is over: a box opened while the editor commits would take
  // the focus from the grid in the middle of it.
  void WarnLater(const std::string& warning) const;

  mutable QPointer<QWidget> editor_;
  mutable QPersistentModelIndex editorIndex_;
  mutable QMetaObject::Connection awaiting_;
  // The warning on its way.
  mutable QString warning_;
  bool openedByTyping_ = false;
  bool editable_ = false;
};

// The line a cell's editor is typed into: the editor itself, or its list's; null for a list that
// takes no typing.
QLineEdit* EditorLine(QWidget* editor);

}  // namespace brantor
