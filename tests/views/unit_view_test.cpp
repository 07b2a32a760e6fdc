#include "views/unit_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <memory>
#include <string>
#include <vector>

#include "core/model/container/model.h"
#include "core/model/costs/cost_list.h"
#include "support/hover_tip.h"
#include "support/let_unit_model.h"
#include "support/scripted_message_boxes.h"
#include "support/sheet_keys.h"
#include "support/window_picture.h"
#include "ui/grid/grid_delegate.h"
#include "ui/grid/grid_footer.h"
#include "ui/grid/grid_values.h"
#include "ui/grid/grid_view.h"
#include "ui/read_only_look.h"
#include "ui/system/brantor_system.h"
#include "views/unit_source.h"
#include "views/views_controller.h"

namespace brantor {
namespace {

// A property in pounds of two units: Shop 1 over-rented, on a rental profile the user keeps,
// carrying a cost of its own; Shop 2 let at its ERV, on the property's cap profile "Prime".
class UnitView : public ::testing::Test {
 protected:
  UnitView() {
    testing::KnowPounds();
    property.Name = "High Street";
    property.CurrencyCode = "GBP";
    VUnit& shop1 = AddUnit("Shop 1", 150000, 120000, 1000);
    shop1.RentalProfile.Auto = false;
    std::unique_ptr<VCost> cost = property.Costs.NewCost();
    cost->ApplyUnitRef.SetObject(shop1);
    property.Costs.Add(cost.release());
    VUnit& shop2 = AddUnit("Shop 2", 80000, 80000, 750.4);
    prime = new VCapProfile;
    prime->Name = "Prime";
    property.CapProfiles.Add(prime);
    shop2.CapProfileRef.SetObject(*prime);
    auto* secondary = new VCapProfile;
    secondary->Name = "Secondary";
    model.Portfolio.CapProfiles.Add(secondary);

    view = std::make_unique<TUnitViewForm>(nullptr, model);
    model.SetSelectedProperty(&property);
    view->resize(1000, 320);
    view->show();
  }

  VUnit& AddUnit(const char* name, double rent, double erv, double area) {
    std::unique_ptr<VUnit> unit = property.Units.NewUnit();
    unit->Name = name;
    unit->Tenant = std::string("Tenant of ") + name;
    unit->CurrentRent = Money::FromDouble(rent);
    unit->ERV.Value = erv;
    auto line = std::make_unique<VArea>();
    line->Area = area;
    unit->Areas.Add(std::move(line));
    return *property.Units.GetItem(property.Units.Add(unit.release()));
  }
  QString Shown(int row, int column) const {
    return view->Source().data(view->Source().index(row, column), Qt::DisplayRole).toString();
  }
  VUnit& Unit(int index) { return *property.Units.GetItem(index); }
  // Types text into the cell's editor and posts it, as the user in quick edit.
  void Type(int row, int column, const QString& text) {
    TGridView& grid = view->Grid();
    grid.setCurrentIndex(view->Source().index(row, column));
    if (grid.Delegate().OpenEditor() == nullptr) grid.edit(grid.currentIndex());
    auto* editor = qobject_cast<QLineEdit*>(grid.Delegate().OpenEditor());
    ASSERT_NE(editor, nullptr);
    editor->setText(text);
    grid.PostEdit();
  }

