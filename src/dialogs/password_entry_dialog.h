#pragma once

#include <QDialog>
#include <QString>
#include <string>

class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace brantor {

// A modal dialog asking for a password in one masked edit, with OK and Cancel; the password
// dialogs differ in their texts and in what OK does.
class VPasswordEntryDialog : public QDialog {
  Q_OBJECT

 public:
  QString Text() const;
  void SetText(const QString& text);

 protected:
  // editName is the edit's object name, by which the password is found.
  VPasswordEntryDialog(const QString& caption, const QString& label, const QString& editName,
                       QWidget* parent);

  // Widgets placed above and below the password row.
  void AddAbove(QWidget* widget);
  void AddBelow(QWidget* widget);
  // What OK does; by default it closes the dialog with OK.
  virtual void OkClicked();
  void showEvent(QShowEvent* event) override;

  // Shows dialog modally: true on OK with the typed text in password, false on Cancel with
  // password unchanged.
  static bool Run(VPasswordEntryDialog& dialog, std::string& password);

 private:
  QVBoxLayout* layout_;
  QLineEdit* edit_;
  int belowIndex_;
};

}  // namespace brantor
