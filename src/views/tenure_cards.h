#pragma once

#include <QAbstractListModel>
#include <QStyledItemDelegate>
#include <vector>

#include "views/tenure_card.h"

namespace brantor {

// The cards of the Tenure view, one per tenure of the property in list order. They are filled
// from the tenures on every refresh and point at them; they own nothing of the model.
class TTenureCards : public QAbstractListModel {
  Q_OBJECT

 public:
  enum TRole { kStartDateRole = Qt::UserRole, kExpiryDateRole, kLeaseholdRole };

  using QAbstractListModel::QAbstractListModel;

  void SetCards(std::vector<TTenureCard> cards);
  void Append(const TTenureCard& card);
  void Replace(int row, const TTenureCard& card);
  void Remove(int row);
  const TTenureCard& Card(int row) const { return cards_[static_cast<std::size_t>(row)]; }
  int Count() const { return static_cast<int>(cards_.size()); }

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  std::vector<TTenureCard> cards_;
};

// Paints a card: the caption in bold on a silver band, then the start and expiry dates, green
// for a freehold and blue for a leasehold; the selected card blue with white bold text.
class TTenureCardDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace brantor