  VModel model;
  VProperty& property = model.Portfolio.Properties.AddProperty();
  VCapProfile* prime = nullptr;
  testing::ScriptedMessageBoxes boxes;
  TBrantorSystem system{std::make_unique<testing::ViewsController>(model),
                        TSystemServices{.MessageBoxes = &boxes}};
  testing::ViewsController& controller =
      static_cast<testing::ViewsController&>(system.Controller());
  std::unique_ptr<TUnitViewForm> view;
};

TEST_F(UnitView, ShowsStatusLettersRentsInPoundsProfilesAndFooterSums) {
  EXPECT_EQ(Shown(0, TdsUnit::kStatus), "OPC");
  EXPECT_EQ(Shown(1, TdsUnit::kStatus), "");
  EXPECT_EQ(Shown(0, TdsUnit::kCurrentRent),
            "\xC2\xA3"
            "150,000");
  EXPECT_EQ(Shown(1, TdsUnit::kERV),
            "\xC2\xA3"
            "80,000");
  EXPECT_EQ(Shown(0, TdsUnit::kCapProfile), "Local");
  EXPECT_EQ(Shown(1, TdsUnit::kCapProfile), "Prime");
  EXPECT_EQ(Shown(0, TdsUnit::kLeaseStart), "");
  const TGridFooter& footer = *view->Grid().findChild<TGridFooter*>();
  EXPECT_EQ(footer.Text(TdsUnit::kArea), "1,750");
  // The rents' totals in pounds, as the rents above them.
  EXPECT_EQ(footer.Text(TdsUnit::kCurrentRent),
            "\xC2\xA3"
            "230,000");
  EXPECT_EQ(footer.Text(TdsUnit::kERV),
            "\xC2\xA3"
            "200,000");
  EXPECT_EQ(footer.Text(TdsUnit::kTenant), "");
  view->SetQuickEdit(true);
  EXPECT_TRUE(testing::SaveWindowPicture(*view, "unit_view.png"));
  view->SetGridFont("DejaVu Sans", 12);
  EXPECT_TRUE(testing::SaveWindowPicture(*view, "unit_view_font12.png"));
}

// Names and tenants are shown whole beside narrow tick and status columns.
TEST_F(UnitView, ColumnsFitTheirNamesAndTenants) {
  Unit(0).Name = "Shop 1 and the upper floors";
  Unit(1).Tenant = "Baker Brothers Bakeries Ltd";
  model.SetSelectedProperty(&property);
  const TGridView& grid = view->Grid();
  const QFontMetrics metrics = grid.fontMetrics();
  EXPECT_GT(grid.columnWidth(TdsUnit::kName), metrics.horizontalAdvance(Shown(0, TdsUnit::kName)));
  EXPECT_GT(grid.columnWidth(TdsUnit::kTenant),
            metrics.horizontalAdvance(Shown(1, TdsUnit::kTenant)));
  EXPECT_LT(grid.columnWidth(TdsUnit::kInclude), 80);
  EXPECT_LT(grid.columnWidth(TdsUnit::kStatus), 80);
}

// A name too long for its column is cut with "..." and read whole on hover; a name that fits
// shows no tip.
TEST_F(UnitView, AHoverShowsACutNameWhole) {
  const QString name = QString("Kestrel Parade Unit ").repeated(25);
  ASSERT_EQ(name.size(), 500);
  Unit(0).Name = name.toStdString();
  model.SetSelectedProperty(&property);
  TGridView& grid = view->Grid();
  ASSERT_LT(grid.columnWidth(TdsUnit::kName),
            grid.fontMetrics().horizontalAdvance(Shown(0, TdsUnit::kName)));
  EXPECT_EQ(testing::TipOver(grid, view->Source().index(0, TdsUnit::kName)), name);
  EXPECT_EQ(testing::TipOver(grid, view->Source().index(1, TdsUnit::kName)), "");
  EXPECT_TRUE(testing::SaveWindowPicture(*view, "unit_view_long_name.png"));
}

// A digit on the computed Area once moved the current row to the unit whose area starts with
// it; the next rent typed then overwrote that unit's rent.
TEST_F(UnitView, ADigitOnTheAreaKeepsTheUnitWhoseRentIsTypedNext) {
  view->SetQuickEdit(true);
  TGridView& grid = view->Grid();
  grid.setCurrentIndex(view->Source().index(0, TdsUnit::kArea));
  QKeyEvent seven(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, "7");
  QApplication::sendEvent(&grid, &seven);
  EXPECT_EQ(grid.FocusedRecord(), 0);
  Type(grid.currentIndex().row(), TdsUnit::kCurrentRent, "99000");
  EXPECT_EQ(Unit(0).CurrentRent, Money::FromDouble(99000));
  EXPECT_EQ(Unit(1).CurrentRent, Money::FromDouble(80000));
}

// In quick edit the units grid takes the keys as every grid edited in place does.
TEST_F(UnitView, InQuickEditKeysMoveAndTypingEdits) {
  view->SetQuickEdit(true);
  testing::ExpectSheetKeys(*view, view->Grid(), view->Source().index(0, TdsUnit::kName), false);
}

// In quick edit the Area, a sum of the unit's area lines, takes no typing: it is shaded as
// read-only, unlike the cells beside it, and Tab and Shift+Tab pass over it; a figure typed on it
// changes nothing.
TEST_F(UnitView, InQuickEditTheAreaIsShadedAndTabPassesOverIt) {
  view->SetQuickEdit(true);
  TGridView& grid = view->Grid();
  const TdsUnit& source = view->Source();
  const QModelIndex area = source.index(0, TdsUnit::kArea);
  EXPECT_FALSE(area.flags() & Qt::ItemIsEditable);
  grid.setFocus();
  grid.setCurrentIndex(source.index(0, TdsUnit::kTenant));
  testing::PressIn(*view, Qt::Key_Tab);
  EXPECT_EQ(grid.currentIndex(), source.index(0, TdsUnit::kCurrentRent));
  testing::PressIn(*view, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(grid.currentIndex(), source.index(0, TdsUnit::kTenant));
  grid.setCurrentIndex(area);
  testing::TypeIn(*view, "850");
  testing::PressIn(*view, Qt::Key_Tab);
  EXPECT_DOUBLE_EQ(Unit(0).Areas.GetTotalArea(), 1000);

  grid.setCurrentIndex(source.index(1, TdsUnit::kName));
  const QImage picture = grid.viewport()->grab().toImage();
  const auto background = [&](int row, int column) {
    return picture.pixelColor(grid.visualRect(source.index(row, column)).topLeft() + QPoint(2, 2));
  };
  const QColor shade = ReadOnlyShade(grid.palette());
  for (int row : {0, 1}) {
    EXPECT_EQ(background(row, TdsUnit::kArea), shade) << row;
    EXPECT_EQ(background(row, TdsUnit::kStatus), shade) << row;
    EXPECT_NE(background(row, TdsUnit::kCurrentRent), shade) << row;
  }
  EXPECT_TRUE(testing::SaveWindowPicture(*view, "unit_view_quick_edit_read_only.png"));
}

// In quick edit Enter takes the next cell as Tab does, over the Area that takes no input: from an
// editor, what was typed stored, and from a cell with no editor open.
TEST_F(UnitView, InQuickEditEnterMovesOnAsTabDoes) {
  view->SetQuickEdit(true);
  TGridView& grid = view->Grid();
  const TdsUnit& source = view->Source();
  grid.setFocus();
  grid.setCurrentIndex(source.index(0, TdsUnit::kName));
  testing::TypeIn(*view, "Shop 1a");
  testing::PressIn(*view, Qt::Key_Return);
  EXPECT_EQ(Unit(0).Name, "Shop 1a");
  EXPECT_EQ(grid.Delegate().OpenEditor(), nullptr);
  EXPECT_EQ(grid.currentIndex(), source.index(0, TdsUnit::kTenant));
  testing::PressIn(*view, Qt::Key_Return);
  EXPECT_EQ(grid.currentIndex(), source.index(0, TdsUnit::kCurrentRent));
  testing::PressIn(*view, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(grid.currentIndex(), source.index(0, TdsUnit::kERV));
  testing::TypeIn(*view, "125000");
  testing::PressIn(*view, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(Unit(0).ERV.Value, 125000);
  EXPECT_EQ(grid.currentIndex(), source.index(0, TdsUnit::kLeaseStart));
  EXPECT_TRUE(view->isVisible());
}

// On the new-item row typing lands in the cell highlighted. Tab from the last unit's last cell
// highlights Include, then Ref, then Name alone; reached by Down the row is highlighted whole and
// typing starts at Ref, the first column that takes text, whichever column the keys came down;
// Left from there highlights Name alone again.
TEST_F(UnitView, TypingOnTheNewItemRowLandsInTheCellHighlighted) {
  view->SetQuickEdit(true);
  TGridView& grid = view->Grid();
  const TdsUnit& source = view->Source();
  const struct {
    const char* name;
    int from;  // the column of the last unit the keys start from
    std::vector<int> keys;
    int typedInto;
    bool whole;  // the row highlighted whole
  } cases[] = {
      {"Tab", TdsUnit::kVoid, {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab}, TdsUnit::kName, false},
      {"Down", TdsUnit::kTenant, {Qt::Key_Down}, TdsUnit::kRef, true},
      {"Down, Left", TdsUnit::kTenant, {Qt::Key_Down, Qt::Key_Left}, TdsUnit::kName, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int row = source.ShownCount();
    grid.setFocus();
    grid.setCurrentIndex(source.index(row - 1, c.from));
    for (const int key : c.keys) testing::PressIn(*view, key);
    ASSERT_EQ(grid.currentIndex().row(), row);
    const QImage picture = grid.viewport()->grab().toImage();
    const auto background = [&](int column) {
      const QRect cell = grid.visualRect(source.index(row, column));
      return picture.pixelColor(cell.left() + 2, cell.bottom() - 2);
    };
    EXPECT_EQ(background(TdsUnit::kRef) == background(TdsUnit::kName), c.whole);
    EXPECT_TRUE(testing::SaveWindowPicture(
        *view, QString("unit_view_new_item_row_%1.png").arg(c.whole ? "whole" : "cell")));
    testing::TypeIn(*view, "Kiosk");
    EXPECT_EQ(grid.currentIndex(), source.index(row, c.typedInto));
    testing::PressIn(*view, Qt::Key_Return);
    ASSERT_EQ(property.Units.GetCount(), row + 1);
    const VUnit& added = Unit(row);
    EXPECT_EQ(c.typedInto == TdsUnit::kName ? added.Name : added.Ref, "Kiosk");
    EXPECT_NE(c.typedInto == TdsUnit::kName ? added.Ref : added.Name, "Kiosk");
  }
}

// Outside quick edit Enter opens the unit focused, as a double-click does, and Shift+F10 opens
// the units' menu, as the Menu key does.
TEST_F(UnitView, EnterOpensTheUnitAndShiftF10TheMenu) {
  TGridView& grid = view->Grid();
  grid.setFocus();
  grid.FocusRecord(1);
  controller.steps = {[](VObject& unit) { unit.Name = "Shop 2a"; }};
  testing::PressIn(*view, Qt::Key_Return);
  EXPECT_EQ(controller.calls, std::vector<std::string>{"EditUnit"});
  EXPECT_EQ(Unit(1).Name, "Shop 2a");
  EXPECT_EQ(grid.FocusedRecord(), 1);
  testing::PressIn(*view, Qt::Key_F10, Qt::ShiftModifier);
  QMenu& menu = view->PopupMenu();
  EXPECT_TRUE(menu.isVisible());
  menu.hide();
}

// Tenant sorts on a click, and back on a second; the lease dates do not sort.
TEST_F(UnitView, AClickOnTenantSortsTheUnitsAndLeaseDatesDoNot) {
  Unit(0).Tenant = "Zebra Ltd";
  Unit(0).Lease.StartDate = 45000;
  Unit(1).Lease.StartDate = 40000;
  model.SetSelectedProperty(&property);
  TGridView& grid = view->Grid();
  grid.FocusRecord(0);
  const auto click = [&](int column) {
    QHeaderView& header = *grid.horizontalHeader();
    const QPoint at(header.sectionViewportPosition(column) + 5, header.height() / 2);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, at, header.viewport()->mapToGlobal(at), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(header.viewport(), &event);
    }
  };
  click(TdsUnit::kLeaseStart);
  EXPECT_EQ(Shown(0, TdsUnit::kName), "Shop 1");
  click(TdsUnit::kTenant);
  EXPECT_EQ(Shown(0, TdsUnit::kName), "Shop 2");
  EXPECT_EQ(grid.FocusedRecord(), 0);
  EXPECT_EQ(grid.currentIndex().row(), 1);
  click(TdsUnit::kTenant);
  EXPECT_EQ(Shown(0, TdsUnit::kName), "Shop 1");
  click(TdsUnit::kLeaseStart);
  EXPECT_EQ(Shown(0, TdsUnit::kName), "Shop 1");
  EXPECT_EQ(grid.horizontalHeader()->sortIndicatorSection(), TdsUnit::kTenant);
}

// The typed text is read straight to four decimals, the last taken to the nearest (a tie to
// the even digit), never through a binary fraction.
TEST_F(UnitView, TypedRentsKeepFourDecimalsAndCellsClearToTheirEmptyValues) {
  view->SetQuickEdit(true);
  Type(0, TdsUnit::kCurrentRent, "1234.56785");
  EXPECT_EQ(Unit(0).CurrentRent.Raw(), 12345678);
  Type(1, TdsUnit::kCurrentRent, "2.50005");
  EXPECT_EQ(Unit(1).CurrentRent.Raw(), 25000);
  Type(0, TdsUnit::kLeaseStart, "01/02/2020");
  EXPECT_EQ(Unit(0).Lease.StartDate, testing::Day(1, 2, 2020));
  Type(0, TdsUnit::kLeaseStart, "");
  EXPECT_EQ(Unit(0).Lease.StartDate, kEmptyDate);
  EXPECT_EQ(Shown(0, TdsUnit::kLeaseStart), "");
  Type(0, TdsUnit::kVoid, "20");
  EXPECT_EQ(Unit(0).FinalVoidPeriod, 20);
  // A void no unit may have is refused, the void kept, rather than brought within the limits.
  Type(0, TdsUnit::kVoid, "25");
  Type(0, TdsUnit::kVoid, "-3");
  EXPECT_EQ(Unit(0).FinalVoidPeriod, 20);
  QApplication::processEvents();
  EXPECT_EQ(boxes.warnings,
            (std::vector<std::string>{
                "'25' is not a whole number the program can work with. Type a whole number "
                "between 0 and 20.",
                "'-3' is not a whole number the program can work with. Type a whole number "
                "between 0 and 20."}));
  Type(0, TdsUnit::kTenant, "");
  EXPECT_EQ(Unit(0).Tenant, "");
  // Each of the six edits stored marks the model changed.
  EXPECT_GE(controller.modified, 6);
}

// A rent typed with a decimal comma, or beyond any amount, leaves the unit's rent as it was.
TEST_F(UnitView, ARentTheCellCannotReadIsRefusedAndTheRentKept) {
  view->SetQuickEdit(true);
  const Money rent = Unit(0).CurrentRent;
  Type(0, TdsUnit::kCurrentRent, "45,5");
  Type(0, TdsUnit::kCurrentRent, "1e20");
  EXPECT_EQ(Unit(0).CurrentRent, rent);
  QApplication::processEvents();
  EXPECT_EQ(boxes.warnings.size(), 2u);
}

TEST_F(UnitView, ChoosingLocalPointsTheUnitAtItsOwnProfile) {
  TdsUnit& source = view->Source();
  const TNamedObjects offered = source.Choices(1, TdsUnit::kCapProfile);
  ASSERT_EQ(offered.size(), 3U);
  EXPECT_EQ(offered[0].first, "Local");
  EXPECT_EQ(offered[1].first, "Prime");
  EXPECT_EQ(offered[2].first, "Secondary");
  source.setData(source.index(1, TdsUnit::kCapProfile), ObjectToVariant(nullptr), Qt::EditRole);
  EXPECT_TRUE(Unit(1).CapProfileRef.RefersTo(Unit(1).LocalCapProfile));
  EXPECT_EQ(&Unit(1).GetCapProfile(), &Unit(1).LocalCapProfile);
  EXPECT_EQ(Shown(1, TdsUnit::kCapProfile), "Local");
  source.setData(source.index(0, TdsUnit::kCapProfile), ObjectToVariant(offered[2].second),
                 Qt::EditRole);
  EXPECT_EQ(Unit(0).GetCapProfile().Name, "Secondary");
  EXPECT_EQ(Shown(0, TdsUnit::kCapProfile), "Secondary");
  // A null value (an emptied cell) is the unit's own profile again.
  source.setData(source.index(0, TdsUnit::kCapProfile), QVariant(), Qt::EditRole);
  EXPECT_EQ(&Unit(0).GetCapProfile(), &Unit(0).LocalCapProfile);
}

TEST_F(UnitView, AddEditDeleteAndDefaultsGoThroughTheirDialogsAndQuestions) {
  controller.steps = {{}, [](VObject& unit) { unit.Name = "Shop 3"; }};
  view->Actions().Add();  // cancelled
  EXPECT_EQ(property.Units.GetCount(), 2);
  view->Actions().Add();
  ASSERT_EQ(property.Units.GetCount(), 3);
  EXPECT_EQ(Shown(2, TdsUnit::kName), "Shop 3");
  EXPECT_EQ(view->Grid().FocusedRecord(), 2);
  EXPECT_EQ(controller.modified, 1);

  controller.steps = {[](VObject& unit) { unit.Name = "Shop 3a"; }};
  view->Actions().Edit();
  EXPECT_EQ(Shown(2, TdsUnit::kName), "Shop 3a");

  boxes.confirmAnswers = {false, true, true};
  view->Actions().Delete();
  view->Actions().Delete();
  EXPECT_EQ(property.Units.GetCount(), 2);
  view->findChild<QPushButton*>("btnDefaults")->click();
  EXPECT_EQ(boxes.questions,
            (std::vector<std::string>{"Delete unit?", "Delete unit?", "Restore default columns?"}));
  EXPECT_EQ(controller.calls,
            (std::vector<std::string>{"AddUnit", "AddUnit", "EditUnit", "ResetUnitColumns"}));
}

TEST_F(UnitView, WithNoPropertyTheGridIsEmptyAndEditAsksToAdd) {
  model.SetSelectedProperty(nullptr);
  EXPECT_EQ(view->Source().rowCount(), 0);
  boxes.confirmAnswers = {true};
  view->Actions().Edit();
  EXPECT_EQ(boxes.questions, std::vector<std::string>{"Add new unit?"});
  EXPECT_TRUE(controller.calls.empty());  // no property to add a unit to
}

}  // namespace
}  // namespace brantor
