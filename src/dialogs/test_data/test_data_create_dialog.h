#pragma once

#include "ui/forms/brantor_dialog.h"

class QPlainTextEdit;
class QTableWidget;

namespace brantor {

class VData;
struct TTestDataChoice;

// "Create Test Data": the size, cap-rate profiles, categories and valuation date of a generated
// test portfolio.
class TTestDataCreateDlgForm : public TBrantorDialog {
  Q_OBJECT

 public:
  // choice: the working copy, written when OK is pressed.
  explicit TTestDataCreateDlgForm(TTestDataChoice& choice, QWidget* parent = nullptr);

  // Replaces data's model by a portfolio generated as the user chose; data stays as it was on
  // Cancel. True on OK.
  static bool Execute(VData& data, QWidget* parent = nullptr);

 private:
  QWidget* NewGeneralPage(TTestDataChoice& choice);
  QWidget* NewCapProfilesPage(TTestDataChoice& choice);
  QWidget* NewCategoriesPage(TTestDataChoice& choice);
};

}  // namespace brantor
