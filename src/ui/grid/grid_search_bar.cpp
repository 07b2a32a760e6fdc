/*
 * Builds a one-line search strip and looks through the view's model for the text typed, making the
 * first matching cell current. The buttons and Enter all end in Find, with a step of 1 or -1. The
 * view's current cell is the only memory of the last match, so a search goes on from wherever the
 * user has moved since.
 */
#include "ui/grid/grid_search_bar.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/forms/push_button.h"

namespace brantor {

TGridSearchBar::TGridSearchBar(QAbstractItemView& view, QWidget* parent)
    : QWidget(parent), view_(view), text_(new QLineEdit(this)) {
  setObjectName("SearchBar");
  text_->setObjectName("SearchText");
  auto* next = new QPushButton("Find Next", this);
  next->setObjectName("btnFindNext");
  MarkBesideField(*next);
  auto* previous = new QPushButton("Find Previous", this);
  previous->setObjectName("btnFindPrevious");
  MarkBesideField(*previous);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new QLabel("Find:", this));
  layout->addWidget(text_, 1);
  layout->addWidget(next);
  layout->addWidget(previous);
  connect(next, &QPushButton::clicked, this, [this] { FindNext(); });
  connect(previous, &QPushButton::clicked, this, [this] { FindPrevious(); });
  connect(text_, &QLineEdit::returnPressed, this, [this] { FindNext(); });
}

bool TGridSearchBar::FindNext() {
  return Find(1);
}

bool TGridSearchBar::FindPrevious() {
  return Find(-1);
}

bool TGridSearchBar::Find(int step) {
  const QAbstractItemModel* model = view_.model();
  const QString wanted = text_->text().trimmed();
  if (model == nullptr || wanted.isEmpty()) return false;
  const int rows = model->rowCount();
  // With no current cell the start lies one step before row 0, at -1 or 1, so either direction
  // tries row 0 first.
  const int current = view_.currentIndex().isValid() ? view_.currentIndex().row() : -step;
  for (int offset = 1; offset <= rows; ++offset) {
    // C++ keeps the sign of a remainder, so rows is added back: of 5 rows, one step up from row 0
    // gives -1, then 4. The last offset comes round to the current row itself.
    const int row = ((current + step * offset) % rows + rows) % rows;
    for (int column = 0; column < model->columnCount(); ++column) {
      if (!model->index(row, column).data().toString().contains(wanted, Qt::CaseInsensitive))
        continue;
      view_.setCurrentIndex(model->index(row, column));
      view_.scrollTo(model->index(row, column));
      return true;
    }
  }
  return false;
}

}  // namespace brantor
