#pragma once

#include <QWidget>

namespace brantor {

// A caption read from bottom to top, beside the rows it names.
class TVerticalLabel : public QWidget {
  Q_OBJECT

 public:
  explicit TVerticalLabel(QWidget* parent = nullptr);

  void setText(const QString& text);
  const QString& text() const { return text_; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
};

}  // namespace brantor
