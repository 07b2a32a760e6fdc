// The DCF window stores its inputs into the property's own DCF as it recalculates, so they stay
// however the window is then closed: each one kept marks the model changed, File > Exit asks to
// save it, and the file saved holds it. An input it never stored is neither kept nor marked.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QSlider>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/brantor_controller.h"
#include "app/dcf_commands.h"
#include "app/exit_program.h"
#include "app/facade/report_application.h"
#include "app/main_form.h"
#include "app/model_data.h"
#include "app/shell_model.h"
#include "core/model/container/data.h"
#include "core/model/investment/investment_results.h"
#include "dialogs/modal_script.h"
#include "support/let_unit_model.h"
#include "support/quiet_services.h"
#include "support/temp_folder.h"
#include "ui/system/brantor_system.h"

namespace brantor {
namespace {

using testing::Day;

// Lets each portfolio through, so a check on the model cannot keep the window under test from
// opening.
class Accepting : public VPortfolioValidator {
 public:
  bool Validate(VCustomPortfolio&) override { return true; }
};

// "Kestrel Parade", one unit let from 2005, cash-flowed yearly from 1/1/2008 to 1/1/2010 at a
// discount rate of 8.5 %, a finance rate of 7 % and a reinvestment rate of 5 %: saved as
// Model.brx and shown selected in the program's main window, with Property > DCF bound.
class Program {
 public:
  // The model is filled before SaveAs, so the file starts with the same inputs as the memory. The
  // form comes after that, then the binding of its actions, and last the controller is told of the
  // model and the selected property. The first test relies on the model being unmarked when all
  // this is done.
  explicit Program(const std::string& fileName) {
    testing::KnowPounds();
    VPortfolio& portfolio = data.Model.Portfolio;
    portfolio.CurrencyCode = "GBP";
    portfolio.ExchangeRates = "(local)";
    VProperty& property = portfolio.Properties.AddProperty();
    property.Name = "Kestrel Parade";
    property.CurrencyCode = "GBP";
    std::unique_ptr<VUnit> unit = property.Units.NewUnit();
    unit->Name = "Unit 1";
    testing::LetUnitModel::LetFrom2005(*unit);
    // The unit is given up by its unique_ptr here. Were get() used instead, the unit would be
    // deleted at the end of the constructor while the list still pointed to it.
    property.Units.Add(unit.release());
    VCustomDCF& dcf = *property.DCF;
    // Each start value differs from the one a test enters later, such as 8.5 against 9.5, 12
    // months against 3 or detail 1 against 4. An edit that was not stored therefore shows up as a
    // wrong value.
    dcf.StartDate = Day(1, 1, 2008);
    dcf.ExitDate = Day(1, 1, 2010);
    dcf.Interval = 12;
    dcf.DiscountRate = 8.5;
    dcf.FinanceRate = 7;
    dcf.ReinvestRate = 5;
    dcf.LevelOfDetail = 1;
    shellModel.shell.fileNames = {fileName};
    EXPECT_TRUE(shellModel.modelData.SaveAs());
    form = std::make_unique<TMainForm>(
        shellModel.modelData, shellModel.shell,
        TMainForm::TSettings{.UserIniFileName = shellModel.folder.PathOf("User.ini"),
                             .Version = "1.2.3",
                             .HelpFileName = {}});
    BindDCFActions(form->Actions(), data.Model, validator, progress, *form);
    form->resize(1000, 700);
    form->show();
    controller.ModelChanged();
    controller.SetProperty(&property);
  }

