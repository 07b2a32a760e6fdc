#pragma once

#include <QColor>
#include <QPushButton>

namespace brantor {

// A button showing a colour; a click offers the colour dialog to choose another.
class TColourBox : public QPushButton {
  Q_OBJECT

 public:
  explicit TColourBox(QWidget* parent = nullptr);

  // A settings colour: red in the low byte, blue in the third.
  int SettingColour() const;
  void SetSettingColour(int colour);
  QColor Colour() const { return colour_; }
  void SetColour(const QColor& colour);

 private:
  void Choose();

  QColor colour_;
};

}  // namespace brantor
