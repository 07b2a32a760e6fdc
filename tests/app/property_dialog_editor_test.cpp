// The program's property editor runs the property dialog on the page asked for.
#include "app/property_dialog_editor.h"

#include <gtest/gtest.h>

#include <QTabWidget>

#include "core/model/investment/portfolio.h"
#include "core/model/settings/model_options.h"
#include "dialogs/modal_script.h"

namespace brantor {
namespace {

using testing::ModalScript;

TEST(PropertyDialogEditor, OpensTheDialogOnThePageAndGivesBackOnlyWhatOkConfirms) {
  VPortfolio portfolio;
  VProperty& property = portfolio.Properties.AddProperty();
  property.Name = "High Street";
  VModelOptions options;
  TPropertyDialogEditor editor(options);
  // Cancel has to come first: both rounds share one property, and after OK its name would already
  // be "Market Hall", not the "High Street" a cancelled round expects.
  for (const char* button : {"Cancel", "OK"}) {
    // Stays -1 if the script never runs, so the page check then fails.
    int page = -1;
    // The script is in place before Execute, which returns only once the dialog has been answered.
    ModalScript script({[&](QDialog& dialog) {
      page = dialog.findChild<QTabWidget*>("Pages")->currentIndex();
      testing::Type(dialog, "Name", "Market Hall");
      testing::Click(dialog, button);
    }});
    const bool confirmed = editor.Execute(property, 3);
    EXPECT_EQ(page, 3);
    EXPECT_EQ(confirmed, std::string(button) == "OK");
    EXPECT_EQ(property.Name, confirmed ? "Market Hall" : "High Street");
  }
}

}  // namespace
}  // namespace brantor
