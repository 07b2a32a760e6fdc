/*
 * Collects the make-up of a test portfolio on three tabs and generates it once the user accepts.
 * Execute fills a TTestDataChoice with today's defaults and hands it to the form, whose page
 * builders each create their editors and register them with Fields() against that same choice. A
 * single Load at the end of the constructor then fills the editors. The registered fields keep
 * references to the choice, so it has to live as long as the dialog. CreateTestData runs last, on
 * the edited choice.
 */
#include "dialogs/test_data/test_data_create_dialog.h"

#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/model/container/data.h"
#include "core/runtime/clock.h"
#include "dialogs/test_data/test_data_choice.h"
#include "ui/editors/date_edit.h"
#include "ui/editors/editor_text.h"
#include "ui/forms/section_form.h"
#include "ui/grid/elided_tip_delegate.h"

namespace brantor {

namespace {

// Rows enough for a few more profiles than the defaults.
constexpr int kCapProfileRows = 10;

// The range starts at 1, so neither the property count nor either unit count can be entered as
// zero.
QSpinBox* NewCount(const char* name) {
  auto* count = new QSpinBox;
  count->setObjectName(name);
  count->setRange(1, 100000);
  return count;
}

// A cell that was never filled has no item in a QTableWidget, so a null item reads as empty text.
QString CellText(const QTableWidget& grid, int row, int column) {
  const QTableWidgetItem* cell = grid.item(row, column);
  return cell == nullptr ? QString() : cell->text();
}

// A rate typed in the grid; one that cannot be read counts as 0.
double CellRate(const QTableWidget& grid, int row, int column) {
  return ReadNumberText(CellText(grid, row, column).toStdString(), "").value_or(0);
}

// Shows one profile per row and leaves at least one blank row below them for a new one: 2 profiles
// give max(10, 3) = 10 rows, 12 profiles give 13. Old cells are cleared first, because rows past
// the new profiles would otherwise keep their former text.
void LoadCapProfiles(QTableWidget& grid, const std::vector<VCapProfileProto>& profiles) {
  grid.clearContents();
  grid.setRowCount(std::max(kCapProfileRows, static_cast<int>(profiles.size()) + 1));
  for (int row = 0; row < static_cast<int>(profiles.size()); ++row) {
    const VCapProfileProto& profile = profiles[row];
    grid.setItem(row, 0, new QTableWidgetItem(QString::fromStdString(profile.Name)));
    // Listed in column order; column 0 holds the name, so column 1 takes rates[0].
    const double rates[] = {profile.Initial, profile.Reversion, profile.Excess};
    for (int column = 1; column <= 3; ++column) {
      auto* cell =
          new QTableWidgetItem(QString::fromStdString(ShowNumberText(rates[column - 1], "")));
      cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      grid.setItem(row, column, cell);
    }
  }
}

// Returns a profile for every grid row, including the blank ones, whose names are empty.
// CreateTestData leaves those out, so no filtering is needed here.
std::vector<VCapProfileProto> StoredCapProfiles(const QTableWidget& grid) {
  std::vector<VCapProfileProto> profiles;
  for (int row = 0; row < grid.rowCount(); ++row) {
    // The values are passed by position, so the grid's column order must agree with the order
    // VCapProfileProto takes them in.
    profiles.push_back({CellText(grid, row, 0).toStdString(), CellRate(grid, row, 1),
                        CellRate(grid, row, 2), CellRate(grid, row, 3)});
  }
  return profiles;
}

}  // namespace

TTestDataCreateDlgForm::TTestDataCreateDlgForm(TTestDataChoice& choice, QWidget* parent)
    : TBrantorDialog(parent) {
  setObjectName("TestDataCreateDlgForm");
  setWindowTitle("Create Test Data");
  auto* pages = new QTabWidget(Body());
  pages->setObjectName("Pages");
  pages->addTab(NewGeneralPage(choice), "General");
  pages->addTab(NewCapProfilesPage(choice), "Cap Profiles");
  pages->addTab(NewCategoriesPage(choice), "Categories");
  auto* layout = new QVBoxLayout(Body());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(pages);
  // Comes after the three pages are built, so that every field is registered by the time the
  // editors are filled.
  Fields().Load();
}

QWidget* TTestDataCreateDlgForm::NewGeneralPage(TTestDataChoice& choice) {
  auto* page = new QWidget;
  TSectionForm form(page);
  form.AddSection("Properties");
  QSpinBox* properties = NewCount("edtNoProperties");
  form.AddRow("Number", properties);
  form.AddSection("Units");
  QSpinBox* minUnits = NewCount("edtMinUnits");
  QSpinBox* maxUnits = NewCount("edtMaxUnits");
  form.AddRow("Between", NewFieldRow({minUnits, new QLabel("and"), maxUnits}));
  form.AddSection("Valuation");
  auto* valuationDate = new TDateEdit;
  valuationDate->setObjectName("ValuationDate");
  form.AddRow("Valuation Date:", valuationDate);
  form.EndPage();
  Fields()
      .Integer(properties, choice.Properties)
      .Integer(minUnits, choice.MinUnits)
      .Integer(maxUnits, choice.MaxUnits)
      .Date(valuationDate, choice.ValuationDate);
  return page;
}

QWidget* TTestDataCreateDlgForm::NewCapProfilesPage(TTestDataChoice& choice) {
  auto* page = new QWidget;
  auto* grid = new QTableWidget(0, 4, page);
  grid->setObjectName("CapProfilesGrid");
  grid->setHorizontalHeaderLabels({"Name", "Initial", "Rev", "Excess"});
  const int widths[] = {171, 64, 64, 72};
  // Starts with the scroll bar and both frame edges; the loop adds 171 + 64 + 64 + 72 = 371 for
  // the columns, so that all four fit without scrolling sideways.
  int width = grid->verticalScrollBar()->sizeHint().width() + 2 * grid->frameWidth();
  for (int column = 0; column < 4; ++column) {
    grid->setColumnWidth(column, widths[column]);
    width += widths[column];
  }
  grid->setMinimumWidth(width);
  grid->verticalHeader()->hide();
  grid->setItemDelegate(new TElidedTipDelegate(grid));
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(grid);
  // The first function fills the grid from the choice and the second replaces the choice's whole
  // list. Both run after this method has returned, hence the grid pointer is captured by value.
  Fields().Custom([grid, &choice] { LoadCapProfiles(*grid, choice.CapProfiles); },
                  [grid, &choice] { choice.CapProfiles = StoredCapProfiles(*grid); });
  return page;
}

QWidget* TTestDataCreateDlgForm::NewCategoriesPage(TTestDataChoice& choice) {
  auto* page = new QWidget;
  auto* categories = new QPlainTextEdit(page);
  categories->setObjectName("Categories");
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(categories);
  // Each category line is one line of the editor: joined with a newline on loading, split at
  // newlines on storing. The stored list is cleared first, so lines deleted in the editor
  // disappear from the choice.
  Fields().Custom(
      [categories, &choice] {
        QStringList lines;
        for (const std::string& line : choice.Categories) lines << QString::fromStdString(line);
        categories->setPlainText(lines.join('\n'));
      },
      [categories, &choice] {
        choice.Categories.clear();
        for (const QString& line : categories->toPlainText().split('\n'))
          choice.Categories.push_back(line.toStdString());
      });
  return page;
}

bool TTestDataCreateDlgForm::Execute(VData& data, QWidget* parent) {
  // Declared before the dialog so that it is destroyed after it, since the dialog's fields refer
  // to it.
  TTestDataChoice choice = TTestDataChoice::Defaults(Today());
  TTestDataCreateDlgForm dialog(choice, parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  CreateTestData(data, choice);
  return true;
}

}  // namespace brantor
