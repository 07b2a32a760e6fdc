/*
 * Builds the common body of the workbook dialogs. The line edit is the one place the file name is
 * kept, so typing, browsing and SetFileName all end there and FileName reads whichever came last.
 * The save flag, fixed at construction, chooses both the button's hint and the file dialog that
 * Browse opens.
 */
#include "dialogs/excel/workbook_file_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/runtime/text_compare.h"
#include "ui/prompts/file_dialogs.h"

namespace brantor {

namespace {

// The workbooks the import reads: other programs' older and open formats are converted first.
const std::vector<TFileFilter> kReadFilters = {
    {"Excel Workbooks (*.xlsx *.xls *.ods)", "*.xlsx;*.xls;*.ods"}, {"All Files", "*"}};
const std::vector<TFileFilter> kWriteFilters = {{"Excel Workbooks (*.xlsx)", "*.xlsx"}};

}  // namespace

TWorkbookFileDialog::TWorkbookFileDialog(const QString& caption, const QString& instructions,
                                         bool save, VFileDialogs& fileDialogs, QWidget* parent)
    : TBrantorDialog(parent),
      fileDialogs_(fileDialogs),
      save_(save),
      layout_(new QVBoxLayout(Body())),
      fileName_(new QLineEdit) {
  setWindowTitle(caption);
  layout_->setContentsMargins(0, 0, 0, 0);
  // This is the dialog's outer layout, not layout_ inside the body. The constraint holds the
  // window at its size hint, so it grows with widgets added later and the user cannot resize it.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  auto* text = new QLabel(instructions);
  text->setObjectName("Instructions");
  // The instructions carry bold markup, which plain text would show literally.
  text->setTextFormat(Qt::RichText);
  layout_->addWidget(text);

  fileName_->setObjectName("ExcelFileName");
  fileName_->setMinimumWidth(340);
  auto* browse = new QToolButton;
  browse->setObjectName("btnBrowse");
  browse->setText("...");
  browse->setToolTip(save ? "Choose the workbook to write" : "Choose the workbook to read");
  auto* fileRow = new QHBoxLayout;
  fileRow->addWidget(fileName_);
  fileRow->addWidget(browse);
  layout_->addLayout(fileRow);
  connect(browse, &QToolButton::clicked, this, [this] { Browse(); });
}

std::string TWorkbookFileDialog::FileName() const {
  return std::string(TrimText(fileName_->text().toStdString()));
}

void TWorkbookFileDialog::SetFileName(const std::string& fileName) {
  fileName_->setText(QString::fromStdString(fileName));
}

// Widgets appear under the name row in the order they are added.
void TWorkbookFileDialog::AddBelow(QWidget* widget) {
  layout_->addWidget(widget);
}

void TWorkbookFileDialog::Browse() {
  const std::string title = windowTitle().toStdString();
  // Only the save call is given the current name. When no file is chosen, the name in the edit
  // stays as it was.
  const std::optional<std::string> chosen =
      save_ ? fileDialogs_.SaveFileName(title, "", FileName(), kWriteFilters, "xlsx")
            : fileDialogs_.OpenFileName(title, "", kReadFilters);
  if (chosen) SetFileName(*chosen);
}

}  // namespace brantor
