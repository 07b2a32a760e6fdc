#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <string>
#include <vector>

#include "dialogs/export_pisces_dialog.h"
#include "dialogs/import_pisces_dialog.h"
#include "dialogs/modal_script.h"
#include "dialogs/pisces_messages_dialog.h"
#include "support/sheet_keys.h"
#include "support/window_picture.h"

namespace brantor {
namespace {

QLineEdit& Edit(QWidget& dialog, const char* name) {
  auto* edit = dialog.findChild<QLineEdit*>(name);
  EXPECT_NE(edit, nullptr) << name;
  return *edit;
}

// The name is typed and the field left: only a zipped file, ".cpi" in any case, takes a
// password, and the password typed stays when the field is disabled.
TEST(PISCESFileDialogs, ThePasswordIsOpenOnlyForAZippedFile) {
  const struct {
    const char* name;
    bool enabled;
  } cases[] = {{"", false},
               {"/data/ESTATE.CPI", true},
               {"/data/estate.pie", false},
               {"/data/estate", false},
               {"estate.cpi", true},
               {"/data.cpi/estate", false},
               {"estate.Cpi", true}};
  TImportPISCESDlgForm import("/data/");
  TExportPISCESDlgForm exportDialog("/data/");
  for (VPISCESFileDialog* dialog :
       {static_cast<VPISCESFileDialog*>(&import), static_cast<VPISCESFileDialog*>(&exportDialog)}) {
    QLineEdit& fileName = Edit(*dialog, "FileName");
    QLineEdit& password = Edit(*dialog, "Password");
    EXPECT_FALSE(password.isEnabled());
    password.setText("pw");
    for (const auto& c : cases) {
      fileName.setText(c.name);
      emit fileName.editingFinished();
      EXPECT_EQ(password.isEnabled(), c.enabled)
          << dialog->windowTitle().toStdString() << " " << c.name;
      EXPECT_EQ(dialog->Password(), "pw");
    }
    EXPECT_EQ(password.echoMode(), QLineEdit::Password);
  }
  EXPECT_EQ(import.windowTitle(), "PISCES Import");
  EXPECT_EQ(exportDialog.windowTitle(), "PISCES Export");
}

// Both versions are offered, 1.5 first and chosen until the user picks another.
TEST(PISCESFileDialogs, ExportOffersTheVersionsWritten) {
  TExportPISCESDlgForm dialog("/data/");
  const QList<QRadioButton*> buttons = dialog.findChildren<QRadioButton*>();
  ASSERT_EQ(buttons.size(), 2);
  EXPECT_EQ(buttons[0]->text(), "PISCES 1.5");
  EXPECT_EQ(buttons[1]->text(), "PISCES 1.6.1");
  EXPECT_TRUE(buttons[0]->isChecked());
  EXPECT_TRUE(buttons[1]->isVisibleTo(&dialog));
  EXPECT_EQ(dialog.Version(), TPISCESVersion::PISCES15);
  buttons[1]->setChecked(true);
  EXPECT_EQ(dialog.Version(), TPISCESVersion::PISCES161);
}

// The version is chosen by keys as the page shows it, below the file and before the buttons:
// Tab from the name reaches the versions without passing a button, Down picks 1.6.1, and Enter
// confirms the export in that version.
TEST(PISCESFileDialogs, ExportVersionChosenByKeysIsConfirmedByEnter) {
  TExportPISCESDlgForm dialog("/data/");
  dialog.SetFileName("/data/estate.pie");
  std::vector<QString> passed;
  testing::ModalScript script({[&](QDialog& shown) {
    shown.findChild<QLineEdit*>("FileName")->setFocus(Qt::OtherFocusReason);
    for (int tab = 0; tab < 6 && qobject_cast<QRadioButton*>(shown.focusWidget()) == nullptr;
         ++tab) {
      testing::PressIn(shown, Qt::Key_Tab);
      if (qobject_cast<QPushButton*>(shown.focusWidget()) != nullptr)
        passed.push_back(shown.focusWidget()->objectName());
    }
    testing::PressIn(shown, Qt::Key_Down);
    testing::PressIn(shown, Qt::Key_Return);
    // Not confirmed by the keys: the test fails rather than wait.
    if (shown.isVisible()) shown.reject();
  }});
  EXPECT_EQ(dialog.exec(), QDialog::Accepted);
  EXPECT_EQ(passed, std::vector<QString>{});
  EXPECT_EQ(dialog.Version(), TPISCESVersion::PISCES161);
  EXPECT_EQ(dialog.FileName(), "/data/estate.pie");
}

TEST(PISCESMessagesDialog, ShowsTheHeadlineAndEveryLine) {
  TPISCESMsgDlgForm dialog("PISCES Import", "PISCES file contains errors",
                           {"Not a PISCES file.", "Second line"});
  EXPECT_EQ(dialog.windowTitle(), "PISCES Import");
  EXPECT_EQ(dialog.findChild<QLabel*>("Message")->text(), "PISCES file contains errors");
  auto* messages = dialog.findChild<QPlainTextEdit*>("Messages");
  ASSERT_NE(messages, nullptr);
  EXPECT_TRUE(messages->isReadOnly());
  EXPECT_EQ(messages->toPlainText(), "Not a PISCES file.\nSecond line");
}

// An export's losses, one line a property, as long as a property with several losses gives.
std::vector<std::string> LossLines(int properties) {
  std::vector<std::string> lines;
  for (int i = 1; i <= properties; ++i) {
    lines.push_back("Riverside Industrial Estate, Phase " + std::to_string(i) +
                    ": the relet rent-free period, probability and capitalisation rates, the "
                    "exit method, the growth after the first year and the sale price set by hand");
  }
  return lines;
}

// Shown as the export shows it: the first property's name is in sight, at the left, every line
// wrapped; twenty properties are read whole without scrolling, more scroll from the top.
TEST(PISCESMessagesDialog, OpensAtItsFirstLineWithEveryLineWrapped) {
  const struct {
    int properties;
    bool whole;
    const char* picture;
  } cases[] = {{20, true, "pisces_export_messages.png"},
               {200, false, "pisces_export_messages_many.png"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.properties);
    TPISCESMsgDlgForm dialog("PISCES Export",
                             "PISCES 1.5 does not carry these parts of the model, which change its "
                             "figures; the file was written without them",
                             LossLines(c.properties));
    dialog.show();
    QApplication::processEvents();
    auto* messages = dialog.findChild<QPlainTextEdit*>("Messages");
    ASSERT_NE(messages, nullptr);
    EXPECT_NE(messages->lineWrapMode(), QPlainTextEdit::NoWrap);
    const QScrollBar* across = messages->horizontalScrollBar();
    const QScrollBar* down = messages->verticalScrollBar();
    EXPECT_EQ(across->maximum(), across->minimum());
    EXPECT_EQ(across->value(), across->minimum());
    EXPECT_EQ(down->value(), down->minimum());
    EXPECT_EQ(down->maximum() == down->minimum(), c.whole) << down->maximum();
    EXPECT_LE(dialog.height(), dialog.screen()->availableGeometry().height());
    EXPECT_TRUE(testing::SaveWindowPicture(dialog, c.picture));
  }
}

}  // namespace
}  // namespace brantor
