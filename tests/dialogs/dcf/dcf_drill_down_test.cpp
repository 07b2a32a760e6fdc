// From a row of the DCF grid into what lies behind it.
#include "dialogs/dcf/dialog/dcf_drill_down.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QStandardItemModel>
#include <memory>

#include "dcf_dialog_fixture.h"
#include "dialogs/dcf/grid/copyable_table_view.h"
#include "dialogs/modal_script.h"
#include "engine/dcf/builders/property_dcf_builder.h"
#include "engine/dcf/dcf.h"
#include "engine/dcf/gross_rent_row.h"

namespace brantor {
namespace {

using testing::ModalScript;

class DCFDrillDown : public ::testing::Test {
 protected:
  // The DCF is built here, so each test starts from a finished grid. The builder is local and is
  // gone before drillDown is used. EXPECT is used because ASSERT cannot stand in a constructor.
  DCFDrillDown() : dcf(GetDCF(model.Property)), drillDown(dcf, "GBP", system.boxes, nullptr) {
    // Set before the build, which decides from it which rows the grid has.
    model.Property.DCF->LevelOfDetail = 6;
    VPropertyDCFBuilder builder(model.Property, model.Options, dcf);
    VSilentProgress progress;
    EXPECT_TRUE(dcf.Build(builder, progress));
  }

  // The grid row of the first unit's rent.
  int RentRow() const {
    // Starts at 1 because row 0 is the header. The row is found by its type, so rows added above
    // it do not disturb the tests.
    for (int r = 1; r < dcf.Grid.GetRowCount(); ++r)
      if (dynamic_cast<const VGrossRentRow*>(&dcf.Grid.GetRow(r)) != nullptr) return r;
    ADD_FAILURE() << "no rent row";
    return 1;
  }

  testing::TwoUnitProperty model;
  testing::DCFSystem system;
  VDCF& dcf;
  TDCFDrillDown drillDown;
};

TEST_F(DCFDrillDown, PastTheRowsCellsThereAreNoPayments) {
  const int row = RentRow();
  // Cells count from 0, so the count itself is the first column past the end.
  const int past = dcf.Grid.GetRow(row).GetCellCount();
  drillDown.RowPayments(row, past);
  drillDown.CellPayments(row, past);
  EXPECT_EQ(system.boxes.informations,
            (std::vector<std::string>{"No row payments.", "No cell payments."}));
}

// U1 pays 10,000 each 1 January, in advance; the engine marks the start and end of the rent
// with payments of nothing. The first yearly column holds 2008's.
TEST_F(DCFDrillDown, ARentRowShowsItsPaymentsAndACellOnlyItsColumns) {
  std::vector<QString> rowLines;
  std::vector<QString> cellLines;
  QString cellStart;
  // Makes a script step that notes each payment as its date and amount, then closes the window.
  // The step keeps a reference to the list, which must outlive the script.
  const auto read = [](std::vector<QString>& lines) {
    return [&lines](QDialog& dialog) {
      const QAbstractItemModel& grid = *dialog.findChild<TCopyableTableView*>("Grid")->model();
      for (int r = 0; r < grid.rowCount(); ++r)
        lines.push_back(grid.index(r, 0).data().toString() + " " +
                        grid.index(r, 1).data().toString());
      dialog.accept();
    };
  };
  ModalScript script({read(rowLines), [&](QDialog& dialog) {
                        cellStart = dialog.findChild<QLineEdit*>("StartDate")->text();
                        read(cellLines)(dialog);
                      }});
  // Both calls get column 2, the first period: the row's window lists all four payments
  // regardless, the cell's only the two dated 01/01/2008.
  drillDown.RowPayments(RentRow(), 2);
  drillDown.CellPayments(RentRow(), 2);
  EXPECT_EQ(script.captions, (std::vector<QString>{"Row Payments", "Cell Payments"}));
  EXPECT_EQ(rowLines, (std::vector<QString>{"01/01/2008 \u00A30", "01/01/2008 \u00A310,000",
                                            "01/01/2009 \u00A310,000", "01/01/2010 \u00A30"}));
  EXPECT_EQ(cellLines, (std::vector<QString>{"01/01/2008 \u00A30", "01/01/2008 \u00A310,000"}));
  EXPECT_EQ(cellStart, "01/01/2008");
}

TEST_F(DCFDrillDown, ARentRowShowsTheProfileItWasWorkedFrom) {
  // The profile window is modal, so the script must press OK for the call below to return.
  ModalScript script({testing::Press("OK")});
  drillDown.RentalProfile(RentRow());
  EXPECT_EQ(script.captions, std::vector<QString>{"Rental Profile"});
}

}  // namespace
}  // namespace brantor