  // Declaration order is also the order of building, and destruction runs the other way. The data
  // reference needs the shell model before it, and the form stands last so that it goes first,
  // while the model, the validator and the progress factory bound to its actions still exist.
  testing::ShellModel shellModel;
  VData& data = shellModel.data;
  Accepting validator;
  testing::SilentProgressFactory progress;
  TBrantorSystem system{
      std::make_unique<TBrantorController>(shellModel.modelData, shellModel.shell, nullptr),
      TSystemServices{.MessageBoxes = &shellModel.shell,
                      .FileDialogs = &shellModel.shell,
                      .ProgressFactory = &progress}};
  // The cast holds because the system was given a TBrantorController just above.
  TBrantorController& controller = static_cast<TBrantorController&>(system.Controller());
  std::unique_ptr<TMainForm> form;
};

// Takes the data as an argument so that the running program and the file opened again are read in
// the same way. The model must hold a property.
const VDCFSettings& SavedDCF(VData& data) {
  return *data.Model.Portfolio.Properties.GetItem(0)->DCF;
}

// Looks through the whole tree of children for an object with both this name and this type, so a
// widget of another class under the same name counts as missing.
template <typename T>
T& Child(QDialog& dialog, const char* name) {
  T* child = dialog.findChild<T*>(name);
  EXPECT_NE(child, nullptr) << name;
  return *child;
}

// The user's steps in the DCF window before closing it.
using TEdit = std::function<void(QDialog&)>;

// The event goes straight to the dialog and is handled before the call returns, so the window
// needs neither focus nor a turn of the event loop.
void PressEscape(QDialog& dcf) {
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&dcf, &escape);
}

// Triggers the action itself in place of its key, which again makes the focus irrelevant.
void Recalc(QDialog& dcf) {
  Child<QAction>(dcf, "FileRecalc").trigger();
}

// Typing alone does not store a rate or a date, so the recalculation belongs to the edit. The
// lambda copies only the two pointers, which is enough for string literals, as they live as long
// as the program.
TEdit TypedThenF9(const char* edit, const char* text) {
  return [=](QDialog& dcf) {
    testing::Type(dcf, edit, text);
    Recalc(dcf);
  };
}

// click() toggles the box and emits clicked as a user's click does, while setChecked() would not
// emit that signal. The expected 1 relies on the box being unticked at the start.
TEdit Ticked(const char* box) {
  return [=](QDialog& dcf) { Child<QCheckBox>(dcf, box).click(); };
}

// The reader returns a double for each kind of input, so rates, dates, months and ticks share one
// comparison. A tick reads as 1.
struct TInput {
  const char* name;
  TEdit edit;
  // The input as the model holds it, and its value after the edit.
  std::function<double(const VDCFSettings&)> stored;
  double edited;
};

// How the window is left without "Close".
struct TWayOut {
  const char* name;
  std::function<void(QDialog&)> close;
};

TEST(DCFWindowInputs, EveryInputKeptAfterEscapeOrTheCloseBoxIsAChangeThatExitSaves) {
  // The five typed inputs need a recalculation, while the combo box, the slider and the tick boxes
  // store at once. Eleven edits with two ways out make 22 runs, each with a program and a file of
  // its own.
  const std::vector<TInput> inputs{
      {"Discount Rate", TypedThenF9("DiscountRate", "9.5"),
       [](const VDCFSettings& dcf) { return dcf.DiscountRate; }, 9.5},
      {"Finance Rate", TypedThenF9("FinanceRate", "6.25"),
       [](const VDCFSettings& dcf) { return dcf.FinanceRate; }, 6.25},
      {"Reinvest Rate", TypedThenF9("ReinvestRate", "4"),
       [](const VDCFSettings& dcf) { return dcf.ReinvestRate; }, 4},
      {"Start Date", TypedThenF9("StartDate", "01/07/2008"),
       [](const VDCFSettings& dcf) { return dcf.StartDate; }, Day(1, 7, 2008)},
      {"Exit Date", TypedThenF9("ExitDate", "01/01/2011"),
       [](const VDCFSettings& dcf) { return dcf.ExitDate; }, Day(1, 1, 2011)},
      {"Interval",
       [](QDialog& dcf) { Child<QComboBox>(dcf, "Interval").setCurrentText("Quarterly"); },
       [](const VDCFSettings& dcf) { return dcf.Interval; }, 3},
      {"Detail", [](QDialog& dcf) { Child<QSlider>(dcf, "LoD").setValue(4); },
       [](const VDCFSettings& dcf) { return dcf.LevelOfDetail; }, 4},
      {"Rental Value", Ticked("btnCalcRentalValue"),
       [](const VDCFSettings& dcf) { return dcf.CalcRentalValue; }, 1},
      {"Rental Rate", Ticked("btnCalcRentalRate"),
       [](const VDCFSettings& dcf) { return dcf.CalcRentalRate; }, 1},
      {"Zone A Rate", Ticked("btnCalcZoneARate"),
       [](const VDCFSettings& dcf) { return dcf.CalcZoneARate; }, 1},
      {"Discount Rate, stored by ticking Projections",
       [](QDialog& dcf) {
         // A second route for the same rate: no F9 here, as ticking Projections stores the typed
         // 9.5 along with it.
         testing::Type(dcf, "DiscountRate", "9.5");
         Child<QCheckBox>(dcf, "btnProjections").click();
       },
       [](const VDCFSettings& dcf) { return dcf.DiscountRate; }, 9.5},
  };
  const std::vector<TWayOut> waysOut{
      {"Escape", PressEscape},
      {"the close box", [](QDialog& dcf) { dcf.close(); }},
  };
  for (const TWayOut& wayOut : waysOut) {
    for (const TInput& input : inputs) {
      SCOPED_TRACE(std::string(input.name) + ", then " + wayOut.name);
      // Declared outside the block below, so the saved file outlives the program and can be opened
      // again.
      testing::TempFolder models;
      const std::string fileName = models.PathOf("Model.brx");
      {
        // The program is gone at the end of this block. What is read after it comes from the file
        // and not from a model still in memory.
        Program program(fileName);
        TModelData& modelData = program.shellModel.modelData;
        ASSERT_FALSE(modelData.Modified);
        // The steps have to be ready before the action is triggered, since the modal window is
        // shown and closed within that call.
        testing::ModalScript script({[&](QDialog& dcf) {
          input.edit(dcf);
          wayOut.close(dcf);
        }});
        program.form->findChild<QAction*>("PropertyDCF")->trigger();
        EXPECT_EQ(script.captions, std::vector<QString>{"Discounted Cashflow - Property"});
        EXPECT_EQ(input.stored(SavedDCF(program.data)), input.edited) << "the model keeps it";
        EXPECT_TRUE(modelData.Modified);

        // One Yes is handed over for the one question expected, and the form has to be closed
        // afterwards.
        testing::ExitProgram(*program.form, program.shellModel.shell, {TSaveAnswer::Yes});
        EXPECT_EQ(program.shellModel.shell.questions,
                  std::vector<std::string>{"Do you want to save the changes to \"Model.brx\"?"});
        EXPECT_FALSE(program.form->isVisible());
      }
      testing::ShellModel reopened;
      ASSERT_TRUE(reopened.modelData.OpenFile(fileName));
      EXPECT_EQ(input.stored(SavedDCF(reopened.data)), input.edited) << "the file holds it";
    }
  }
}

// A rate typed but never recalculated, or a recalculation that changes nothing, leaves the model
// as it was: nothing is kept, nothing marked, and Exit asks nothing.
TEST(DCFWindowInputs, WhatTheWindowNeverStoredIsNeitherKeptNorMarked) {
  // The first edit types without recalculating, the second recalculates without typing. Either
  // alone must leave the rate at 8.5.
  const std::vector<std::pair<const char*, TEdit>> edits{
      {"typed, then Escape", [](QDialog& dcf) { testing::Type(dcf, "DiscountRate", "9.5"); }},
      {"F9 with nothing changed", Recalc},
  };
  for (const auto& [name, edit] : edits) {
    SCOPED_TRACE(name);
    testing::TempFolder models;
    Program program(models.PathOf("Model.brx"));
    testing::ModalScript script({[&](QDialog& dcf) {
      edit(dcf);
      PressEscape(dcf);
    }});
    program.form->findChild<QAction*>("PropertyDCF")->trigger();
    EXPECT_EQ(script.captions.size(), 1u);
    EXPECT_EQ(SavedDCF(program.data).DiscountRate, 8.5);
    EXPECT_FALSE(program.shellModel.modelData.Modified);
    // No answer is passed, because an unmarked model should close without a question.
    testing::ExitProgram(*program.form, program.shellModel.shell);
    EXPECT_TRUE(program.shellModel.shell.questions.empty());
    EXPECT_FALSE(program.form->isVisible());
  }
}

}  // namespace
}  // namespace brantor
