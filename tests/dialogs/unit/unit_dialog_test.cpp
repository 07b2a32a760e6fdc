// The unit dialog, driven by the user's controls.
#include "dialogs/unit/unit_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <functional>
#include <pugixml.hpp>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

#include "core/model/areas/area_schedule.h"
#include "core/model/container/data.h"
#include "core/model/container/model.h"
#include "core/model/investment/investment_results.h"
#include "core/model/tenures/tenure.h"
#include "core/runtime/progress.h"
#include "core/settings/category_registry.h"
#include "dialogs/dcf/grid/copyable_table_view.h"
#include "dialogs/leaving_ways.h"
#include "dialogs/modal_script.h"
#include "dialogs/unit/areas/area_source.h"
#include "engine/valuation/property_valuation_builder.h"
#include "engine/valuation/valuation.h"
#include "files/model/model_document.h"
#include "files/model/model_versions.h"
#include "files/model/model_writer.h"
#include "support/let_unit_model.h"
#include "support/recording_controller.h"
#include "support/recording_report_driver.h"
#include "support/scripted_message_boxes.h"
#include "support/sheet_keys.h"
#include "support/window_picture.h"
#include "ui/editors/date_edit.h"
#include "ui/editors/money_edit.h"
#include "ui/editors/profile_combo.h"
#include "ui/grid/grid_delegate.h"
#include "ui/grid/grid_view.h"
#include "ui/system/brantor_system.h"

namespace brantor {
namespace {

using testing::Click;
using testing::Day;
using testing::ModalScript;

// The let unit of a property in pounds valued on 1/1/2007.
class UnitDialog : public ::testing::Test {
 protected:
  // The controller gets the empty model, not the one under test, and the boxes and reports are
  // recorders in place of the real ones, so what the dialog asks or prints can be read back.
  UnitDialog()
      : system(std::make_unique<testing::RecordingController>(emptyModel),
               TSystemServices{.MessageBoxes = &boxes, .ReportDriver = &reports}) {
    model.Property.CurrencyCode = "GBP";
    model.Property.Date = Day(1, 1, 2007);
  }

  // The dialog is given the unit and a copy made by its own property's units. The steps run in the
  // order the dialogs open, and the result is true when the unit dialog was confirmed. unscripted
  // is kept here, as the script goes at the end of the call.
  bool Execute(std::vector<ModalScript::Step> steps, bool openOnInterest = false) {
    ModalScript script(std::move(steps));
    QWidget mainWindow;
    const bool confirmed = TUnitDlgForm::Execute(unit, model.Property.Units.NewUnitCopy(unit),
                                                 openOnInterest, model.Options, &mainWindow);
    unscripted = script.unscripted;
    return confirmed;
  }

  // The property as a model document writes it.
  std::string Document() {
    // Written whole, so comparing two of these texts catches a change in anything the writer
    // stores, not just in the fields a test thinks of.
    pugi::xml_document doc;
    VSilentProgress progress;
    VModelWriter writer(NewModelDocument(doc), progress, std::to_string(model_versions::kCurrent));
    writer.WriteProperty(data, model.Property);
    std::ostringstream out;
    doc.save(out);
    return out.str();
  }

