// An office in Seoul at its real price: the won is counted in small units, so its prices run to
// millions of millions, typed, valued and run through a DCF like any other.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/currencies/currency_code.h"
#include "core/model/areas/area_schedule.h"
#include "core/model/container/model.h"
#include "core/runtime/progress.h"
#include "dialogs/currencies/currency_select_dialog.h"
#include "dialogs/dcf/dialog/dcf_dialog.h"
#include "dialogs/modal_script.h"
#include "dialogs/property/property_dialog.h"
#include "dialogs/unit/unit_dialog.h"
#include "dialogs/valuation/valuation_dialog.h"
#include "dialogs/valuation/valuation_work.h"
#include "engine/dcf/builders/property_dcf_builder.h"
#include "engine/dcf/dcf.h"
#include "engine/valuation/property_valuation_builder.h"
#include "support/let_unit_model.h"
#include "support/recording_controller.h"
#include "support/repainting_progress.h"
#include "support/scripted_message_boxes.h"
#include "ui/guards/slot_guard.h"
#include "ui/system/brantor_system.h"

namespace brantor {
namespace {

using testing::Click;
using testing::Day;
using testing::ModalScript;

const char* const kWon = "\xE2\x82\xA9";

// Types text key by key over what the edit holds, as the user does, and leaves the edit.
void TypeKeys(QDialog& dialog, const char* name, const QString& text) {
  auto* edit = dialog.findChild<QLineEdit*>(name);
  ASSERT_NE(edit, nullptr) << name;
  edit->setFocus();
  edit->selectAll();
  for (const QChar key : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(key));
    QApplication::sendEvent(edit, &press);
  }
  emit edit->editingFinished();
}

QString Text(QWidget& window, const char* name) {
  return window.findChild<QLineEdit*>(name)->text();
}

// The let unit paying ₩120,000,000,000 a year in advance each 1 January, its rental value the
// same, valued at an initial yield of 8 %, in a property bought and sold by hand without costs.
class WonOffice : public ::testing::Test, protected testing::LetUnitModel {
 protected:
  WonOffice()
      : system_(std::make_unique<testing::RecordingController>(model_),
                TSystemServices{.MessageBoxes = &boxes_, .ProgressFactory = &progress_}) {
    Property.Name = "Seoul Office";
    Property.Date = Day(1, 1, 2008);
    Unit.CurrentRent = Money::FromDouble(120'000'000'000);
    Unit.ERV.Value = 120'000'000'000;
    Unit.LocalCapProfile.Method = TCapMethod::InitialYield;
    Unit.LocalCapProfile.Rate1.Value = 8;
    Unit.LocalCapProfile.Rate2.Value = 8;
    VRentReceived& received = Unit.RentReceived;
    received.Recurrence = TRentRecurrence::Yearly;
    received.Advance = true;
    received.DayOfMonth = 1;
    received.MonthOfYear = 1;
    received.UpdateState();
    Property.Purchase.Method = TManualAuto::Manual;
    Property.Purchase.Date = Day(1, 1, 2008);
    Property.Sale.Method = TManualAuto::Manual;
    VCustomDCF& dcf = *Property.DCF;
    dcf.StartDate = Day(1, 1, 2008);
    dcf.ExitDate = Day(1, 1, 2010);
    dcf.Interval = 12;
    dcf.DiscountRate = 8;
  }

  VModel model_;
  testing::ScriptedMessageBoxes boxes_;
  testing::RepaintingProgressFactory progress_;
  TBrantorSystem system_;
};

// The won is among the currencies the program offers, with its sign. Chosen in the property
// dialog, the purchase price of ₩1,500,000,000,000 and the sale's net-net price of
// ₩1,600,000,000,000 are typed and kept, without a warning.
//
// By hand: capitalised at 8 %, the rent of ₩120,000,000,000 is worth 120,000,000,000 / 0.08 =
// ₩1,500,000,000,000. The yearly DCF from 1/1/2008 to 1/1/2010 pays -1,500,000,000,000 +
// 120,000,000,000 = -1,380,000,000,000 on 1/1/2008, +120,000,000,000 on 1/1/2009 and the sale's
// +1,600,000,000,000 on 1/1/2010. At 8 %: NPV = -1,380,000,000,000 + 120,000,000,000 / 1.08 +
// 1,600,000,000,000 / 1.08^2 = 102,853,223,593.96. The IRR solves 160 x^2 + 12 x - 138 = 0 for
// x = 1 / (1 + r): x = (-12 + sqrt(88,464)) / 320 = 0.8919656, r = 12.11195 % (python3).
TEST_F(WonOffice, APriceOfOnePointFiveMillionMillionWonIsTypedValuedAndRunThroughADCF) {
  const VCurrencyCode* won = VOptions::Instance().CurrencyCodes->Find("KRW");
  ASSERT_NE(won, nullptr);
  EXPECT_EQ(won->Symbol, kWon);

  QString code, purchase, sale;
  ModalScript script({[&](QDialog& dialog) {
                        Click(dialog, "CurrencyCodeButton");
                        code = Text(dialog, "CurrencyCode");
                        TypeKeys(dialog, "PurchaseGross", "1,500,000,000,000");
                        TypeKeys(dialog, "SaleNetNet", "1,600,000,000,000");
                        QApplication::processEvents();
                        purchase = Text(dialog, "PurchaseGross");
                        sale = Text(dialog, "SaleNetNet");
                        Click(dialog, "OK");
                      },
                      [](QDialog& selection) {
                        static_cast<TCurrencySelectDlgForm&>(selection).Select("KRW");
                        Click(selection, "OK");
                      }});
  ASSERT_TRUE(TPropertyDlgForm::Execute(Property, TPropertyDlgForm::kDetails, Options));
  EXPECT_EQ(script.unscripted, 0);
  EXPECT_TRUE(boxes_.warnings.empty()) << boxes_.warnings.front();
  EXPECT_EQ(code.toStdString(), won->Description + " (KRW)");
  EXPECT_EQ(purchase.toStdString(), std::string(kWon) + "1,500,000,000,000");
  EXPECT_EQ(sale.toStdString(), std::string(kWon) + "1,600,000,000,000");
  EXPECT_EQ(Property.CurrencyCode, "KRW");
  EXPECT_EQ(Property.Purchase.Gross, Money::FromDouble(1'500'000'000'000));
  EXPECT_EQ(Property.Sale.NetNet, Money::FromDouble(1'600'000'000'000));

  VPropertyValuationBuilder valuer(Property);
  TValuationWork work(Property, Property.GetValuationSettings(), valuer, Options);
  ASSERT_TRUE(work.Open());
  TValuationDlgForm valuation;
  valuation.Bind(work);
  EXPECT_EQ(Text(valuation, "Gross").toStdString(), std::string(kWon) + "1,500,000,000,000");
  EXPECT_NEAR(work.Valuation.Gross, 1'500'000'000'000, 0.005);

  VDCF& dcf = GetDCF(Property);
  VPropertyDCFBuilder builder(Property, Options, dcf);
  VSilentProgress progress;
  ASSERT_TRUE(dcf.Build(builder, progress));
  EXPECT_NEAR(dcf.Settings.NPV, 102'853'223'593.96, 0.01);
  EXPECT_NEAR(dcf.Settings.IRR, 12.11195, 1e-4);
}

// A valuation worth more than money holds, and a DCF whose rental value grows past it, stop
// with a message naming the property: no window opens and the figures stored stay as they were.
// Let at ₩90,000,000,000,000, an amount a field takes, the office is worth 90,000,000,000,000 /
// 0.08 = ₩1,125,000,000,000,000 at 8 %, beyond money's 922,337,203,685,477. At
// ₩1,000,000,000,000 a year growing 100 % a year from 2008, the rent of the review of 2010 is
// ₩4,000,000,000,000, but the rental value the sale on 1/1/2018 is valued on has grown 2^10
// times, to ₩1,024,000,000,000,000, which money does not hold.
TEST_F(WonOffice, FiguresPastWhatMoneyHoldsStopTheWindowWithAMessageNamingTheProperty) {
  const struct {
    const char* window;
    double rent;
    double growth;  // percent a year
    std::function<void()> open;
  } cases[] = {{"valuation", 90'000'000'000'000, 0,
                [this] { TValuationDlgForm::ExecuteProperty(Property, Options); }},
               {"DCF", 1'000'000'000'000, 100, [this] {
                  VSilentProgress progress;
                  TDCFDlgForm::ExecuteProperty(Property, Options, progress);
                }}};
  Property.Sale.Method = TManualAuto::Auto;
  Property.DCF->ExitDate = Day(1, 1, 2018);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.window);
    Unit.CurrentRent = Money::FromDouble(c.rent);
    Unit.ERV.Value = c.rent;
    Unit.LocalGrowthProfile.StartYear = 2008;
    Unit.LocalGrowthProfile.SetRate(0, c.growth);
    GetValuation(Property).Gross = 123;
    Property.DCF->NPV = 123;
    boxes_.errors.clear();
    ModalScript script;
    EXPECT_FALSE(Guarded(c.open));
    EXPECT_EQ(script.unscripted, 0);
    EXPECT_EQ(boxes_.errors, std::vector<std::string>{
                                 "The figures of Seoul Office are too large to work out: a sum or "
                                 "its growth passes what an amount can hold."});
    EXPECT_EQ(GetValuation(Property).Gross, 123);
    EXPECT_EQ(Property.DCF->NPV, 123);
  }
}

// Sold by hand, the office's sheet of ₩1,000,000,000,000 a year growing 100 % a year is built
// without growth, but projected the rent of the review of 2016 would be 2^8 times the rent, and
// the rental value behind it passes what money holds: the projection stops with the message and
// the window shows no NPV, IRR or MIRR of the sheet that stood before.
TEST_F(WonOffice, AProjectionPastWhatMoneyHoldsLeavesNoFigureOfTheSheetBefore) {
  Property.DCF->ExitDate = Day(1, 1, 2018);
  Unit.CurrentRent = Money::FromDouble(1'000'000'000'000);
  Unit.ERV.Value = 1'000'000'000'000;
  Unit.LocalGrowthProfile.StartYear = 2008;
  Unit.LocalGrowthProfile.SetRate(0, 100);
  QString npvBuilt;
  QStringList resultsAfter;
  ModalScript script({[&](QDialog& dialog) {
    npvBuilt = Text(dialog, "NPV");
    Click(dialog, "btnProjections");
    QApplication::processEvents();
    for (const char* result : {"NPV", "IRR", "MIRR", "CIF", "COF"})
      resultsAfter << Text(dialog, result);
    dialog.reject();
  }});
  VSilentProgress progress;
  Guarded([this, &progress] { TDCFDlgForm::ExecuteProperty(Property, Options, progress); });
  EXPECT_EQ(script.unscripted, 0);
  EXPECT_FALSE(npvBuilt.isEmpty());
  EXPECT_EQ(boxes_.errors, std::vector<std::string>{
                               "The figures of Seoul Office are too large to work out: a sum or "
                               "its growth passes what an amount can hold."});
  EXPECT_EQ(resultsAfter, QStringList({"", "", "", "", ""}));
}

// A figure the dialog works out past what money holds is refused with the message naming the
// property, and every field stays as it was. With a purchaser's cost of 1,000 %, a net price of
// ₩90,000,000,000,000 typed would be paid ₩990,000,000,000,000 gross; two area lines of
// 10,000,000 sq ft at ₩50,000,000 a sq ft, ₩500,000,000,000,000 each, would give an ERV of
// ₩1,000,000,000,000,000. Money holds up to 922,337,203,685,477.
TEST_F(WonOffice, AWorkedOutFigurePastWhatMoneyHoldsIsRefusedNamingTheProperty) {
  Property.Purchase.Costs.PurchasersCosts.Add(
      {.Description = "Agent", .Type = TAmountType::Percentage, .Amount = 1000});
  for (int line = 0; line < 2; ++line) {
    auto area = std::make_unique<VArea>();
    area->Area = 10'000'000;
    area->Rate = 50'000'000;
    area->CalcERV();
    Unit.Areas.Add(std::move(area));
  }
  const struct {
    const char* window;
    const char* field;  // the figure worked out
    std::function<void(QDialog&)> work;
    std::function<void()> open;
  } cases[] = {
      {"net price typed", "PurchaseGross",
       [](QDialog& dialog) { TypeKeys(dialog, "PurchaseNet", "90,000,000,000,000"); },
       [this] { TPropertyDlgForm::Execute(Property, TPropertyDlgForm::kPurchaseSale, Options); }},
      {"ERV from the areas", "ERV",
       [this](QDialog& dialog) {
         boxes_.confirmAnswers = {true};
         Click(dialog, "btnUpdateERV");
       },
       [this] { TUnitDlgForm::Execute(Unit, Property.Units.NewUnitCopy(Unit), false, Options); }}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.window);
    boxes_.errors.clear();
    QString before, after;
    std::vector<std::string> errors;
    ModalScript script({[&](QDialog& dialog) {
      before = Text(dialog, c.field);
      c.work(dialog);
      QApplication::processEvents();
      after = Text(dialog, c.field);
      errors = boxes_.errors;
      dialog.reject();
    }});
    c.open();
    EXPECT_EQ(script.unscripted, 0);
    EXPECT_EQ(errors, std::vector<std::string>{
                          "The figures of Seoul Office are too large to work out: a sum or "
                          "its growth passes what an amount can hold."});
    EXPECT_EQ(after, before);
  }
}

}  // namespace
}  // namespace brantor
