// The dialog pattern end to end, on a small dialog built as the program's are.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QSpinBox>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/runtime/date_time.h"
#include "core/runtime/money.h"
#include "dialogs/modal_script.h"
#include "support/scripted_message_boxes.h"
#include "support/window_picture.h"
#include "ui/editors/money_edit.h"
#include "ui/forms/brantor_dialog.h"
#include "ui/forms/execute_on_copy.h"
#include "ui_lease_form.h"

namespace brantor {
namespace {

using testing::Click;
using testing::ModalScript;
using testing::Type;

// The numbers are given explicitly, with gaps, because the choices offered by the dialog are keyed
// by them: 5 selects "Turnover rent".
enum class TLeaseKind { Rack = 1, Ground = 2, Turnover = 5 };

struct TLease {
  std::string Name;
  Money Rent;
  double Growth = 0;
  TDateTime Start = kEmptyDate;
  int Interval = 3;
  TLeaseKind Kind = TLeaseKind::Rack;
  int Term = 0;
  bool Break = false;
  // Comparing every member lets a test check a whole lease at once, so a field changed by accident
  // fails it too.
  bool operator==(const TLease&) const = default;
};

// A Designer form in the body, its fields bound in one list, a rule checked on OK.
class TLeaseDialog : public TBrantorDialog {
 public:
  // The bindings and lease_ refer to the caller's lease rather than to a copy made here, so that
  // lease must outlive the dialog.
  TLeaseDialog(TLease& lease, QWidget* parent) : TBrantorDialog(parent), lease_(lease) {
    setWindowTitle("Lease");
    // Creates the widgets that form_ points to, so it has to come before any use of them below.
    form_.setupUi(Body());
    form_.Rent->SetPattern("\"£\",0");
    form_.Kind->SetChoices({{1, "Rack rent"}, {2, "Ground rent"}, {5, "Turnover rent"}});
    Fields()
        .Text(form_.Name, lease.Name)
        .Amount(form_.Rent, lease.Rent)
        .Percent(form_.Growth, lease.Growth)
        .Date(form_.Start, lease.Start)
        .Interval(form_.Interval, lease.Interval)
        .Enumeration(form_.Kind, lease.Kind)
        .Integer(form_.Term, lease.Term)
        .Boolean(form_.Break, lease.Break);
    // Loading follows the bindings, since it fills the widgets from the fields listed so far.
    Fields().Load();
  }

  // The program's dialogs run the same way from their static Execute.
  static bool Execute(TLease& lease, QWidget* parent) {
    // The dialog sees only the copy, so whatever it writes there is dropped unless exec ends in
    // Accepted.
    return ExecuteOnCopy(lease, [parent](TLease& copy) {
      TLeaseDialog dialog(copy, parent);
      return dialog.exec() == QDialog::Accepted;
    });
  }

 protected:
  // Reads the bound lease and not the Name widget, so the edits must already have been written to
  // it when this runs. A refused OK can thus leave the copy changed, which is harmless to the
  // original because only an accepted copy is given back.
  bool Validate() override { return !lease_.Name.empty(); }