  testing::LetUnitModel model;
  // A reference into model, which has to be declared first; likewise the system comes after the
  // model, boxes and reports it is given.
  VUnit& unit = model.Unit;
  VData data;
  VModel emptyModel;
  testing::ScriptedMessageBoxes boxes;
  testing::RecordingReportDriver reports;
  TBrantorSystem system;
  int unscripted = 0;
};

// Dates, money and plain text fields alike are found as the QLineEdit they derive from.
QString Text(QDialog& dialog, const char* name) {
  return dialog.findChild<QLineEdit*>(name)->text();
}

// Types text into an edit and leaves it.
void Enter(QDialog& dialog, const char* name, const QString& text) {
  auto* edit = dialog.findChild<QLineEdit*>(name);
  // setText by itself emits no editingFinished, which is the signal of a field being left, so it
  // is emitted here.
  edit->setText(text);
  emit edit->editingFinished();
}

// The Areas page turned to, its grid.
TGridView& AreasGrid(QDialog& dialog) {
  auto* pages = dialog.findChild<QTabWidget*>("Pages");
  // The page is found by its caption, so the helper does not depend on the order of the pages.
  for (int page = 0; page < pages->count(); ++page)
    if (pages->tabText(page) == "Areas") pages->setCurrentIndex(page);
  // The grid belongs to the dialog, so the reference is good for no longer than the step.
  return *dialog.findChild<TGridView*>("tvAreas");
}

// Tenant breaks a year apart from 1/1/2009, so index 6 falls on 1/1/2015. Each is moved into the
// unit, which owns it from then on.
void AddBreaks(VUnit& unit, int count) {
  for (int index = 0; index < count; ++index) {
    auto brk = std::make_unique<VBreak>();
    brk->Date = Day(1, 1, 2009 + index);
    brk->Tenant = true;
    unit.Breaks.Add(std::move(brk));
  }
}

TEST_F(UnitDialog, ShowsTheUnitOnEveryPage) {
  AddBreaks(unit, 2);
  unit.Breaks.SetActiveBreakIndex(1);
  auto area = std::make_unique<VArea>();
  area->Description = "Ground floor";
  area->Area = 2000;
  area->Rate = 60;
  // 2,000 x 60 gives the line an ERV of 120,000, the same as the ERV the unit shows.
  area->CalcERV();
  unit.Areas.Add(std::move(area));
  std::vector<QString> shown;
  ASSERT_FALSE(Execute({[&](QDialog& dialog) {
    // The names stand in the order of the expected texts below; the status, total area and page
    // follow them.
    for (const char* name : {"Name", "CurrentRent", "ERV", "Term", "UnexpiredTerm", "RentReceived",
                             "StartDate", "ReviewDate"})
      shown.push_back(Text(dialog, name));
    shown.push_back(dialog.findChild<QLabel*>("Status")->text());
    shown.push_back(dialog.findChild<QLabel*>("lblTotalArea")->text());
    const auto& received = *dialog.findChild<QLineEdit*>("RentReceived");
    // The field is measured against a longer name than the one it shows, so it has room for other
    // sets too.
    EXPECT_GT(received.width(),
              received.fontMetrics().horizontalAdvance("Scottish Traditional Qtr Days"));
    auto* pages = dialog.findChild<QTabWidget*>("Pages");
    // Taken before the loop below turns the pages, so it is the page the dialog opened on.
    shown.push_back(QString::number(pages->currentIndex()));
    for (int page = 0; page < pages->count(); ++page) {
      pages->setCurrentIndex(page);
      testing::SaveWindowPicture(dialog, QString("unit_dialog_%1.png").arg(page));
    }
    Click(dialog, "Cancel");
  }}));
  EXPECT_EQ(shown,
            (std::vector<QString>{"Unit 1",
                                  "\xC2\xA3"
                                  "100,000",
                                  "\xC2\xA3"
                                  "120,000",
                                  "10/0/0", "8/0/0", "English Traditional Qtr Days", "01/01/2005",
                                  "01/01/2010", "Standard Unit", "2,000.00", "0"}));
}

// At a larger font the pattern name is still shown whole.
TEST_F(UnitDialog, ShowsHowRentIsReceivedWholeAtALargerFont) {
  // Held for the whole test and set before the dialog is built, so the layout is worked out at
  // this size.
  const testing::ScopedApplicationFont larger(12);
  Execute({[&](QDialog& dialog) {
    testing::SaveWindowPicture(dialog, "unit_dialog_font12.png");
    const auto& received = *dialog.findChild<QLineEdit*>("RentReceived");
    EXPECT_GT(received.width(), received.fontMetrics().horizontalAdvance(received.text()));
    Click(dialog, "Cancel");
  }});
}

TEST_F(UnitDialog, FromTheDCFItOpensOnTheInterestPage) {
  int page = -1;
  Execute({[&](QDialog& dialog) {
            page = dialog.findChild<QTabWidget*>("Pages")->currentIndex();
            Click(dialog, "Cancel");
          }},
          true);
  EXPECT_EQ(page, TUnitDlgForm::kInterest);
}

TEST_F(UnitDialog, TheStatusSaysWhenTheUnitIsOverRented) {
  std::vector<QString> statuses;
  std::vector<bool> red;
  Execute({[&](QDialog& dialog) {
    auto* status = dialog.findChild<QLabel*>("Status");
    // First a rent of 120,000 over an ERV of 100,000, then the same rent at an ERV of 120,000: a
    // rent equal to the ERV is not over rented. Both are entered on each pass, and the status is
    // read after the second.
    for (const char* erv : {"100,000", "120,000"}) {
      Enter(dialog, "ERV", erv);
      Enter(dialog, "CurrentRent", "120,000");
      statuses.push_back(status->text());
      red.push_back(status->palette().color(QPalette::WindowText) == Qt::red);
    }
    Click(dialog, "Cancel");
  }});
  EXPECT_EQ(statuses, (std::vector<QString>{"Unit is over rented", "Standard Unit"}));
  EXPECT_EQ(red, (std::vector<bool>{true, false}));
}

// A rent typed with a decimal comma and Return: the dialog stays open on the rent, now showing
// the rent the unit had, and says why; the unit keeps its rent, never 0.
TEST_F(UnitDialog, ARentThatCannotBeReadIsRefusedOnReturnAndTheRentKept) {
  const Money rent = unit.CurrentRent;
  bool open = false;
  QString shown;
  ASSERT_TRUE(Execute({[&](QDialog& dialog) {
    auto* edit = dialog.findChild<QLineEdit*>("CurrentRent");
    edit->setText("45,5");
    // Return is sent to the edit itself; in a Qt dialog it can also press the default button, and
    // the refusal has to stop that.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(edit, &press);
    open = dialog.isVisible();
    shown = edit->text();
    // Lets anything queued by the refusal run before the text is replaced.
    QApplication::processEvents();
    // The user mends the rent to the one shown before.
    edit->setText("100000");
    Click(dialog, "OK");
  }}));
  EXPECT_TRUE(open);
  // Refused, the rent stays as typed for the user to mend.
  EXPECT_EQ(shown, "45,5");
  EXPECT_EQ(unit.CurrentRent, rent);
  // One warning in the list: the mended rent and OK add none.
  EXPECT_EQ(boxes.warnings,
            std::vector<std::string>{"'45,5' is not a number. Type an amount such as 7.5."});
}

// Whether way is one of the ways of leaving a dialog.
bool IsLeaving(std::string_view way) {
  // string_view compares the letters and not the pointers, so a name copied into another list
  // still matches.
  for (const auto& [name, leave] : testing::LeavingWays())
    if (way == name) return true;
  return false;
}

// The ways the focus comes to rest on Cancel or visits another window, each followed by OK.
std::vector<std::pair<const char*, std::function<void(QDialog&)>>> FocusAwayThenOK() {
  auto away = testing::PassingCancelWays();
  away.emplace_back("another window takes the focus and gives it back",
                    testing::VisitAnotherWindow);
  std::vector<std::pair<const char*, std::function<void(QDialog&)>>> ways;
  for (const auto& [way, goAway] : away) {
    // goAway is captured by value because away is gone by the time the step runs; a captured
    // reference would dangle.
    ways.emplace_back(way, [goAway = goAway](QDialog& dialog) {
      goAway(dialog);
      Click(dialog, "OK");
    });
  }
  return ways;
}

// A rent typed and abandoned by leaving the dialog is never warned about and leaves the unit as
// it was; one left for the next field, or still there when OK is pressed after the focus rested
// on Cancel, is refused once, the dialog kept by OK.
TEST_F(UnitDialog, ARentAbandonedWithTheDialogIsNeverWarnedAbout) {
  const Money rent = unit.CurrentRent;
  auto ways = testing::LeavingWays();
  // Tab takes the focus off the edit, so this way is refused first and then cancelled: it warns,
  // yet the dialog does not stay.
  ways.emplace_back("Tab, then Cancel", [](QDialog& dialog) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(dialog.focusWidget(), &press);
    QApplication::processEvents();
    Click(dialog, "Cancel");
  });
  for (const auto& way : FocusAwayThenOK()) ways.push_back(way);
  for (const auto& [way, leave] : ways) {
    // The boxes serve all the ways, so each pass starts with an empty list.
    boxes.warnings.clear();
    bool kept = false;
    ASSERT_FALSE(Execute({[&, &leave = leave](QDialog& dialog) {
                           auto* edit = dialog.findChild<QLineEdit*>("CurrentRent");
                           edit->setFocus();
                           // insert over the selection is an edit as typing makes it; setText
                           // would leave the edit marked as unmodified.
                           edit->selectAll();
                           edit->insert("45,5");
                           leave(dialog);
                           QApplication::processEvents();
                           // Where OK was refused the dialog is still up, and Cancel ends it, so
                           // Execute gives false for each of the ways.
                           kept = dialog.isVisible();
                           if (kept) Click(dialog, "Cancel");
                         }},
                         true))
        << way;
    // A warning queued while the dialog closed would come out here and be counted.
    QApplication::processEvents();
    EXPECT_EQ(boxes.warnings,
              IsLeaving(way)
                  ? std::vector<std::string>{}
                  : std::vector<std::string>{"'45,5' is not a number. Type an amount such as 7.5."})
        << way;
    // Kept exactly where OK came last: a way of leaving closes the dialog, and the Tab way ends on
    // Cancel.
    EXPECT_EQ(kept, !IsLeaving(way) && !std::string_view(way).starts_with("Tab")) << way;
    EXPECT_EQ(unit.CurrentRent, rent) << way;
  }
}

// The arrows cross an area line cell by cell without opening an editor, so the figure typed lands
// in the cell reached: three cells right of the Floor is the Area, the Description kept. Down
// from the last line's Units reaches the new-item row, where typing starts a line at its Floor.
TEST_F(UnitDialog, TheArrowsReachTheCellTypedIntoAndDownTheNewLine) {
  auto line = std::make_unique<VArea>();
  line->Floor = "Ground";
  line->Type = TAreaType::Retail;
  line->Description = "Zone A";
  line->Area = 620;
  line->Rate = 50;
  line->CalcERV();
  unit.Areas.Add(std::move(line));
  ASSERT_TRUE(Execute({[&](QDialog& dialog) {
    TGridView* grid = &AreasGrid(dialog);
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, TdsArea::kFloor));
    for (int right = 0; right < 3; ++right) testing::PressIn(dialog, Qt::Key_Right);
    // Moving alone has opened no editor, so the arrows were free to cross the cells.
    EXPECT_EQ(grid->Delegate().OpenEditor(), nullptr);
    testing::TypeIn(dialog, "700");
    testing::PressIn(dialog, Qt::Key_Return);
    // Started away from the Floor column, so that the new line's Floor is not reached by chance.
    grid->setCurrentIndex(grid->model()->index(0, TdsArea::kUnits));
    testing::PressIn(dialog, Qt::Key_Down);
    testing::TypeIn(dialog, "Mezzanine");
    testing::PressIn(dialog, Qt::Key_Return);
    Click(dialog, "OK");
  }}));
  ASSERT_EQ(unit.Areas.GetCount(), 2);
  EXPECT_EQ(unit.Areas.GetArea(0).Area, 700);
  EXPECT_EQ(unit.Areas.GetArea(0).Description, "Zone A");
  EXPECT_EQ(unit.Areas.GetArea(0).ERV, 35000);
  EXPECT_EQ(unit.Areas.GetArea(1).Floor, "Mezzanine");
  EXPECT_EQ(boxes.warnings, std::vector<std::string>{});
}

