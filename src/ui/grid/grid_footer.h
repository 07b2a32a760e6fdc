#pragma once

#include <QWidget>

namespace brantor {

class TGridView;

// The strip under a grid that shows each summed column's total below the column.
class TGridFooter : public QWidget {
  Q_OBJECT

 public:
  explicit TGridFooter(TGridView& view);

  // The text under a column: its sum in the column's format, empty for a column not summed.
  QString Text(int column) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TGridView& view_;
};

}  // namespace brantor
