// Captions that stay in place stand beside their figures wherever a window's grid scrolls: by
// keys, by the wheel on either part, and by its scroll bars.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QListWidget>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>
#include <QWheelEvent>
#include <functional>
#include <memory>
#include <string>

#include "core/model/container/model.h"
#include "dialogs/dcf/dcf_dialog_fixture.h"
#include "dialogs/dcf/dialog/dcf_controller.h"
#include "dialogs/dcf/dialog/dcf_dialog.h"
#include "dialogs/dcf/grid/dcf_grid_view.h"
#include "dialogs/sensitivity/sa_custom_dialogs.h"
#include "dialogs/sensitivity/sa_main_form.h"
#include "dialogs/sensitivity/two_let_units.h"
#include "engine/dcf/builders/property_dcf_builder.h"
#include "engine/dcf/dcf.h"
#include "engine/sensitivity/property/sa_property_model.h"
#include "support/recording_controller.h"
#include "support/repainting_progress.h"
#include "support/scripted_message_boxes.h"
#include "support/window_picture.h"
#include "ui/system/brantor_system.h"

namespace brantor {
namespace {

using testing::PressKey;

// A shown window whose grid runs past it both down and across.
class ScrolledWindow {
 public:
  // Windows are held and destroyed through pointers to this base, so the destructor has to be
  // virtual.
  virtual ~ScrolledWindow() = default;
  virtual QWidget& Window() = 0;
  virtual QTableView& Grid() = 0;

  // The frozen parts are looked up as children of the grid itself. The result is null when the
  // grid has no such part, so callers check it before use.
  QTableView* Part(const char* name) { return Grid().findChild<QTableView*>(name); }
  // The small fixed size leaves both scroll bars something to scroll, and running the events lets
  // the layout settle before anything is measured. Window() is virtual, so derived classes call
  // this from their own constructors, once their form exists; a call from the base constructor
  // could not reach their override.
  void Show() {
    Window().resize(800, 400);
    Window().show();
    QApplication::processEvents();
  }
};

// The two units' property with twelve more, monthly and at full detail: many rows, many periods.
class ManyUnitProperty : public testing::TwoUnitProperty {
 public:
  // The added units run from U3 to U14, with rents from 3,000 to 14,000.
  ManyUnitProperty() {
    for (int n = 3; n <= 14; ++n)
      LetYearlyInAdvance(AddUnit("U" + std::to_string(n)), "Tenant " + std::to_string(n),
                         1000.0 * n);
    Property.DCF->Interval = 1;
    Property.DCF->LevelOfDetail = 6;
  }
};

class DCFWindow : public ScrolledWindow {
 public:
  // The members depend on their order: the reference and the builder are taken from the model
  // declared above them, and the form, declared last, is destroyed before the cashflow and
  // controller it is bound to.
  DCFWindow() : dcf_(GetDCF(model_.Property)), builder_(model_.Property, model_.Options, dcf_) {
    VSilentProgress progress;
    // The cashflow is built before the form is bound to it, so the grid opens with its rows.
    // EXPECT is used because a fatal ASSERT returns from its function, which googletest does not
    // allow in a constructor.
    EXPECT_TRUE(dcf_.Build(builder_, progress));
    form_.Bind(dcf_, builder_, controller_, "GBP", model_.Options);
    form_.setWindowTitle("Discounted Cashflow - Property");
    Show();
  }
  QWidget& Window() override { return form_; }
  QTableView& Grid() override { return form_.Grid(); }

 private:
  ManyUnitProperty model_;
  testing::DCFSystem system_;
  VDCF& dcf_;
  VPropertyDCFBuilder builder_;
  TPropertyDCFController controller_{model_.Property, nullptr};
  TDCFDlgForm form_;
};

// The results of 24 steps of the ERV against 12 of all rates, or the other way round.
class SensitivityWindow : public ScrolledWindow, protected testing::TwoLetUnits {
 public:
  // The system receives plain pointers to the message boxes and the progress factory, so both are
  // declared above it and outlive it.
  explicit SensitivityWindow(bool swapped)
      : system_(std::make_unique<testing::RecordingController>(model_),
                TSystemServices{.MessageBoxes = &boxes_, .ProgressFactory = &progress_}) {
    auto& categories = Find<QListWidget>("Categories");
    auto& steps = Find<QSpinBox>("StepCount");
    // The step count is set for whichever category is current, so the row is chosen before each
    // value. The swap is ticked before the results are asked for, which turns the same 24 by 12
    // figures round.
    categories.setCurrentRow(0);  // ERV
    steps.setValue(24);
    categories.setCurrentRow(2);  // all rates
    steps.setValue(12);
    Find<QCheckBox>("btnSwapXY").setChecked(swapped);
    Find<QToolButton>("mnuResults").click();
    Show();
  }
  QWidget& Window() override { return form_; }
  QTableView& Grid() override { return Find<QTableView>("Grid"); }

 private:
  template <typename Widget>
  Widget& Find(const char* name) {
    auto* widget = form_.findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return *widget;
  }