// With no area line and no current cell, as after a click below the new-item row, typing starts a
// line at its Floor.
TEST_F(UnitDialog, TypingOnAnEmptyAreasGridStartsALine) {
  ASSERT_TRUE(Execute({[&](QDialog& dialog) {
    TGridView& grid = AreasGrid(dialog);
    // An invalid index leaves the grid with no current cell.
    grid.setCurrentIndex({});
    // Three row heights below the top of row 0, which is the new-item row here as the unit has no
    // area line.
    const QPoint below(10, grid.rowViewportPosition(0) + 3 * grid.rowHeight(0));
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      // Item views take mouse events on their viewport, so the point is in its coordinates and the
      // event is sent there.
      QMouseEvent click(type, below, grid.viewport()->mapToGlobal(below), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(grid.viewport(), &click);
    }
    grid.setFocus(Qt::MouseFocusReason);
    // The case holds only if the click and the focus gave no current cell; Qt may choose one when
    // an item view gets the focus.
    ASSERT_FALSE(grid.currentIndex().isValid());
    testing::TypeIn(dialog, "Ground");
    EXPECT_EQ(grid.currentIndex(), grid.model()->index(0, TdsArea::kFloor));
    testing::PressIn(dialog, Qt::Key_Return);
    Click(dialog, "OK");
  }}));
  ASSERT_EQ(unit.Areas.GetCount(), 1);
  EXPECT_EQ(unit.Areas.GetArea(0).Floor, "Ground");
}

// An area typed into the Areas grid is stored when the focus rests on Cancel and OK follows, and
// dropped without a word when the dialog is left.
TEST_F(UnitDialog, AnAreaTypedIsKeptUntilTheDialogIsLeft) {
  auto line = std::make_unique<VArea>();
  line->Area = 620;
  line->Rate = 10;
  line->CalcERV();
  unit.Areas.Add(std::move(line));
  auto ways = FocusAwayThenOK();
  for (const auto& way : testing::LeavingWays()) ways.push_back(way);
  for (const auto& [way, leave] : ways) {
    boxes.warnings.clear();
    // A pass that ended in OK has stored 700, so the area is put back.
    unit.Areas.GetArea(0).Area = 620;
    const bool confirmed = Execute({[&, &leave = leave](QDialog& dialog) {
      TGridView* grid = &AreasGrid(dialog);
      grid->setFocus();
      grid->setCurrentIndex(grid->model()->index(0, TdsArea::kArea));
      // The focus widget is asked for at each key: the first key opens the editor, which then has
      // the focus and takes the other two.
      for (const QChar key : QString("700")) {
        QKeyEvent press(QEvent::KeyPress, key.unicode(), Qt::NoModifier, key);
        QApplication::sendEvent(dialog.focusWidget(), &press);
      }
      EXPECT_NE(grid->Delegate().OpenEditor(), nullptr);
      leave(dialog);
      QApplication::processEvents();
      // Should a way leave the dialog open, Cancel ends it and the result below shows the
      // difference.
      if (dialog.isVisible()) Click(dialog, "Cancel");
    }});
    QApplication::processEvents();
    EXPECT_EQ(confirmed, !IsLeaving(way)) << way;
    EXPECT_EQ(unit.Areas.GetArea(0).Area, IsLeaving(way) ? 620 : 700) << way;
    EXPECT_EQ(boxes.warnings, std::vector<std::string>{}) << way;
  }
}

