#pragma once

#include <QWidget>

namespace brantor {

// A view of the main window: a borderless page the controller drives through these five
// operations alone, whatever it shows.
class TViewForm : public QWidget {
 public:
  using QWidget::QWidget;

  // Reads the model again.
  virtual void RefreshView() = 0;
  // Before another view takes this one's place.
  virtual void LeaveView() {}
  // After a model was loaded or created.
  virtual void ResetView() {}
  // Off posts an edit in progress, so that nothing typed is lost before a save or a switch.
  virtual void SetQuickEdit(bool on) {}
  virtual void SetGridFont(const QString& fontName, int fontSize) {}
};

}  // namespace brantor