  VModel model_;
  testing::ScriptedMessageBoxes boxes_;
  testing::RepaintingProgressFactory progress_;
  TBrantorSystem system_;
  VSAPropertyModel sensitivity_{Property, Options};
  TSAMainForm form_{sensitivity_, nullptr};
};

// The event is sent straight to the widget, aimed at its middle, and handled before the call
// returns. Qt counts 120 units to one notch of a wheel; a negative y scrolls down and a negative x
// to the right.
void Wheel(QWidget& where, QPoint angle) {
  const QPointF inside(where.width() / 2.0, where.height() / 2.0);
  QWheelEvent event(inside, where.mapToGlobal(inside), {}, angle, Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(&where, &event);
}

void WheelDown(QWidget* where, int notches) {
  // A null widget fails the test here, which lets an action pass on a part that may be absent
  // without checking it first.
  ASSERT_NE(where, nullptr);
  for (int n = 0; n < notches; ++n) Wheel(*where, QPoint(0, -120));
}

struct ScrollAction {
  const char* name;
  std::function<void(ScrolledWindow&)> act;
  // The grid is back at its first figures.
  bool backAtStart = false;
};

void ToEnd(QScrollBar& bar) {
  bar.setValue(bar.maximum());
}

// Each action starts from the state the test restores before it: both bars at 0 and cell (1, 1)
// current. None relies on the one before.
const ScrollAction kScrollActions[] = {
    {"Page Down twice",
     [](ScrolledWindow& w) {
       PressKey(w.Grid(), Qt::Key_PageDown);
       PressKey(w.Grid(), Qt::Key_PageDown);
     }},
    {"Page Down to the end",
     [](ScrolledWindow& w) {
       for (int n = 0; n < 40; ++n) PressKey(w.Grid(), Qt::Key_PageDown);
     }},
    {"Ctrl+End", [](ScrolledWindow& w) { PressKey(w.Grid(), Qt::Key_End, Qt::ControlModifier); }},
    {"Ctrl+End, then Ctrl+Home",
     [](ScrolledWindow& w) {
       // The figures are first pushed to the far right as well, so Ctrl+Home has to bring the grid
       // back in both directions.
       ToEnd(*w.Grid().horizontalScrollBar());
       PressKey(w.Grid(), Qt::Key_End, Qt::ControlModifier);
       PressKey(w.Grid(), Qt::Key_Home, Qt::ControlModifier);
     },
     true},
    {"Ctrl+End, then Page Up twice",
     [](ScrolledWindow& w) {
       PressKey(w.Grid(), Qt::Key_End, Qt::ControlModifier);
       PressKey(w.Grid(), Qt::Key_PageUp);
       PressKey(w.Grid(), Qt::Key_PageUp);
     }},
    {"right along the row",
     [](ScrolledWindow& w) {
       for (int n = 0; n < 12; ++n) PressKey(w.Grid(), Qt::Key_Right);
     }},
    {"wheel on the figures", [](ScrolledWindow& w) { WheelDown(w.Grid().viewport(), 4); }},
    {"wheel on the frozen column",
     [](ScrolledWindow& w) {
       QTableView* part = w.Part("FrozenColumn");
       // Without the part, null goes on to WheelDown, whose check reports it instead of the lambda
       // calling through a null pointer.
       WheelDown(part != nullptr ? part->viewport() : nullptr, 4);
     }},
    {"wheel across the figures",
     [](ScrolledWindow& w) {
       for (int n = 0; n < 4; ++n) Wheel(*w.Grid().viewport(), QPoint(-120, 0));
     }},
    {"scroll bar to the middle",
     [](ScrolledWindow& w) {
       QScrollBar& bar = *w.Grid().verticalScrollBar();
       bar.setValue(bar.maximum() / 2);
     }},
    {"both scroll bars to the end",
     [](ScrolledWindow& w) {
       ToEnd(*w.Grid().verticalScrollBar());
       ToEnd(*w.Grid().horizontalScrollBar());
     }},
};

// How many lines of pixels across the figures' viewport show another row in the frozen part
// than in the figures, counting too those the part does not cover.
int RowsAstray(QTableView& grid, QTableView& part) {
  int astray = 0;
  for (int y = 0; y < grid.viewport()->height(); ++y) {
    const QPoint there = part.viewport()->mapFromGlobal(grid.viewport()->mapToGlobal(QPoint(0, y)));
    if (there.y() < 0 || there.y() >= part.viewport()->height() ||
        part.rowAt(there.y()) != grid.rowAt(y))
      ++astray;
  }
  return astray;
}

// The same down the figures' columns for a frozen first row.
int ColumnsAstray(QTableView& grid, QTableView& part) {
  int astray = 0;
  for (int x = 0; x < grid.viewport()->width(); ++x) {
    const QPoint there = part.viewport()->mapFromGlobal(grid.viewport()->mapToGlobal(QPoint(x, 0)));
    if (there.x() < 0 || there.x() >= part.viewport()->width() ||
        part.columnAt(there.x()) != grid.columnAt(x))
      ++astray;
  }
  return astray;
}

// The ASSERTs leave only this function, so after a missing part the calling test goes on to its
// next action and reports that too. Visibility can be asked for because the windows are shown when
// they are made.
void ExpectCaptionsBesideFigures(ScrolledWindow& window, bool frozenRow) {
  QTableView& grid = window.Grid();
  QTableView* column = window.Part("FrozenColumn");
  ASSERT_NE(column, nullptr) << "no frozen caption column";
  EXPECT_TRUE(column->isVisible());
  EXPECT_EQ(RowsAstray(grid, *column), 0);
  if (!frozenRow) return;
  QTableView* row = window.Part("FrozenRow");
  ASSERT_NE(row, nullptr) << "no frozen caption row";
  EXPECT_TRUE(row->isVisible());
  EXPECT_EQ(ColumnsAstray(grid, *row), 0);
}

struct WindowCase {
  const char* name;
  // A function that opens the window, not the window itself: the table is filled before main runs,
  // when there is no QApplication yet, and Qt widgets cannot be made without one.
  std::function<std::unique_ptr<ScrolledWindow>()> open;
  bool frozenRow;
};

const WindowCase kWindows[] = {
    {"DCF", [] { return std::make_unique<DCFWindow>(); }, false},
    {"Sensitivity", [] { return std::make_unique<SensitivityWindow>(false); }, true},
    {"SensitivitySwapped", [] { return std::make_unique<SensitivityWindow>(true); }, true},
};

// Googletest finds this by argument lookup, so it stays in the namespace of WindowCase. Without it
// a failing case would be printed as raw bytes.
void PrintTo(const WindowCase& window, std::ostream* out) {
  *out << window.name;
}

class FrozenCaptions : public ::testing::TestWithParam<WindowCase> {};

TEST_P(FrozenCaptions, StayBesideTheirFiguresWhereverTheGridScrolls) {
  const std::unique_ptr<ScrolledWindow> window = GetParam().open();
  QTableView& grid = window->Grid();
  // Both bars need a range above 0. In a grid that fits its window nothing would move, and the
  // checks below would pass without testing anything.
  ASSERT_GT(grid.verticalScrollBar()->maximum(), 0) << "the grid fits its window";
  ASSERT_GT(grid.horizontalScrollBar()->maximum(), 0) << "the grid fits its window";
  {
    SCOPED_TRACE("opened");
    ExpectCaptionsBesideFigures(*window, GetParam().frozenRow);
  }
  for (const ScrollAction& action : kScrollActions) {
    SCOPED_TRACE(action.name);
    // The bars and the current cell are reset separately, since moving a scroll bar leaves the
    // current cell where it was and the key actions start from that cell.
    grid.verticalScrollBar()->setValue(0);
    grid.horizontalScrollBar()->setValue(0);
    grid.setCurrentIndex(grid.model()->index(1, 1));
    action.act(*window);
    // Scrolling and layout work may be waiting in the event queue; it is run before positions are
    // compared.
    QApplication::processEvents();
    ExpectCaptionsBesideFigures(*window, GetParam().frozenRow);
    if (!action.backAtStart) continue;
    EXPECT_EQ(grid.verticalScrollBar()->value(), 0);
    EXPECT_EQ(grid.horizontalScrollBar()->value(), 0);
  }
  ToEnd(*grid.verticalScrollBar());
  ToEnd(*grid.horizontalScrollBar());
  QApplication::processEvents();
  EXPECT_TRUE(testing::SaveWindowPicture(
      window->Window(), QString("frozen_captions_%1_at_end.png").arg(GetParam().name)));
}

// A row grown taller, as a row of several lines is, moves the rows under it alike in both parts.
TEST_P(FrozenCaptions, AGrownRowMovesTheRowsUnderItInBothParts) {
  const std::unique_ptr<ScrolledWindow> window = GetParam().open();
  QTableView& grid = window->Grid();
  // The height is set on the figures' grid alone and has to reach the frozen column from there. If
  // it did not, the rows under row 2 would stand 17 pixels apart in the two parts.
  grid.setRowHeight(2, grid.rowHeight(2) + 17);
  QApplication::processEvents();
  ExpectCaptionsBesideFigures(*window, GetParam().frozenRow);
  // The rows are compared again at the far end, where the scroll position has to allow for the
  // taller row in both parts.
  PressKey(grid, Qt::Key_End, Qt::ControlModifier);
  QApplication::processEvents();
  ExpectCaptionsBesideFigures(*window, GetParam().frozenRow);
}

// The case names become part of the test names, where googletest accepts only letters, digits and
// underscores; hence names without spaces.
INSTANTIATE_TEST_SUITE_P(Windows, FrozenCaptions, ::testing::ValuesIn(kWindows),
                         [](const auto& named) { return std::string(named.param.name); });

}  // namespace
}  // namespace brantor