// A figure the line cannot have leaves the line as it was, its area, rate and ERV alike; a rate
// or an ERV that cannot be read is refused in a money field's words.
TEST_F(UnitDialog, ARefusedAreaLeavesTheAreaLineAsItWas) {
  auto line = std::make_unique<VArea>();
  line->Area = 100;
  line->Rate = 10;
  line->CalcERV();
  unit.Areas.Add(std::move(line));
  const char* const notANumber = "'abc' is not a number. Type a number such as 7.5.";
  const char* const notAnAmount = "'abc' is not a number. Type an amount such as 7.5.";
  const char* const beyondAreas =
      " is not a number the program can work with. Type a number between 0 and 100,000,000.";
  // 1e20 and -5 are numbers outside the bounds and get the other warning, while the comma in 7,5
  // makes it no number at all. Rate and ERV ask for an amount, Area for a number.
  const struct {
    int column;
    const char* typed;
    std::string warning;
  } cases[] = {{TdsArea::kArea, "abc", notANumber},
               {TdsArea::kArea, "1e20", std::string("'1e20'") + beyondAreas},
               {TdsArea::kArea, "-5", std::string("'-5'") + beyondAreas},
               {TdsArea::kArea, "7,5", "'7,5' is not a number. Type a number such as 7.5."},
               {TdsArea::kRate, "abc", notAnAmount},
               {TdsArea::kERV, "abc", notAnAmount}};
  ASSERT_TRUE(Execute({[&](QDialog& dialog) {
    TGridView& grid = AreasGrid(dialog);
    // All the cases run in one dialog on the one line, so a refused figure also has to leave the
    // grid fit for the next one.
    for (const auto& c : cases) {
      grid.setCurrentIndex(grid.model()->index(0, c.column));
      grid.edit(grid.currentIndex());
      auto* editor = qobject_cast<QLineEdit*>(grid.Delegate().OpenEditor());
      ASSERT_NE(editor, nullptr);
      editor->setText(c.typed);
      // PostEdit ends the edit without a key, and the events are run so that the case is over
      // before the next editor opens.
      grid.PostEdit();
      QApplication::processEvents();
    }
    Click(dialog, "OK");
  }}));
  EXPECT_EQ(unit.Areas.GetArea(0).Area, 100);
  EXPECT_EQ(unit.Areas.GetArea(0).Rate, 10);
  // Still 100 x 10: no refused figure has been worked into the ERV.
  EXPECT_EQ(unit.Areas.GetArea(0).ERV, 1000);
  // Compared as a whole list, so each case has to warn once and in order.
  std::vector<std::string> warnings;
  for (const auto& c : cases) warnings.push_back(c.warning);
  EXPECT_EQ(boxes.warnings, warnings);
}

// In won, a line of 10,000 sq ft at ₩900,000,000 a sq ft is worth 10,000 x 900,000,000 =
// ₩9,000,000,000,000 a year: the Areas grid shows the area grouped as the Total Area below
// it, and every group's ERV stands whole in its grid.
TEST_F(UnitDialog, AreasAreGroupedAndLargeGroupERVsStandWhole) {
  model.Property.CurrencyCode = "KRW";
  auto line = std::make_unique<VArea>();
  line->Area = 10'000;
  line->Rate = 900'000'000;
  line->CalcERV();
  unit.Areas.Add(std::move(line));
  QString area, totalArea;
  std::vector<QString> ervs;
  ASSERT_FALSE(Execute({[&](QDialog& dialog) {
    TGridView& grid = AreasGrid(dialog);
    area = grid.model()->index(0, TdsArea::kArea).data().toString();
    totalArea = dialog.findChild<QLabel*>("lblTotalArea")->text();
    const auto& groups = *dialog.findChild<QTableWidget*>("ERVGrid");
    // The style's gap either side of a cell's text; without it a figure that just fits the column
    // would count as whole though it is cut short.
    const int margins =
        2 * (groups.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &groups) + 1);
    for (int row = 0; row < groups.rowCount(); ++row) {
      const QString erv = groups.item(row, 1)->text();
      ervs.push_back(erv);
      EXPECT_LE(groups.fontMetrics().horizontalAdvance(erv) + margins, groups.columnWidth(1))
          << erv.toStdString();
    }
    testing::SaveWindowPicture(dialog, "unit_dialog_won_areas.png");
    Click(dialog, "Cancel");
  }}));
  EXPECT_EQ(area, "10,000.00");
  EXPECT_EQ(totalArea, "10,000.00");
  // The sign is three UTF-8 bytes, kept apart from the digits, as a hex escape would take the 9 or
  // 0 after it as its own.
  const QString won = "\xE2\x82\xA9";
  // In the order Normal, Retail, Parking, Site and Total; the line, given no type, counts as
  // Normal.
  EXPECT_EQ(ervs, (std::vector<QString>{won + "9,000,000,000,000", won + "0", won + "0", won + "0",
                                        won + "9,000,000,000,000"}));
}

