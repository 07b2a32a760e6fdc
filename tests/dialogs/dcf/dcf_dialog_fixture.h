#pragma once

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "core/model/container/model.h"
#include "core/model/costs/cost.h"
#include "core/model/investment/investment_results.h"
#include "core/runtime/progress.h"
#include "dialogs/dcf/grid/dcf_grid_view.h"
#include "support/let_unit_model.h"
#include "support/quiet_services.h"
#include "support/recording_controller.h"
#include "support/recording_report_driver.h"
#include "support/repainting_progress.h"
#include "support/scripted_message_boxes.h"
#include "ui/progress/progress_factory.h"
#include "ui/prompts/document_opener.h"
#include "ui/system/brantor_system.h"

namespace brantor::testing {

// The key as the user presses it on widget.
inline void PressKey(QWidget& widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QApplication::sendEvent(&widget, &press);
}

// A yearly DCF from start to exit, discounted at 8 %, showing every row.
inline void YearlyDCF(VCustomDCF& dcf, TDateTime start, TDateTime exit) {
  dcf.StartDate = start;
  dcf.ExitDate = exit;
  dcf.Interval = 12;
  dcf.DiscountRate = 8;
  dcf.LevelOfDetail = 6;
}

// The texts of every cell of the grid, captions included, as the window reads them.
inline std::vector<QString> AllTexts(const QAbstractItemModel& grid) {
  std::vector<QString> texts;
  for (int r = 0; r < grid.rowCount(); ++r)
    for (int c = 0; c < grid.columnCount(); ++c)
      texts.push_back(grid.data(grid.index(r, c)).toString());
  return texts;
}

// Right-clicks the cell as the user does and chooses caption from the pop-up menu that opens;
// false, the menu closed, when it offers no such enabled entry.
inline bool ChooseFromPopUp(TDCFGridView& grid, const QModelIndex& cell, const QString& caption) {
  static_cast<QAbstractItemView&>(grid).scrollTo(cell);
  const QPoint where = grid.visualRect(cell).center();
  bool chosen = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    poll.stop();
    for (QAction* action : menu->actions()) {
      if (action->text() != caption || !action->isEnabled() || !action->isVisible()) continue;
      menu->setActiveAction(action);
      chosen = true;
    }
    PressKey(*menu, chosen ? Qt::Key_Return : Qt::Key_Escape);
  });
  poll.start(5);
  QContextMenuEvent click(QContextMenuEvent::Mouse, where, grid.viewport()->mapToGlobal(where));
  QApplication::sendEvent(grid.viewport(), &click);
  return chosen;
}

// How the work of the DCF windows shows its progress: silently, or in the program's progress
// window that paints every shown window at each step, as the user's screen does.
enum class TPainting { Silent, Repainting };

// The program's system as the DCF windows use it: scripted message boxes, silent or repainting
// progress, and an opener and a report driver that only record.
class DCFSystem {
 public:
  explicit DCFSystem(TPainting painting = TPainting::Silent)
      : system_(std::make_unique<RecordingController>(model_),
                TSystemServices{.MessageBoxes = &boxes,
                                .FileDialogs = &files,
                                .DocumentOpener = &opener,
                                .ProgressFactory = painting == TPainting::Repainting
                                                       ? static_cast<VProgressFactory*>(&repainting)
                                                       : &progress,
                                .ReportDriver = &reports}) {}

  RecordingController& Controller() const {
    return static_cast<RecordingController&>(system_.Controller());
  }

  ScriptedMessageBoxes boxes;
  RecordingOpener opener;
  SilentProgressFactory progress;
  RepaintingProgressFactory repainting;
  CancelledFileDialogs files;
  RecordingReportDriver reports;

 private:
  VModel model_;
  TBrantorSystem system_;
};

// Property "Alpha" in pounds with a yearly DCF from 1/1/2008 to 1/1/2010 at 8 %: units U1 (Acme)
// and U2 (Bolt) pay 10,000 and 20,000 a year in advance each 1 January; Insurance (no group)
// costs 1,000 and Repairs (group "Maintenance") 2,000 a year each 1 July. Bought for 1,000,000
// on the start and sold for 1,000,000 on the exit, so each year nets 27,000.
class TwoUnitProperty : public LetUnitModel {
 public:
  TwoUnitProperty() {
    Property.Name = "Alpha";
    Property.CurrencyCode = "GBP";
    Portfolio.CurrencyCode = "GBP";
    Portfolio.ExchangeRates = "(local)";
    Unit.Name = "U1";
    LetYearlyInAdvance(Unit, "Acme", 10000);
    LetYearlyInAdvance(AddUnit("U2"), "Bolt", 20000);
    AddCostEachJuly("Insurance", 1000, "");
    AddCostEachJuly("Repairs", 2000, "Maintenance");
    Property.Purchase.Method = TManualAuto::Manual;
    Property.Purchase.Gross = Money::FromDouble(1000000);
    Property.Sale.Method = TManualAuto::Manual;
    Property.Sale.NetNet = Money::FromDouble(1000000);
    VCustomDCF& dcf = *Property.DCF;
    dcf.StartDate = Day(1, 1, 2008);
    dcf.ExitDate = Day(1, 1, 2010);
    dcf.Interval = 12;
    dcf.DiscountRate = 8;
    dcf.FinanceRate = 7;
    dcf.ReinvestRate = 5;
  }
};

}  // namespace brantor::testing
