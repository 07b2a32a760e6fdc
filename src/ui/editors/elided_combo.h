#pragma once

#include <QComboBox>

namespace brantor {

// A drop-down list of names as long as the user made them: the box keeps a field's width rather
// than its longest choice's, so a long name never widens its window past the screen, and its open
// list is no wider than the window it opens in, a choice too long for it cut at its end and shown
// whole on hover, as is the chosen one the closed box cuts. A list one can type in opens on the
// text in its box: the choice of that text highlighted, none when it offers no such text, and
// Enter with none highlighted closes the list with the text kept.
class TElidedCombo : public QComboBox {
  Q_OBJECT

 public:
  explicit TElidedCombo(QWidget* parent = nullptr);

  void showPopup() override;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The row of the choice the typed text is, or -1.
  int TypedChoice() const;
};

}  // namespace brantor
