#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "dialogs/export_pisces_dialog.h"
#include "dialogs/import_pisces_dialog.h"
#include "dialogs/pisces_messages_dialog.h"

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

}  // namespace
}  // namespace brantor
