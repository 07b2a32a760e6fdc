// The property dialog, driven by the user's controls.
#include "dialogs/property/property_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <pugixml.hpp>
#include <sstream>

#include "core/currencies/currency_code.h"
#include "core/model/container/data.h"
#include "core/options/currency_format.h"
#include "core/runtime/progress.h"
#include "core/settings/category_registry.h"
#include "dialogs/currencies/currency_select_dialog.h"
#include "dialogs/modal_script.h"
#include "engine/valuation/property_valuation_builder.h"
#include "files/model/model_document.h"
#include "files/model/model_versions.h"
#include "files/model/model_writer.h"
#include "support/let_unit_model.h"
#include "support/window_picture.h"
#include "ui/editors/editor_text.h"
#include "ui/editors/enum_combo.h"
#include "ui/editors/money_edit.h"

namespace brantor {
namespace {

using testing::Click;
using testing::Day;
using testing::ModalScript;
using testing::Type;

// The property of a let unit in pounds, bought with a purchaser's cost of 5 % of the net price,
// in the installation's property categories with one of its own.
class PropertyDialog : public ::testing::Test {
 protected:
  // The sale's three prices are set by hand and it gets no costs here, so 2000, 1900 and 1800 do
  // not follow from one another: a dialog that worked them out afresh would show other figures.
  // The test category goes into the registry with two values but not into the property.
  PropertyDialog() {
    VProperty& property = model.Property;
    property.CurrencyCode = "GBP";
    property.Ref = "HS1";
    property.EquityShare = 6.5;
    property.Notes = "Corner site";
    property.Categories.SetValue("Landlord", "Own");
    property.Purchase.Costs.PurchasersCosts.Add(
        {.Description = "Agent", .Type = TAmountType::Percentage, .Amount = 5});
    property.Purchase.Method = TManualAuto::Manual;
    property.Sale.Method = TManualAuto::Manual;
    property.Purchase.Gross = Money::FromDouble(1234.5);
    property.Sale.Gross = Money::FromDouble(2000);
    property.Sale.Net = Money::FromDouble(1900);
    property.Sale.NetNet = Money::FromDouble(1800);
    property.DCF->StartDate = Day(1, 1, 2007);
    property.DCF->ExitDate = Day(31, 12, 2016);
    VOptions::Instance().CurrencyCodes->Find("GBP")->Description = "Pound Sterling";
    registry.AddValue(kMissing, "Yes");
    registry.AddValue(kMissing, "No");
  }
  // The registry belongs to the shared options and outlives the fixture, so the category added by
  // the constructor is taken out again for the tests that follow.
  ~PropertyDialog() override { registry.DeleteTable(kMissing); }

  // The property as a model document writes it.
  std::string Document() {
    // Comparing the written document as text covers whatever the writer saves, without a test
    // having to name the fields.
    pugi::xml_document doc;
    VSilentProgress progress;
    VModelWriter writer(NewModelDocument(doc), progress, std::to_string(model_versions::kCurrent));
    writer.WriteProperty(data, model.Property);
    std::ostringstream out;
    doc.save(out);
    return out.str();
  }

  // Steps are used in the order the dialogs open, so a test that opens a second dialog from the
  // first passes two. The count of unscripted dialogs is copied to the fixture because the script
  // ends with this call.
  bool Execute(std::vector<ModalScript::Step> steps, int page = TPropertyDlgForm::kDetails) {
    ModalScript script(std::move(steps));
    QWidget mainWindow;
    const bool confirmed =
        TPropertyDlgForm::Execute(model.Property, page, model.Options, &mainWindow);
    unscripted = script.unscripted;
    return confirmed;
  }