// "abc" typed as an Area and a key that goes on from the cell: the warning, once, and the editor
// stays open on the cell with "abc" for the user to mend; the line keeps its area.
TEST_F(UnitDialog, ARefusedAreaStaysInItsEditorAsTyped) {
  auto line = std::make_unique<VArea>();
  line->Area = 100;
  line->Rate = 10;
  line->CalcERV();
  unit.Areas.Add(std::move(line));
  // Each key gets a dialog of its own, as all four mean going on from the cell and each has to be
  // stopped alike.
  for (const int key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Tab, Qt::Key_Return}) {
    boxes.warnings.clear();
    QString kept;
    std::pair<int, int> current;
    ASSERT_TRUE(Execute({[&](QDialog& dialog) {
      TGridView& grid = AreasGrid(dialog);
      grid.setFocus();
      grid.setCurrentIndex(grid.model()->index(0, TdsArea::kArea));
      testing::TypeIn(dialog, "abc");
      testing::PressIn(dialog, key);
      const QLineEdit* editor = EditorLine(grid.Delegate().OpenEditor());
      // A closed editor leaves kept empty, which fails below with the key's number.
      kept = editor != nullptr ? editor->text() : QString();
      current = {grid.currentIndex().row(), grid.currentIndex().column()};
      // Escape drops the text, so OK finds no edit left to refuse and the dialog is confirmed.
      testing::PressIn(dialog, Qt::Key_Escape);
      Click(dialog, "OK");
    }})) << key;
    EXPECT_EQ(kept, "abc") << key;
    EXPECT_EQ(current, std::pair(0, static_cast<int>(TdsArea::kArea))) << key;
    EXPECT_EQ(boxes.warnings,
              std::vector<std::string>{"'abc' is not a number. Type a number such as 7.5."})
        << key;
    EXPECT_EQ(unit.Areas.GetArea(0).Area, 100) << key;
  }
}

// An area at its bound, typed, and a larger one loaded from a file stand whole in the Areas grid,
// with their rates and ERVs.
TEST_F(UnitDialog, AnAreaAtItsBoundAndALargerOneLoadedShowWhole) {
  // Set straight on the line, the second area does not meet the bound of 100,000,000 that holds
  // for typing.
  for (const double area : {100.0, 200000000.0}) {
    auto line = std::make_unique<VArea>();
    line->Area = area;
    line->Rate = 10;
    line->CalcERV();
    unit.Areas.Add(std::move(line));
  }
  std::vector<QString> areas;
  ASSERT_TRUE(Execute({[&](QDialog& dialog) {
    TGridView* grid = &AreasGrid(dialog);
    grid->setCurrentIndex(grid->model()->index(0, TdsArea::kArea));
    grid->edit(grid->currentIndex());
    auto* editor = qobject_cast<QLineEdit*>(grid->Delegate().OpenEditor());
    ASSERT_NE(editor, nullptr);
    editor->setText("100000000");
    grid->PostEdit();
    QApplication::processEvents();
    // The room the style leaves either side of a cell's text.
    const int margins =
        2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
    for (int row = 0; row < 2; ++row) {
      areas.push_back(grid->model()->index(row, TdsArea::kArea).data().toString());
      // By now the two ERVs are 1,000,000,000 and 2,000,000,000, at ten times the areas, so that
      // column has the longest whole figures to fit.
      for (const int column : {TdsArea::kArea, TdsArea::kRate, TdsArea::kERV}) {
        const QString shown = grid->model()->index(row, column).data().toString();
        EXPECT_LE(grid->fontMetrics().horizontalAdvance(shown) + margins, grid->columnWidth(column))
            << shown.toStdString();
      }
    }
    testing::SaveWindowPicture(dialog, "unit_dialog_large_areas.png");
    Click(dialog, "OK");
  }}));
  EXPECT_EQ(areas, (std::vector<QString>{"100,000,000.00", "200,000,000.00"}));
  EXPECT_EQ(unit.Areas.GetArea(0).Area, 100000000);
}

TEST_F(UnitDialog, LeavingTheStartDateSuggestsTheNextReview) {
  // Reviews every five years from 25/3/2000 fall in 2005, 2010 and 2015; seen from 1/1/2012 the
  // next is that of 2015.
  model.Property.Date = Day(1, 1, 2012);
  // With no review date of its own, the unit leaves the field free for the suggestion.
  unit.NextReviewDate = kEmptyDate;
  QString review;
  Execute({[&](QDialog& dialog) {
    Enter(dialog, "StartDate", "25/03/2000");
    review = Text(dialog, "ReviewDate");
    Click(dialog, "Cancel");
  }});
  EXPECT_EQ(review, "25/03/2015");
}

TEST_F(UnitDialog, AnInitialVoidMovesTheLeaseAndTakesTheRentAway) {
  std::vector<QString> voided;
  std::vector<bool> enabledWhileVoid, enabledAfter;
  ASSERT_TRUE(Execute({[&](QDialog& dialog) {
    auto* months = dialog.findChild<QSpinBox*>("InitialVoidPeriod");
    // Six months from the valuation date of 1/1/2007 put the start on 1/7/2007; the term stays ten
    // years, so the expiry moves too.
    months->setValue(6);
    for (const char* name : {"StartDate", "ExpiryDate", "CurrentRent", "ReviewDate"})
      voided.push_back(Text(dialog, name));
    for (const char* name : {"StartDate", "ReviewDate", "CurrentRent"})
      enabledWhileVoid.push_back(dialog.findChild<QLineEdit*>(name)->isEnabled());
    // Taking the void away has to give the three fields back; it is then set again so that OK
    // stores a void.
    months->setValue(0);
    for (const char* name : {"StartDate", "ReviewDate", "CurrentRent"})
      enabledAfter.push_back(dialog.findChild<QLineEdit*>(name)->isEnabled());
    months->setValue(6);
    Click(dialog, "OK");
  }}));
  // Ten years from 1/7/2007, reviewed every five years from the new start.
  EXPECT_EQ(voided, (std::vector<QString>{"01/07/2007", "30/06/2017",
                                          "\xC2\xA3"
                                          "0",
                                          "01/07/2012"}));
  EXPECT_EQ(enabledWhileVoid, (std::vector<bool>{false, false, false}));
  EXPECT_EQ(enabledAfter, (std::vector<bool>{true, true, true}));
  EXPECT_EQ(unit.Lease.StartDate, Day(1, 7, 2007));
  EXPECT_EQ(unit.InitialVoidPeriod, 6);
  EXPECT_EQ(unit.CurrentRent, Money());
}

