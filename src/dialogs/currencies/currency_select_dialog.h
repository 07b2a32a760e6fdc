#pragma once

#include <string>

#include "ui/forms/brantor_dialog.h"

class QTableWidget;

namespace brantor {

class VCurrencyCodeList;

// Picks one of the installation's currency codes from a list of codes and descriptions, which
// the user may sort by a click on a column's header.
class TCurrencySelectDlgForm : public TBrantorDialog {
  Q_OBJECT

 public:
  TCurrencySelectDlgForm(const VCurrencyCodeList& codes, QWidget* parent = nullptr);

  // Shows the installation's codes with code's row selected; on Select (or a double click on a
  // row) code becomes the selected row's code. True on Select; Cancel leaves code as it was.
  static bool Execute(std::string& code, QWidget* parent = nullptr);

  void Select(const std::string& code);
  // The code of the selected row, read from the row itself so that sorting does not matter.
  std::string Selected() const;

 private:
  const VCurrencyCodeList& codes_;
  QTableWidget* grid_;
};

}  // namespace brantor
