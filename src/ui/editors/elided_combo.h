#pragma once

#include <QComboBox>

namespace brantor {

// A drop-down list whose open list is no wider than the window it opens in: a choice too long
// for it is cut at its end and shown whole on hover.
class TElidedCombo : public QComboBox {
  Q_OBJECT

 public:
  explicit TElidedCombo(QWidget* parent = nullptr);

  void showPopup() override;
};

}  // namespace brantor