TEST_F(UnitDialog, AForeignCapProfileShowsInBracketsLastAndSelected) {
  VProperty& other = model.Portfolio.Properties.AddProperty();
  auto foreign = std::make_unique<VCapProfile>(&other.CapProfiles);
  foreign->Name = "Secondary";
  // Taken before release, so the profile can still be named once the list has it.
  VCapProfile& profile = *foreign;
  // release gives up the unique_ptr's ownership as the list takes the raw pointer.
  other.CapProfiles.Add(foreign.release());
  auto own = std::make_unique<VCapProfile>(&model.Property.CapProfiles);
  own->Name = "Prime";
  model.Property.CapProfiles.Add(own.release());
  // The unit refers to a profile that its own property does not list.
  unit.CapProfileRef.SetObject(profile);
  QStringList items;
  QString current;
  ASSERT_TRUE(Execute({[&](QDialog& dialog) {
    auto* combo = dialog.findChild<TProfileCombo*>("CapProfile");
    for (int item = 0; item < combo->count(); ++item) items << combo->itemText(item);
    current = combo->currentText();
    Click(dialog, "OK");
  }}));
  EXPECT_EQ(items, (QStringList{"Local", "Prime", "(Secondary)"}));
  EXPECT_EQ(current, "(Secondary)");
  // The addresses are compared: after OK the unit still refers to the other property's profile
  // itself, not to a copy.
  EXPECT_EQ(&unit.GetCapProfile(), &profile);
}

TEST_F(UnitDialog, ClearingTheTenureClearsItsReferenceOnOk) {
  VTenure& tenure = model.AddLeasehold("Head Lease");
  unit.TenureRef.SetObject(tenure);
  QString shown;
  ASSERT_TRUE(Execute({[&](QDialog& dialog) {
    shown = dialog.findChild<QComboBox*>("Tenure")->currentText();
    Click(dialog, "btnClearSuperiorInterest");
    Click(dialog, "OK");
  }}));
  // Without a tenure shown at first, clearing it would prove nothing.
  EXPECT_FALSE(shown.isEmpty());
  EXPECT_EQ(unit.GetTenure(), nullptr);
}

TEST_F(UnitDialog, TheTenureButtonEditsTheChosenTenureInItsDialog) {
  VTenure& tenure = model.AddLeasehold("Head Lease");
  unit.TenureRef.SetObject(tenure);
  QString shown;
  std::vector<QString> captions;
  {
    // The script is used directly, as Execute keeps just the unscripted count and this test needs
    // the captions too.
    ModalScript script({[&](QDialog& dialog) {
                          // Returns after the head lease step is done, so the name read next is
                          // the edited one.
                          Click(dialog, "btnEditSuperiorInterest");
                          shown = dialog.findChild<QComboBox*>("Tenure")->currentText();
                          Click(dialog, "Cancel");
                        },
                        [](QDialog& headLease) {
                          Enter(headLease, "Name", "Long Lease");
                          Click(headLease, "OK");
                        }});
    QWidget mainWindow;
    // The unit dialog is cancelled, yet the tenure keeps its new name: its own dialog was
    // confirmed with OK.
    EXPECT_FALSE(TUnitDlgForm::Execute(unit, model.Property.Units.NewUnitCopy(unit), false,
                                       model.Options, &mainWindow));
    captions = script.captions;
  }
  EXPECT_EQ(captions, (std::vector<QString>{"Unit", "Head Lease"}));
  EXPECT_EQ(shown, QString::fromStdString(tenure.GetCaption()));
  EXPECT_EQ(tenure.Name, "Long Lease");
  const auto& controller = static_cast<testing::RecordingController&>(system.Controller());
  // One of each, from the tenure's OK; the cancelled unit dialog adds none.
  EXPECT_EQ(controller.modified, 1);
  EXPECT_EQ(controller.viewRefreshes, 1);
}

TEST_F(UnitDialog, CancelAfterEditingTheProfileRentAndBreaksLeavesTheDocument) {
  AddBreaks(unit, 1);
  unit.RentalProfile.Auto = true;
  unit.CalcRentalProfile(model.Property.Date, model.Options);
  // Taken after the profile is calculated, so that calculation does not count as a change.
  const std::string before = Document();
  QString opened, received, tip;
  ASSERT_FALSE(Execute({[&](QDialog& dialog) {
                          auto* field = dialog.findChild<QLineEdit*>("RentReceived");
                          opened = field->text();
                          // This click takes the second step and the next one the third, each done
                          // before the click returns.
                          Click(dialog, "btnProfile");
                          Click(dialog, "btnRentReceived");
                          received = field->text();
                          tip = field->toolTip();
                          auto* panel = dialog.findChild<QWidget*>("BreakPanel2");
                          // Other break panels have a button of this name too, so the search is
                          // kept to one panel. It is the second panel of a unit with one break.
                          Click(*panel, "btnLandlord");
                          Click(*panel, "btnActivate");
                          Click(*dialog.findChild<QWidget*>("NoBreakPanel"), "btnActivate");
                          Click(dialog, "Cancel");
                        },
                        [](QDialog& profile) {
                          profile.findChild<QCheckBox*>("chkAuto")->setChecked(false);
                          Click(profile, "OK");
                        },
                        [](QDialog& payments) {
                          Click(payments, "btnMonthly");
                          Click(payments, "OK");
                        }}));
  EXPECT_EQ(unscripted, 0);
  EXPECT_EQ(Document(), before);
  // The chosen pattern shows at once, whole in its tip however narrow the field.
  EXPECT_NE(received, opened);
  EXPECT_EQ(tip, received);
}

TEST_F(UnitDialog, OkKeepsBreaksBeyondTheFifthAndFillsTheCategories) {
  AddBreaks(unit, 7);
  unit.Breaks.SetActiveBreakIndex(6);
  ASSERT_TRUE(Execute({[](QDialog& dialog) {
    // A change on a panel, so that OK has something to write back among the seven breaks.
    Click(*dialog.findChild<QWidget*>("BreakPanel1"), "btnLandlord");
    Click(dialog, "OK");
  }}));
  ASSERT_EQ(unit.Breaks.GetCount(), 7);
  EXPECT_TRUE(unit.Breaks.GetBreak(0).Landlord);
  EXPECT_EQ(unit.Breaks.GetBreak(6).Date, Day(1, 1, 2015));
  EXPECT_EQ(unit.Breaks.GetActiveBreakIndex(), 6);
  // The registry of the options says which categories to expect, so the test holds for whatever
  // list is registered.
  const VCategoryRegistry& registry = *VOptions::Instance().UnitCategories;
  VCategoryList expected;
  registry.FillCategoryList(expected);
  for (int index = 0; index < expected.Count(); ++index)
    EXPECT_NE(unit.Categories.Find(expected.GetCategory(index).Name), nullptr);
  // The casts give the list one type, as it holds different kinds of profile.
  for (const VObject* local : {static_cast<const VObject*>(&unit.LocalCapProfile),
                               static_cast<const VObject*>(&unit.NextLease.LocalCapProfile),
                               static_cast<const VObject*>(&unit.LocalGrowthProfile),
                               static_cast<const VObject*>(&unit.LocalIndexationProfile)})
    EXPECT_EQ(local->Name, "Local");
}

