#pragma once

#include <QPointer>
#include <QStyledItemDelegate>
#include <functional>

namespace brantor {

// The cell editors of every grid, chosen per cell by the source: a line edit for texts, numbers,
// money and dates, a drop-down list for references and enumerations; check boxes toggle in
// place. A number or date the cell cannot take leaves its value and, once the edit is over, is
// warned about.
class TGridDelegate : public QStyledItemDelegate {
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

  // The editor open now, if any.
  QWidget* OpenEditor() const { return editor_; }
  // Check boxes toggle only while the grid may be edited.
  void SetEditable(bool editable) { editable_ = editable; }
  // Shows the warning refusing typed text; through the system's message boxes unless replaced.
  std::function<void(const QString&)> Warn;
  // Lets a grid dress an editor it opens for a cell (a masked password, a browse button).
  std::function<void(QWidget& editor, const QModelIndex& index)> OnEditorCreated;

 signals:
  // The user changed the value in the open editor: the model has something unsaved.
  void EditorChanged();

 private:
  mutable QPointer<QWidget> editor_;
  bool editable_ = false;
};

}  // namespace brantor
