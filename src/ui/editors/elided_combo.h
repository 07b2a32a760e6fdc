#pragma once

#include <QComboBox>

namespace brantor {

// A drop-down list of names as long as the user made them: the box keeps a field's width rather
// than its longest choice's, so a long name never widens its window past the screen, and its open
// list is no wider than the window it opens in, a choice too long for it cut at its end and shown
// whole on hover, as is the chosen one the closed box cuts.
class TElidedCombo : public QComboBox {
  Q_OBJECT

 public:
  explicit TElidedCombo(QWidget* parent = nullptr);

  void showPopup() override;

 protected:
  bool event(QEvent* event) override;
};

}  // namespace brantor