TEST_F(UnitDialog, AUnitEditedInTheDialogValuesAsTheSameUnitBuiltInCode) {
  testing::LetUnitModel built;
  built.Property.CurrencyCode = "GBP";
  built.Property.Date = Day(1, 1, 2007);
  VUnit& twin = built.Unit;
  // The twin gets in code the same figures as the steps type below; the two have to be changed
  // together.
  twin.CurrentRent = Money::FromDouble(90000);
  twin.ERV.Value = 130000;
  twin.Lease.StartDate = Day(25, 3, 2004);
  twin.Lease.ExpiryDate = Day(24, 3, 2019);
  twin.NextReviewDate = Day(25, 3, 2009);
  twin.LocalCapProfile.Rate1.Value = 6.5;
  twin.RentFreePeriod = 3;
  ASSERT_TRUE(Execute({[](QDialog& dialog) {
                         Enter(dialog, "CurrentRent", "90,000");
                         Enter(dialog, "ERV", "130,000");
                         Enter(dialog, "StartDate", "25/03/2004");
                         Enter(dialog, "ExpiryDate", "24/03/2019");
                         Enter(dialog, "ReviewDate", "25/03/2009");
                         dialog.findChild<QSpinBox*>("RentFreePeriod")->setValue(3);
                         // The profile's dialog is answered by the second step, which sets the
                         // rate of 6.5 that the twin has.
                         Click(dialog, "btnEditCapProfile");
                         Click(dialog, "OK");
                       },
                       [](QDialog& cap) {
                         auto* rate = cap.findChild<QLineEdit*>("Rate1");
                         rate->setText("6.5");
                         emit rate->editingFinished();
                         Click(cap, "OK");
                       }}));
  VValuation edited, coded;
  // Each property is valued with its own options on the same date, so a difference points to the
  // unit.
  ASSERT_TRUE(VPropertyValuationBuilder(model.Property)
                  .Calculate(edited, model.Options, model.Property.Date));
  ASSERT_TRUE(VPropertyValuationBuilder(built.Property)
                  .Calculate(coded, built.Options, built.Property.Date));
  // Two valuations of 0 would be equal as well.
  EXPECT_GT(coded.Gross, 0);
  EXPECT_DOUBLE_EQ(edited.Gross, coded.Gross);
  EXPECT_EQ(unit.LocalCapProfile.Rate1.Value, 6.5);
}

// The texts of a grid's column, top to bottom.
QStringList ColumnTexts(const QAbstractItemView& grid, int column) {
  QStringList texts;
  // Read through the model and not off the screen, so rows scrolled out of sight are counted too.
  const QAbstractItemModel& model = *grid.model();
  for (int row = 0; row < model.rowCount(); ++row)
    texts << model.data(model.index(row, column)).toString();
  return texts;
}

// The step that types a term into the term dialog and leaves it by button.
ModalScript::Step EnterTerm(int years, int months, int days, const char* button) {
  // Captured by value, since the step runs after EnterTerm has returned.
  return [=](QDialog& termDialog) {
    termDialog.findChild<QSpinBox*>("Years")->setValue(years);
    termDialog.findChild<QSpinBox*>("Months")->setValue(months);
    termDialog.findChild<QSpinBox*>("Days")->setValue(days);
    Click(termDialog, button);
  };
}

TEST_F(UnitDialog, TheTermButtonsEditTheLeaseTermAndTheRecurringOne) {
  QString term, expiry, unexpired, recurring;
  ASSERT_TRUE(Execute({[&](QDialog& dialog) {
                         // The start is changed first, so the new expiry is worked out from it:
                         // from the old start of 1/1/2005, five years would end on 31/12/2009.
                         Enter(dialog, "StartDate", "01/01/2010");
                         Click(dialog, "btnEditTerm");
                         term = Text(dialog, "Term");
                         expiry = Text(dialog, "ExpiryDate");
                         unexpired = Text(dialog, "UnexpiredTerm");
                         // Opens the second term dialog, so it takes the second EnterTerm step.
                         Click(dialog, "btnEditRecurringTerm");
                         recurring = Text(dialog, "RecurringLeaseTerm");
                         Click(dialog, "OK");
                       },
                       EnterTerm(5, 0, 0, "OK"), EnterTerm(2, 6, 15, "OK")}));
  EXPECT_EQ(unscripted, 0);
  // Five years from 1/1/2010 end on 31/12/2014, all of it unexpired on 1/1/2007.
  EXPECT_EQ(term, "5/0/0");
  EXPECT_EQ(expiry, "31/12/2014");
  EXPECT_EQ(unexpired, "5/0/0");
  EXPECT_EQ(recurring, "2/6/15");
  EXPECT_EQ(unit.Lease.ExpiryDate, Day(31, 12, 2014));
  EXPECT_EQ(unit.RecurringLease.LeaseTerm, (VPeriod{.Days = 15, .Months = 6, .Years = 2}));
}

TEST_F(UnitDialog, ACancelledTermChangesNothing) {
  QString term, expiry;
  // The unit dialog is confirmed while the term's own dialog is cancelled, so a term of 3 years
  // kept by mistake would be stored and show up below.
  ASSERT_TRUE(Execute({[&](QDialog& dialog) {
                         Click(dialog, "btnEditTerm");
                         term = Text(dialog, "Term");
                         expiry = Text(dialog, "ExpiryDate");
                         Click(dialog, "OK");
                       },
                       EnterTerm(3, 0, 0, "Cancel")}));
  EXPECT_EQ(term, "10/0/0");
  EXPECT_EQ(expiry, "31/12/2014");
  EXPECT_EQ(unit.Lease.ExpiryDate, Day(31, 12, 2014));
}

