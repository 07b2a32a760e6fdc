#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QVBoxLayout;

namespace brantor {

// A PISCES file to read or write, with the password that protects it. The password may only be
// typed while the name ends in ".cpi", whatever the case, since only a zipped file has one.
class VPISCESFileDialog : public QDialog {
  Q_OBJECT

 public:
  QString FileName() const;
  void SetFileName(const QString& fileName);
  QString Password() const;

 protected:
  VPISCESFileDialog(const QString& caption, QWidget* parent);

  // Widgets placed below the password row.
  void AddBelow(QWidget* widget);
  // Asks for the file with a file dialog; nothing when the user cancels.
  virtual QString ChooseFile() = 0;
  void showEvent(QShowEvent* event) override;

 private:
  void Browse();
  void EnablePassword();

  QVBoxLayout* layout_;
  QLineEdit* fileName_;
  QLineEdit* password_;
};

}  // namespace brantor