 private:
  TLease& lease_;
  Ui::LeaseForm form_;
};

TLease StoredLease() {
  TLease lease;
  lease.Name = "Unit 1";
  // Raw money counts 10,000 to the pound: 12,500,000,000 / 10,000 is the £1,250,000 the dialog
  // shows.
  lease.Rent = Money::FromRaw(12'500'000'000);
  lease.Growth = 2.5;
  lease.Start = EncodeDate(2024, 3, 25);
  lease.Interval = 6;
  lease.Term = 15;
  // A value a newer file may hold: it must come back unchanged.
  lease.Kind = static_cast<TLeaseKind>(9);
  return lease;
}

// The name is the widget's object name from the form. findChild returns null when no line edit has
// it, and the result is used unchecked.
QString TextOf(QDialog& dialog, const char* name) {
  return dialog.findChild<QLineEdit*>(name)->text();
}

TEST(LeaseDialog, ShowsTheFieldsWithTheirFormatsAndTheUnknownKindAsItsNumber) {
  TLease lease = StoredLease();
  std::vector<QString> shown;
  // The script must exist before Execute, which blocks in exec until the step closes the dialog.
  // Texts are gathered inside the step because the widgets are gone once Execute returns.
  ModalScript script({[&](QDialog& dialog) {
    for (const char* name : {"Name", "Rent", "Growth", "Start"})
      shown.push_back(TextOf(dialog, name));
    shown.push_back(dialog.findChild<QComboBox*>("Interval")->currentText());
    shown.push_back(dialog.findChild<QComboBox*>("Kind")->currentText());
    testing::SaveWindowPicture(dialog, "lease_dialog.png");
    Click(dialog, "Cancel");
  }});
  QWidget mainWindow;
  EXPECT_FALSE(TLeaseDialog::Execute(lease, &mainWindow));
  // Growth 2.5 is held as a percentage, not as a fraction, and shows three decimals. Interval 6
  // appears as its caption, while kind 9 matches no choice and appears as the bare number.
  EXPECT_EQ(shown, (std::vector<QString>{"Unit 1", "£1,250,000", "2.500%", "25/03/2024",
                                         "Half-Yearly", "9"}));
}

TEST(LeaseDialog, OkWritesEveryEditBackAndKeepsWhatWasNotTouched) {
  TLease lease = StoredLease();
  ModalScript script({[](QDialog& dialog) {
    Type(dialog, "Name", "Unit 2");
    // The pattern shows whole pounds, yet the typed half must survive: 2,000.5 x 10,000 =
    // 20,005,000 raw.
    Type(dialog, "Rent", "£2,000.5");
    // Dates are read day first, so this is 1 April and not 4 January.
    Type(dialog, "Start", "1/4/2025");
    dialog.findChild<QCheckBox*>("Break")->setChecked(true);
    dialog.findChild<QSpinBox*>("Term")->setValue(20);
    Click(dialog, "OK");
  }});
  QWidget mainWindow;
  ASSERT_TRUE(TLeaseDialog::Execute(lease, &mainWindow));
  TLease expected = StoredLease();
  expected.Name = "Unit 2";
  expected.Rent = Money::FromRaw(20'005'000);
  expected.Start = EncodeDate(2025, 4, 1);
  expected.Term = 20;
  expected.Break = true;
  // Growth, Interval and the unknown kind 9 were never touched, so this also proves that loading
  // and writing back leave them as they were.
  EXPECT_EQ(lease, expected);
  EXPECT_EQ(script.unscripted, 0);
}

TEST(LeaseDialog, OkStaysOpenWhileValidationFails) {
  TLease lease = StoredLease();
  bool openAfterFirstOk = false;
  ModalScript script({[&](QDialog& dialog) {
    Type(dialog, "Name", "");
    Click(dialog, "OK");
    // Read between the two clicks, since the second OK closes the dialog and would hide whether
    // the first was refused.
    openAfterFirstOk = dialog.isVisible();
    Type(dialog, "Name", "Unit 3");
    Click(dialog, "OK");
  }});
  QWidget mainWindow;
  ASSERT_TRUE(TLeaseDialog::Execute(lease, &mainWindow));
  EXPECT_TRUE(openAfterFirstOk);
  EXPECT_EQ(lease.Name, "Unit 3");
}

TEST(LeaseDialog, CancelLeavesTheLeaseAsItWasEvenAfterARefusedOk) {
  // The second way matters most: its refused OK has already put the blank name into the copy, and
  // Cancel must still keep that from the lease.
  const ModalScript::Step cancellations[] = {[](QDialog& dialog) {
                                               Type(dialog, "Name", "Unit 2");
                                               Type(dialog, "Growth", "7");
                                               Click(dialog, "Cancel");
                                             },
                                             [](QDialog& dialog) {
                                               Type(dialog, "Name", "");
                                               Type(dialog, "Rent", "1");
                                               Click(dialog, "OK");
                                               Click(dialog, "Cancel");
                                             }};
  for (const ModalScript::Step& cancel : cancellations) {
    TLease lease = StoredLease();
    ModalScript script({cancel});
    QWidget mainWindow;
    EXPECT_FALSE(TLeaseDialog::Execute(lease, &mainWindow));
    EXPECT_EQ(lease, StoredLease());
  }
}

TEST(LeaseDialog, ReturnInAnAmountTakesItAndPressesOk) {
  TLease lease = StoredLease();
  ModalScript script({[](QDialog& dialog) {
    auto* rent = dialog.findChild<QLineEdit*>("Rent");
    // Selecting everything makes insert replace the old amount instead of adding to it. The text
    // is still pending when Return arrives, so the one key press must both take it and accept the
    // dialog: 3,000 becomes 30,000,000 raw.
    rent->selectAll();
    rent->insert("3,000");
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(rent, &press);
    // Without a default button the dialog would wait for a user.
    if (dialog.isVisible()) dialog.reject();
  }});
  QWidget mainWindow;
  ASSERT_TRUE(TLeaseDialog::Execute(lease, &mainWindow));
  EXPECT_EQ(lease.Rent, Money::FromRaw(30'000'000));
}

// Return in an amount that cannot be read, or OK straight from it, leaves the dialog open on the
// amount, showing the rent it held, with a warning; OK then keeps that rent, never 0.
TEST(LeaseDialog, ARefusedAmountKeepsTheDialogOpenOnIt) {
  const std::vector<std::pair<const char*, std::function<void(QDialog&, QLineEdit&)>>> ways = {
      {"Return",
       [](QDialog&, QLineEdit& rent) {
         QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
         QApplication::sendEvent(&rent, &press);
       }},
      {"OK", [](QDialog& dialog, QLineEdit&) { Click(dialog, "OK"); }},
  };
  // Both ways of leaving the amount go through the same checks, and the way's name is streamed
  // into each failure message.
  for (const auto& [way, close] : ways) {
    TLease lease = StoredLease();
    testing::ScriptedMessageBoxes boxes;
    bool open = false;
    bool onRent = false;
    QString shown;
    ModalScript script({[&](QDialog& dialog) {
      auto* rent = dialog.findChild<TMoneyEdit*>("Rent");
      // Routes the field's warning to the scripted boxes, where its text can be compared.
      rent->SetMessageBoxes(boxes);
      Type(dialog, "Name", "Unit 2");
      rent->setFocus();
      rent->selectAll();
      // The comma does not mark off a group of three digits, so the text is refused rather than
      // read as 455 or 45.5.
      rent->insert("45,5");
      close(dialog, *rent);
      open = dialog.isVisible();
      onRent = dialog.focusWidget() == rent;
      shown = rent->text();
      // Lets anything the refusal left queued run before the text is mended.
      QApplication::processEvents();
      // The user mends the rent to the one the lease had.
      rent->setText("1,250,000");
      Click(dialog, "OK");
    }});
    QWidget mainWindow;
    ASSERT_TRUE(TLeaseDialog::Execute(lease, &mainWindow)) << way;
    EXPECT_TRUE(open) << way;
    EXPECT_TRUE(onRent) << way;
    // Refused, by Return or OK, the rent stays as typed.
    EXPECT_EQ(shown, "45,5") << way;
    // Exactly one warning: the refusal must not be reported twice, and the mended amount must
    // raise none.
    EXPECT_EQ(boxes.warnings,
              std::vector<std::string>{"'45,5' is not a number. Type an amount such as 7.5."})
        << way;
    EXPECT_EQ(lease.Rent, StoredLease().Rent) << way;
    // The rent alone would also match had nothing been written back; the new name proves the final
    // OK was accepted.
    EXPECT_EQ(lease.Name, "Unit 2") << way;
  }
}

// Adds the horizontal and vertical gaps between the two centres, window frames included: centres
// one pixel apart each way give 2, the most the test below allows for rounding.
int CentreDistance(const QWidget& dialog, const QWidget& window) {
  return (dialog.frameGeometry().center() - window.frameGeometry().center()).manhattanLength();
}

TEST(BrantorDialog, OkIsTheDefaultButtonAndCancelTheOtherOne) {
  TBrantorDialog dialog;
  // The default button is the one Return presses, which the amount test above depends on.
  EXPECT_TRUE(dialog.findChild<QPushButton*>("OK")->isDefault());
  EXPECT_EQ(dialog.findChild<QPushButton*>("Cancel")->text(), "Cancel");
}

// The main window lies in a corner of the screen, so that centring on the screen, as Qt does for
// a dialog without a parent, puts the dialog somewhere else.
TEST(BrantorDialog, IsCentredOnItsParentsWindowOrElseOnTheMainWindow) {
  QMainWindow mainWindow;
  mainWindow.setGeometry(0, 0, 500, 300);
  mainWindow.show();
  // The panel is a child and not a window, so the dialog has to look up to the window holding it.
  // With a null parent it must find the main window by itself.
  auto* panel = new QWidget(&mainWindow);
  for (QWidget* parent : {panel, static_cast<QWidget*>(nullptr)}) {
    TBrantorDialog dialog(parent);
    dialog.resize(200, 100);
    dialog.show();
    EXPECT_LE(CentreDistance(dialog, mainWindow), 2) << (parent != nullptr ? "parent" : "none");
  }
}

}  // namespace
}  // namespace brantor