// An index-linked lease of 1/1/2005 indexed by the property's assumed index from 2008 to the
// DCF's exit in 2012: the DCF profile shows the anniversaries only while indexation covers the
// DCF, and "Show" explains them whatever it covers.
TEST_F(UnitDialog, TheDCFProfileAndTheIndexationShowTheProfileToTheDCFsExit) {
  model.Property.DCF->ExitDate = Day(1, 1, 2012);
  unit.LeaseType = TLeaseType::IndexLinked;
  // The unit starts with the valuation alone in scope; ticking btnIndexDCF below adds the DCF.
  unit.IndexationScope = TIndexationScope{TIndexationScopeItem::Valuation};
  VRateProfile& assumed = model.Property.GlobalAssumptions.Indexation.IndexationProfile;
  assumed.StartYear = 2005;
  assumed.SetRate(0, 3);
  model.Property.GlobalAssumptions.Indexation.Apply = true;
  QStringList valuationOnly, withDCF, indexationDates;
  QString log;
  // Makes a step that copies the event column of a profile into the given list and closes the
  // dialog. The list is captured by reference, so it has to outlive the script.
  const auto events = [](QStringList& into) {
    return [&into](QDialog& profile) {
      into = ColumnTexts(*profile.findChild<TCopyableTableView*>(), 2);
      Click(profile, "OK");
    };
  };
  ASSERT_FALSE(Execute({[&](QDialog& dialog) {
                          Click(dialog, "btnDCFProfile");
                          dialog.findChild<QCheckBox*>("btnIndexDCF")->setChecked(true);
                          // Button1 opens the profile a second time, now with the DCF in scope.
                          Click(dialog, "Button1");
                          Click(dialog, "btnShowIndexation");
                          Click(dialog, "Cancel");
                        },
                        events(valuationOnly), events(withDCF),
                        [&](QDialog& indexation) {
                          log = indexation.findChild<QPlainTextEdit*>("Memo1")->toPlainText();
                          indexationDates =
                              ColumnTexts(*indexation.findChild<TCopyableTableView*>(), 0);
                          indexation.reject();
                        }}));
  EXPECT_EQ(unscripted, 0);
  // An empty list would pass the next check for the wrong reason.
  EXPECT_FALSE(valuationOnly.isEmpty());
  EXPECT_FALSE(valuationOnly.contains("Indexation"));
  EXPECT_TRUE(withDCF.contains("Indexation"));
  EXPECT_FALSE(log.isEmpty());
  EXPECT_TRUE(indexationDates.contains("01/01/2008"));
  EXPECT_TRUE(indexationDates.contains("01/01/2011"));
  // The tick was made in the dialog, and Cancel has dropped it.
  EXPECT_EQ(unit.IndexationScope, TIndexationScope{TIndexationScopeItem::Valuation});
}

TEST_F(UnitDialog, ValuationReportsTheUnitAsEditedAndLeavesTheUnit) {
  ASSERT_FALSE(Execute({[&](QDialog& dialog) {
    Enter(dialog, "CurrentRent", "90,000");
    Click(dialog, "btnValuation");
    Click(dialog, "Cancel");
  }}));
  ASSERT_EQ(reports.requests.size(), 1u);
  EXPECT_EQ(reports.requests[0].Report, "UnitValuation");
  // The report gets another unit than the document's, one carrying the typed 90,000, while the
  // document's keeps 100,000.
  EXPECT_NE(reports.requests[0].Subject, &unit);
  EXPECT_EQ(reports.unitRents, std::vector<double>{90000});
  EXPECT_EQ(unit.CurrentRent, Money::FromDouble(100000));
}

// The key as the user presses it where the focus is: in the open cell editor, else on the grid.
void PressKey(QWidget& grid, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  // The focus can be nowhere or outside the grid; the grid then gets the key.
  QWidget* focus = QApplication::focusWidget();
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QApplication::sendEvent(focus != nullptr && grid.isAncestorOf(focus) ? focus : &grid, &press);
  // Lets an editor opened or closed by the key settle before the next one.
  QApplication::processEvents();
}

// Two area lines: Tab, Shift+Tab and Enter walk their cells as they are read and wrap round,
// never into the new-item row and never closing the dialog.
TEST_F(UnitDialog, TabAndEnterTakeTheNextAreaCellWrappingRound) {
  for (const char* floor : {"Ground", "First"}) {
    auto area = std::make_unique<VArea>();
    area->Floor = floor;
    unit.Areas.Add(std::move(area));
  }
  std::vector<std::pair<int, int>> visited;
  bool stillOpen = false;
  int lastColumn = -1;
  ASSERT_FALSE(Execute({[&](QDialog& dialog) {
    dialog.findChild<QTabWidget*>("Pages")->setCurrentIndex(TUnitDlgForm::kAreas);
    auto* grid = dialog.findChild<TGridView*>("tvAreas");
    lastColumn = grid->model()->columnCount() - 1;
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 0));
    // Notes the current cell after each key, the list that is compared below.
    const auto press = [&](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
      PressKey(*grid, key, modifiers);
      visited.emplace_back(grid->currentIndex().row(), grid->currentIndex().column());
    };
    // Back from the first cell wraps to the last cell of the second line, and Tab from there wraps
    // to the first.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    press(Qt::Key_Tab);
    press(Qt::Key_Return);
    // Posts any edit still open, so that Enter is tried on the grid itself.
    grid->PostEdit();
    press(Qt::Key_Enter);
    // The end of the first line: Tab goes on to the start of the second, (1, 0).
    grid->setCurrentIndex(grid->model()->index(0, lastColumn));
    press(Qt::Key_Tab);
    stillOpen = dialog.isVisible();
    Click(dialog, "Cancel");
  }}));
  EXPECT_EQ(visited,
            (std::vector<std::pair<int, int>>{{1, lastColumn}, {0, 0}, {0, 1}, {0, 2}, {1, 0}}));
  EXPECT_TRUE(stillOpen);
  // A walk into the new-item row could have added a third line.
  EXPECT_EQ(unit.Areas.GetCount(), 2);
}

}  // namespace
}  // namespace brantor
