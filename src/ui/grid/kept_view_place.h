#pragma once

#include <QAbstractItemView>
#include <QScrollBar>

namespace brantor {

// Puts a view back where the user left it once its model was reset under it: the same current
// cell, when the model still has it, and the same scroll position, as far as the rows reach.
// A reset otherwise throws the user back to the top left.
class TKeptViewPlace {
 public:
  explicit TKeptViewPlace(QAbstractItemView& view)
      : view_(view),
        row_(view.currentIndex().row()),
        column_(view.currentIndex().column()),
        top_(view.verticalScrollBar()->value()),
        left_(view.horizontalScrollBar()->value()) {}
  ~TKeptViewPlace() {
    const QAbstractItemModel* model = view_.model();
    if (model == nullptr) return;
    // The scroll bars learn the new size of the model only at the next layout.
    view_.doItemsLayout();
    if (row_ >= 0 && row_ < model->rowCount() && column_ >= 0 && column_ < model->columnCount())
      view_.setCurrentIndex(model->index(row_, column_));
    view_.verticalScrollBar()->setValue(top_);
    view_.horizontalScrollBar()->setValue(left_);
  }
  TKeptViewPlace(const TKeptViewPlace&) = delete;
  TKeptViewPlace& operator=(const TKeptViewPlace&) = delete;

 private:
  QAbstractItemView& view_;
  int row_;
  int column_;
  int top_;
  int left_;
};

}  // namespace brantor