  // A category the registry knows and the property lacks.
  static constexpr const char* kMissing = "Tenure Test";
  testing::LetUnitModel model;
  VData data;
  VCategoryRegistry& registry = *VOptions::Instance().PropertyCategories;
  int unscripted = 0;
};

QString Text(QDialog& dialog, const char* name) {
  return dialog.findChild<QLineEdit*>(name)->text();
}

// Types text into an edit and leaves it.
void Enter(QDialog& dialog, const char* name, const QString& text) {
  Type(dialog, name, text);
  // QLineEdit sends this signal on Return or on losing focus; raising it by hand spares the helper
  // a real change of focus.
  emit dialog.findChild<QLineEdit*>(name)->editingFinished();
}

// The categories grid's row of the category named name, or -1.
int CategoryRow(QAbstractItemView& grid, const QString& name) {
  for (int row = 0; row < grid.model()->rowCount(); ++row)
    if (grid.model()->index(row, 0).data().toString() == name) return row;
  return -1;
}

// The choice is looked up by the value stored with the item, not by its position. A value the
// combo lacks gives -1 from findData, which would leave nothing selected.
void Choose(QDialog& dialog, const char* name, int value) {
  auto* combo = dialog.findChild<TEnumCombo*>(name);
  combo->setCurrentIndex(combo->findData(value));
}

// Presses key, typing text, on what holds the dialog's focus, as the keyboard does.
void Key(QDialog& dialog, int key, const QString& text = {}) {
  QWidget* focus = dialog.focusWidget();
  // A failed assertion returns from this helper alone; the calling step carries on.
  ASSERT_NE(focus, nullptr);
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(focus, &press);
  // The release matters as much as the press: a Qt button held down with Space is clicked when the
  // key comes up.
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(focus, &release);
  // Lets work queued by the key finish before the caller sends the next one or reads the focus.
  QApplication::processEvents();
}

TEST_F(PropertyDialog, ShowsThePropertyWithItsCurrencyAndPictures) {
  std::vector<QString> shown;
  ASSERT_FALSE(Execute({[&](QDialog& dialog) {
    for (const char* name : {"Name", "Ref", "CurrencyCode", "EquityShare", "PurchaseGross",
                             "PurchaseNet", "SaleGross", "SaleNet", "SaleNetNet"})
      shown.push_back(Text(dialog, name));
    auto* pages = dialog.findChild<QTabWidget*>("Pages");
    // The texts were read before this loop, so turning the pages for the pictures cannot affect
    // them.
    for (int page = 0; page < pages->count(); ++page) {
      pages->setCurrentIndex(page);
      testing::SaveWindowPicture(dialog, QString("property_dialog_%1.png").arg(page));
    }
    Click(dialog, "Cancel");
  }}));
  // 1234.5 / 1.05 = 1175.71; a manual sale shows what is stored.
  EXPECT_EQ(shown, (std::vector<QString>{"High Street", "HS1", "Pound Sterling (GBP)", "6.500%",
                                         "£1,235", "£1,176", "£2,000", "£1,900", "£1,800"}));
}

// The edits include a net price and a change of the sale's price method, which can make the dialog
// work out further prices. Comparing whole documents shows whether any saved value reached the
// property before OK.
TEST_F(PropertyDialog, CancelLeavesThePropertysDocumentAsItWas) {
  const std::string before = Document();
  ASSERT_FALSE(Execute({[](QDialog& dialog) {
    Type(dialog, "Name", "Other");
    Enter(dialog, "EquityShare", "50");
    Enter(dialog, "PurchaseNet", "5000");
    Choose(dialog, "SalePrice", 1);
    dialog.findChild<QPlainTextEdit*>("Notes")->setPlainText("changed");
    Click(dialog, "Cancel");
  }}));
  EXPECT_EQ(Document(), before);
}

TEST_F(PropertyDialog, OkStoresTheEditsWithTheOtherPricesWorkedOut) {
  ASSERT_TRUE(Execute({[](QDialog& dialog) {
                        Type(dialog, "Name", "Market Hall");
                        Type(dialog, "PostCode", "AB1 2CD");
                        Choose(dialog, "Dimensions", 1);
                        Enter(dialog, "PurchaseNet", "200,000");
                        Type(dialog, "SaleDate", "1/7/2012");
                        dialog.findChild<QPlainTextEdit*>("Notes")->setPlainText("Let");
                        Click(dialog, "OK");
                      }},
                      TPropertyDlgForm::kPurchaseSale));
  const VProperty& property = model.Property;
  EXPECT_EQ(property.Name, "Market Hall");
  EXPECT_EQ(property.Address.PostCode, "AB1 2CD");
  EXPECT_EQ(property.Dimensions, TAreaUnit::Metres);
  // Raw money counts ten-thousandths: 2,000,000,000 / 10,000 = 200,000.
  EXPECT_EQ(property.Purchase.Net, Money::FromRaw(2'000'000'000));
  EXPECT_EQ(property.Purchase.Gross, Money::FromRaw(2'100'000'000));
  EXPECT_EQ(property.Sale.Date, Day(1, 7, 2012));
  EXPECT_EQ(property.Sale.NetNet, Money::FromDouble(1800));
  EXPECT_EQ(property.Notes, "Let");
  EXPECT_EQ(property.EquityShare, 6.5);
  EXPECT_EQ(unscripted, 0);
}

TEST_F(PropertyDialog, AMissingRegistryCategoryShowsEmptyAndIsStoredOnlyOnOk) {
  // Cancel has to come first: both passes share one model, and OK stores the category, after which
  // it would no longer be missing.
  for (const char* button : {"Cancel", "OK"}) {
    // Starts as something other than empty, so a category with no row in the grid fails the check
    // instead of passing as an empty value.
    QString shownValue = "unset";
    Execute({[&](QDialog& dialog) {
      auto* grid = dialog.findChild<QAbstractItemView*>("tvCategories");
      const int row = CategoryRow(*grid, kMissing);
      if (row >= 0) shownValue = grid->model()->index(row, 1).data().toString();
      Click(dialog, button);
    }});
    EXPECT_EQ(shownValue, "") << button;
    const VCategory* stored = model.Property.Categories.Find(kMissing);
    EXPECT_EQ(stored != nullptr, std::string(button) == "OK") << button;
  }
  EXPECT_EQ(model.Property.Categories.GetValue("Landlord"), "Own");
}

// The names cannot be edited, so the page starts on the first value, where typing goes.
TEST_F(PropertyDialog, TheCategoriesPageStartsOnTheFirstValue) {
  // Each variable starts at a value its check below rejects, so the checks cannot pass unless the
  // step has run.
  int row = -1, column = -1;
  bool editable = false, nameEditable = true;
  ASSERT_FALSE(Execute({[&](QDialog& dialog) {
                         const QModelIndex current =
                             dialog.findChild<QAbstractItemView*>("tvCategories")->currentIndex();
                         row = current.row();
                         column = current.column();
                         editable = current.flags() & Qt::ItemIsEditable;
                         nameEditable = current.siblingAtColumn(0).flags() & Qt::ItemIsEditable;
                         testing::SaveWindowPicture(dialog, "property_dialog_categories.png");
                         Click(dialog, "Cancel");
                       }},
                       TPropertyDlgForm::kCategories));
  EXPECT_EQ(row, 0);
  EXPECT_EQ(column, 1);
  EXPECT_TRUE(editable);
  EXPECT_FALSE(nameEditable);
}

TEST_F(PropertyDialog, ACategoryValueIsPickedFromTheRegistrysOrTyped) {
  QStringList offered;
  ASSERT_TRUE(Execute({[&](QDialog& dialog) {
                        auto* grid = dialog.findChild<QAbstractItemView*>("tvCategories");
                        QAbstractItemModel* rows = grid->model();
                        const int missingRow = CategoryRow(*grid, kMissing);
                        const QModelIndex cell = rows->index(missingRow, 1);
                        grid->setCurrentIndex(cell);
                        // Opening the editor creates the combo box as a descendant of the grid,
                        // which is why it can be looked up just after.
                        grid->edit(cell);
                        auto* combo = grid->findChild<QComboBox*>();
                        ASSERT_NE(combo, nullptr);
                        for (int item = 0; item < combo->count(); ++item)
                          offered << combo->itemText(item);
                        combo->setEditText("Maybe");
                        // Moving to another cell makes the view commit the open editor's text to
                        // the model and close it; "Maybe" would otherwise still be sitting in the
                        // editor when OK is clicked.
                        grid->setCurrentIndex(rows->index(0, 0));
                        Click(dialog, "OK");
                      }},
                      TPropertyDlgForm::kCategories));
  // The values were added as Yes, No and are offered in alphabetical order.
  EXPECT_EQ(offered, (QStringList{"No", "Yes"}));
  EXPECT_EQ(model.Property.Categories.GetValue(kMissing), "Maybe");
}

TEST_F(PropertyDialog, AValuedPurchaseWithoutADateIsTheValuationAtTheCashFlowsStart) {
  // Values the property whole; the fixture's share of 6.5 % would scale the valuation down.
  model.Property.EquityShare = 100;
  model.Property.Purchase.Method = TManualAuto::Auto;
  VValuation atStart;
  // The expected price comes from the valuation builder itself, run for 1/1/2007, the start of the
  // fixture's cash flow.
  VPropertyValuationBuilder(model.Property).Calculate(atStart, model.Options, Day(1, 1, 2007));
  const QString expected =
      QString::fromStdString(ShowNumberText(atStart.Gross, GetCurrencyNumberFormat("GBP", ",0")));
  QString valued, manualGross, manualNet;
  bool enabledWhileValued = true;
  ASSERT_TRUE(Execute({[&](QDialog& dialog) {
    valued = Text(dialog, "PurchaseGross");
    enabledWhileValued = dialog.findChild<QLineEdit*>("PurchaseGross")->isEnabled();
    // Value 0 is the manual method. Switching to it keeps the valued gross as the starting price,
    // and the net is then worked out from that gross.
    Choose(dialog, "PurchasePrice", 0);
    manualGross = Text(dialog, "PurchaseGross");
    manualNet = Text(dialog, "PurchaseNet");
    Click(dialog, "OK");
  }}));
  EXPECT_EQ(valued, expected);
  EXPECT_FALSE(enabledWhileValued);
  EXPECT_EQ(manualGross, valued);
  EXPECT_EQ(model.Property.Purchase.Method, TManualAuto::Manual);
  EXPECT_EQ(model.Property.Purchase.Gross, Money::FromDouble(atStart.Gross));
  // The purchaser's cost of 5 % comes off the gross kept.
  EXPECT_NEAR(model.Property.Purchase.Net.ToDouble(),
              model.Property.Purchase.Gross.ToDouble() / 1.05, 0.0001);
  EXPECT_NE(manualNet, manualGross);
}

// The first step is still inside its click on the currency button when the second step runs in the
// selection dialog, so the texts read after the click already show the new currency. The amount is
// not converted: 1234.5 is £1,235 before and $1,235 after.
TEST_F(PropertyDialog, TheCurrencyIsPickedFromTheListAndTheAmountsFollowIt) {
  VCurrencyCodeList& codes = *VOptions::Instance().CurrencyCodes;
  // The list is shared by the whole program, so the dollar is added only when absent. The list
  // takes ownership of the new entry, hence the fresh lookup below.
  if (codes.Find("USD") == nullptr) {
    auto dollar = std::make_unique<VCurrencyCode>();
    dollar->Code = "USD";
    codes.Add(std::move(dollar));
  }
  VCurrencyCode& dollar = *codes.Find("USD");
  dollar.Symbol = "$";
  dollar.Description = "US Dollar";
  QString shownCode, shownGross;
  ASSERT_TRUE(Execute({[&](QDialog& dialog) {
                         Click(dialog, "CurrencyCodeButton");
                         shownCode = Text(dialog, "CurrencyCode");
                         shownGross = Text(dialog, "PurchaseGross");
                         Click(dialog, "OK");
                       },
                       [](QDialog& selection) {
                         // The cast holds because the button clicked in the first step opens this
                         // dialog class; the steps must stay in this order.
                         static_cast<TCurrencySelectDlgForm&>(selection).Select("USD");
                         Click(selection, "OK");
                       }}));
  EXPECT_EQ(shownCode, "US Dollar (USD)");
  EXPECT_EQ(shownGross, "$1,235");
  EXPECT_EQ(model.Property.CurrencyCode, "USD");
}

// Tab from a date typed stops on its Clear button: Enter there is the dialog's OK and keeps the
// date, Space presses the button and empties it.
TEST_F(PropertyDialog, EnterOnADatesClearButtonIsOkAndSpaceIsTheButtons) {
  const struct {
    int key;
    const char* keyName;
    bool closes;
    TDateTime date;
  } cases[] = {{Qt::Key_Return, "Enter", true, Day(1, 4, 2008)},
               {Qt::Key_Space, "Space", false, kEmptyDate}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keyName);
    // Each pass starts without a date, as the Enter case leaves 1/4/2008 in the property.
    model.Property.Purchase.Date = kEmptyDate;
    bool closed = false;
    QString focused;
    ASSERT_TRUE(Execute({[&](QDialog& dialog) {
                          // Qt gives keyboard focus to widgets of the active window, so the dialog
                          // is activated before the edit asks for it.
                          QApplication::setActiveWindow(&dialog);
                          dialog.findChild<QLineEdit*>("PurchaseDate")->setFocus();
                          for (const QChar typed : QString("01/04/2008"))
                            Key(dialog, typed.unicode(), typed);
                          Key(dialog, Qt::Key_Tab);
                          focused = dialog.focusWidget()->objectName();
                          Key(dialog, c.key, c.key == Qt::Key_Space ? " " : "\r");
                          closed = !dialog.isVisible();
                          // Enter has already closed the dialog as OK. After Space it is still
                          // open and has to be confirmed here, so that the emptied date is stored.
                          if (!closed) Click(dialog, "OK");
                        }},
                        TPropertyDlgForm::kPurchaseSale));
    EXPECT_EQ(focused, "btnClearPurchaseDate");
    EXPECT_EQ(closed, c.closes);
    EXPECT_EQ(model.Property.Purchase.Date, c.date);
  }
}

}  // namespace
}  // namespace brantor
