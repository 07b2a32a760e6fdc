#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <memory>
#include <string>

#include "core/model/container/model.h"
#include "core/model/costs/cost.h"
#include "core/runtime/progress.h"
#include "support/let_unit_model.h"
#include "support/quiet_services.h"
#include "support/recording_controller.h"
#include "support/recording_report_driver.h"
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

// The program's system as the DCF windows use it: scripted message boxes, silent progress, and
// an opener and a report driver that only record.
class DCFSystem {
 public:
  DCFSystem()
      : system_(std::make_unique<RecordingController>(model_),
                TSystemServices{.MessageBoxes = &boxes,
                                .FileDialogs = &files,
                                .DocumentOpener = &opener,
                                .ProgressFactory = &progress,
                                .ReportDriver = &reports}) {}

  RecordingController& Controller() const {
    return static_cast<RecordingController&>(system_.Controller());
  }

  ScriptedMessageBoxes boxes;
  RecordingOpener opener;
  SilentProgressFactory progress;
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
