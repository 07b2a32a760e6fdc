/*
 * Holds the tenure cards as a flat list model and paints each one as a title band above two date
 * rows. The delegate takes what it shows from the model's roles, so a new item on the card needs a
 * role in data as well as painting code. The mutating methods announce their change to the
 * attached views, and their row arguments must be in range because they are not checked here.
 * Painting and sizeHint share the padding and inset constants and have to agree on the layout.
 */
#include "views/tenure_cards.h"

#include <QPainter>
#include <algorithm>

namespace brantor {

namespace {

const QColor kFreehold(192, 220, 192);
const QColor kLeasehold(166, 202, 240);
constexpr int kPadding = 4;
// The title and the two date rows.
constexpr int kLines = 3;
// The card's inset in its cell, either side.
constexpr int kInset = 2;

}  // namespace

void TTenureCards::SetCards(std::vector<TTenureCard> cards) {
  // A reset makes views drop their current index and selection, so the caller has to choose the
  // current card again.
  beginResetModel();
  cards_ = std::move(cards);
  endResetModel();
}

void TTenureCards::Append(const TTenureCard& card) {
  // The first and last new row are both the old count, so this must come before the push.
  beginInsertRows({}, Count(), Count());
  cards_.push_back(card);
  endInsertRows();
}

void TTenureCards::Replace(int row, const TTenureCard& card) {
  cards_[static_cast<std::size_t>(row)] = card;
  emit dataChanged(index(row), index(row));
}

void TTenureCards::Remove(int row) {
  beginRemoveRows({}, row, row);
  cards_.erase(cards_.begin() + row);
  endRemoveRows();
}

// A valid parent is a card, and cards have no children.
int TTenureCards::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : Count();
}

QVariant TTenureCards::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= Count()) return {};
  const TTenureCard& card = Card(index.row());
  switch (role) {
    case Qt::DisplayRole:
      return card.Name;
    case kStartDateRole:
      return card.StartDate;
    case kExpiryDateRole:
      return card.ExpiryDate;
    case kLeaseholdRole:
      return card.Leasehold;
    default:
      return {};
  }
}

void TTenureCardDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
  // The pen, font and brush changed below are put back by restore, as the view uses the same
  // painter for the next card.
  painter->save();
  const bool selected = option.state.testFlag(QStyle::State_Selected);
  const QRect card = option.rect.adjusted(kInset, kInset, -kInset, -kInset);
  const int line = option.fontMetrics.height() + kPadding;
  // The selected card keeps its tenure's colour, which the view's text explains: the selection
  // shows in its title band and a frame instead.
  painter->fillRect(card,
                    index.data(TTenureCards::kLeaseholdRole).toBool() ? kLeasehold : kFreehold);
  QFont bold = option.font;
  bold.setBold(true);
  const QRect title(card.left(), card.top(), card.width(), line);
  painter->fillRect(title, selected ? QColor(Qt::blue) : QColor(Qt::lightGray));
  painter->setPen(selected ? QColor(Qt::white) : option.palette.color(QPalette::Text));
  painter->setFont(bold);
  painter->drawText(title.adjusted(kPadding, 0, -kPadding, 0), Qt::AlignLeft | Qt::AlignVCenter,
                    index.data(Qt::DisplayRole).toString());
  painter->setPen(option.palette.color(QPalette::Text));
  painter->setFont(selected ? bold : option.font);
  const std::pair<const char*, int> rows[] = {{"Start Date", TTenureCards::kStartDateRole},
                                              {"Expiry Date", TTenureCards::kExpiryDateRole}};
  // QRect's bottom is its last pixel row, top + height - 1: a title at 10 with height 20 ends at
  // 29, and the dates start at 30.
  int top = title.bottom() + 1;
  for (const auto& [caption, role] : rows) {
    const QRect row(card.left() + kPadding, top, card.width() - 2 * kPadding, line);
    // Caption and date share one rectangle, aligned to opposite edges.
    painter->drawText(row, Qt::AlignLeft | Qt::AlignVCenter, caption);
    painter->drawText(row, Qt::AlignRight | Qt::AlignVCenter, index.data(role).toString());
    top += line;
  }
  if (selected) {
    painter->setPen(QPen(QColor(Qt::blue), 2));
    painter->setBrush(Qt::NoBrush);
    // A pen two pixels wide straddles the outline, so the rectangle is drawn one pixel in to keep
    // the frame within the card.
    painter->drawRect(card.adjusted(1, 1, -1, -1));
  }
  painter->restore();
}

// A card widens for a title longer than its dates need, as a head lease named after its estate.
QSize TTenureCardDelegate::sizeHint(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
  const int line = option.fontMetrics.height() + kPadding;
  QFont bold = option.font;
  bold.setBold(true);
  // Measured in bold because the title is painted bold, plus 2 * (4 + 2) + 1 = 13 pixels for
  // padding, inset and one to spare.
  const int title = QFontMetrics(bold).horizontalAdvance(index.data(Qt::DisplayRole).toString()) +
                    2 * (kPadding + kInset) + 1;
  return {std::max(option.fontMetrics.averageCharWidth() * 34, title), kLines * line + 6};
}

}  // namespace brantor
