#pragma once

#include <QWidget>

class QAbstractItemView;
class QLineEdit;

namespace brantor {

// The search strip under a grid: the text typed is looked for in every cell, ignoring case, and
// Find Next or Find Previous selects the next or previous row holding it, going round the end.
class TGridSearchBar : public QWidget {
  Q_OBJECT

 public:
  explicit TGridSearchBar(QAbstractItemView& view, QWidget* parent = nullptr);

  QLineEdit& Text() const { return *text_; }
  // True when a row was found and selected.
  bool FindNext();
  bool FindPrevious();

 private:
  bool Find(int step);

  QAbstractItemView& view_;
  QLineEdit* text_;
};

}  // namespace brantor
