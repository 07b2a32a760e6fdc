#pragma once

#include <QTableView>

namespace brantor {

class TGridDataSource;
class TGridDelegate;
class TGridFooter;

// The table every grid view and grid dialog shows its data source in: rows selected whole
// until quick edit lets cells be edited in place, with the new-item row where allowed; a footer
// with the summed columns' totals; a column chooser on the header's context menu.
class TGridView : public QTableView {
  Q_OBJECT

 public:
  explicit TGridView(QWidget* parent = nullptr);

  // Shows source (not owned), which keeps its declared column numbers however columns move.
  void SetSource(TGridDataSource* source);
  TGridDataSource* Source() const { return source_; }
  TGridDelegate& Delegate() const { return *delegate_; }

  // Off first posts the edit in progress, so the typed value is kept.
  void SetQuickEdit(bool on, bool newItemRow, const QString& newItemPrompt);
  bool QuickEdit() const { return quickEdit_; }
  // The record the focus is on, or -1.
  int FocusedRecord() const;
  void FocusRecord(int record);
  // Posts the edit in progress, if any.
  void PostEdit();
  // Where the new-item row's prompt is drawn: across every shown column of the row, so that a
  // narrow first column does not cut it; empty while the row is hidden or being typed into.
  QRect NewItemPromptRect() const;

 signals:
  // The user changed a value in an open cell editor.
  void EditorChanged();

 protected:
  void updateGeometries() override;
  void paintEvent(QPaintEvent* event) override;
  // Rows follow the font, so a larger font is not cut off.
  void changeEvent(QEvent* event) override;

 private:
  void FitRowsToFont();
  void ChooseColumns(const QPoint& position);
  void UpdateFooter();

  TGridDataSource* source_ = nullptr;
  TGridDelegate* delegate_;
  TGridFooter* footer_;
  bool quickEdit_ = true;
};

// True when the mouse is over a cell of a record: a double-click there edits, while one on a
// header, the new-item row or empty space does not.
bool IsMouseOverRecordCell(const TGridView& view);

}  // namespace brantor
