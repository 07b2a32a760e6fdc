#pragma once

#include <QLineEdit>

namespace brantor {

// A web address: a double-click opens it in the desktop's browser, through the system's
// document opener.
class TLinkEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit TLinkEdit(QWidget* parent = nullptr);

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace brantor
