/*
 * Edits the workbook name and the cash-flow settings of a VExcelOptions. The constructor builds
 * the rows, ties each editor to its option through Fields() and then loads them. Browse only
 * changes the text of the name; whether it is kept as a full path or a bare name is decided when
 * the field is stored. Execute runs the dialog on a copy of the options.
 */
#include "dialogs/options/excel_options_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>

#include "core/model/settings/excel_options.h"
#include "dialogs/options/workbook_name.h"
#include "ui/editors/date_edit.h"
#include "ui/editors/interval_combo.h"
#include "ui/forms/dialog_on_copy.h"
#include "ui/forms/named_widget.h"
#include "ui/forms/push_button.h"
#include "ui/forms/section_form.h"
#include "ui/forms/tab_order.h"
#include "ui/guards/slot_guard.h"
#include "ui/prompts/file_dialogs.h"
#include "ui/system/brantor_system.h"

namespace brantor {

// The field bindings keep references to options, so it must outlive the dialog; the model's file
// name is copied.
TExcelOptionsDlgForm::TExcelOptionsDlgForm(VExcelOptions& options, const std::string& modelFileName,
                                           QWidget* parent)
    : TBrantorDialog(parent), modelFileName_(modelFileName), fileName_(NewText("FileName")) {
  setObjectName("ExcelOptionsDlgForm");
  setWindowTitle("Excel Options");
  TSectionForm form(Body());
  form.AddSection("Excel");
  QPushButton* browse = NewSideButton("...", "btnBrowse");
  // Just wide enough for the three dots and 16 pixels more, in whatever font the button has.
  browse->setMaximumWidth(browse->fontMetrics().horizontalAdvance("...") + 16);
  fileName_->setMinimumWidth(260);
  form.AddRow("Workbook:", NewFieldRow({fileName_, browse}));
  form.AddSection("Cashflow Options");
  auto* note = new QLabel("Please Note:  Changing these settings can impact on your Excel model.");
  note->setWordWrap(true);
  form.AddField(note);
  auto* startDate = Named(new TDateEdit, "StartDate");
  auto* exitDate = Named(new TDateEdit, "ExitDate");
  auto* interval = Named(new TIntervalCombo, "Interval");
  auto* projections = Named(new QCheckBox("Projections"), "Projections");
  auto* selectedProperty = Named(new QCheckBox("Selected Property"), "SelectedProperty");
  form.AddRow("Start Date:", startDate);
  form.AddRow("Exit Date:", exitDate);
  form.AddRow("Interval:", interval);
  form.AddField(projections);
  form.AddField(selectedProperty);
  form.EndPage();
  SetTabOrder({fileName_, browse, startDate, exitDate, interval, projections, selectedProperty});
  ConnectGuarded(browse, &QPushButton::clicked, this, [this] { Browse(); });

  // The name needs its own pair of functions because storing may shorten it: with the model in
  // /deals, /deals/dcf.xlsx is stored as dcf.xlsx, while /other/dcf.xlsx stays whole. A name typed
  // without a folder stays as it is.
  Fields()
      .Custom([this, &options] { fileName_->setText(QString::fromStdString(options.FileName)); },
              [this, &options] {
                options.FileName =
                    StoredWorkbookName(fileName_->text().toStdString(), modelFileName_);
              })
      .Date(startDate, options.StartDate)
      .Date(exitDate, options.ExitDate)
      .Interval(interval, options.Interval)
      .Boolean(projections, options.Projections)
      .Boolean(selectedProperty, options.SelectedProperty);
  // Comes after the bindings, since it fills the editors through them.
  Fields().Load();
  setFixedSize(sizeHint());
}

// Starts where the workbook is, or beside the model for a workbook kept by its bare name.
void TExcelOptionsDlgForm::Browse() {
  // A bare name has an empty parent path, which leads to the model's folder below; for a model
  // never saved that is empty too.
  std::filesystem::path folder =
      std::filesystem::path(fileName_->text().toStdString()).parent_path();
  if (folder.empty()) folder = std::filesystem::path(modelFileName_).parent_path();
  const std::optional<std::string> chosen = GetBrantorSystem().FileDialogs().OpenFileName(
      "Workbook", folder.string(), {{"Excel Workbook (*.xlsx *.xls)", "*.xlsx;*.xls"}});
  // Cancelling gives no value and leaves the typed name alone.
  if (chosen) fileName_->setText(QString::fromStdString(*chosen));
}

bool TExcelOptionsDlgForm::Execute(VExcelOptions& options, const std::string& modelFileName,
                                   QWidget* parent) {
  return ExecuteDialogOnCopy<TExcelOptionsDlgForm>(options, parent, modelFileName);
}

}  // namespace brantor
