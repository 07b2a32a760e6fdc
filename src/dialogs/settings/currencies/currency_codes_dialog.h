#pragma once

#include "core/currencies/currency_code.h"
#include "dialogs/settings/currencies/currency_source.h"
#include "ui/forms/brantor_dialog.h"

namespace brantor {

class TGridView;

// Edits the installation's currency codes on a working list. OK writes the codes file, dropping
// rows whose code is blank; when it cannot be written the dialog says why and stays open, the
// list and its file unchanged.
class TCurrencyDlgForm : public TBrantorDialog {
  Q_OBJECT

 public:
  TCurrencyDlgForm(VCurrencyCodeList& list, QWidget* parent = nullptr);

  // Re-reads list from its file and edits a copy of it; true on OK, list and file then updated.
  static bool Execute(VCurrencyCodeList& list, QWidget* parent = nullptr);

 protected:
  bool Validate() override;

 private:
  void InsertRow();
  void DeleteRow();

  VCurrencyCodeList& list_;
  VCurrencyCodeList working_{"Temp"};
  TdsCurrency source_;
  TGridView* grid_;
};

}  // namespace brantor
