// Every dialog opens with the keyboard in a field, so that the first keys typed are not lost
// (nor the first Space taken as OK).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/every_dialog.h"

namespace brantor {
namespace {

using testing::Day;

// Said independently of the dialogs' own code: a widget the user types into, ticks or picks in.
bool TakesInput(const QWidget* widget) {
  if (widget == nullptr) return false;
  // The first kind that matches decides at once, so a read-only line edit inside a combo box is
  // refused here and never reaches the parent test at the end.
  if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) return !edit->isReadOnly();
  if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(widget)) return !spin->isReadOnly();
  if (const auto* text = qobject_cast<const QTextEdit*>(widget)) return !text->isReadOnly();
  if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget)) return !plain->isReadOnly();
  // A grid or list counts as it is, whether or not its cells can be edited. The last test lets in
  // a child of a combo box that matched none of the kinds above.
  return qobject_cast<const QComboBox*>(widget) || qobject_cast<const QCheckBox*>(widget) ||
         qobject_cast<const QRadioButton*>(widget) ||
         qobject_cast<const QAbstractItemView*>(widget) ||
         qobject_cast<const QComboBox*>(widget->parentWidget());
}

class DialogFocus : public testing::EveryDialog {
 protected:
  using Case = testing::DialogCase;

  void Check(const Case& c) {
    SCOPED_TRACE(c.dialog);
    std::unique_ptr<QDialog> dialog = c.make();
    dialog->show();
    // Pending events run first, so focus changes queued by showing the dialog have settled.
    // focusWidget() then gives the dialog's own choice, even if its window is not the active one.
    QApplication::processEvents();
    QWidget* focus = dialog->focusWidget();
    // A failure here leaves Check alone, so the caller's loop still goes on to the next dialog.
    ASSERT_NE(focus, nullptr) << "no focus";
    const std::string name = focus->objectName().toStdString();
    // An empty startsOn accepts whatever TakesInput accepts. Otherwise the object name must match
    // exactly, as "Memo1" does for Indexation, and the widget need not take input.
    if (*c.startsOn == '\0') {
      EXPECT_TRUE(TakesInput(focus))
          << "focus on " << focus->metaObject()->className() << " " << name;
    } else {
      EXPECT_EQ(name, c.startsOn);
    }
    dialog->reject();
  }
};

TEST_F(DialogFocus, EveryDialogOpensWithTheFocusInAField) {
  for (const Case& c : Cases()) Check(c);
}

TEST_F(DialogFocus, ADialogThatOnlyShowsStartsOnWhatItShowsOrOnItsButton) {
  // The Error log case captures this log by reference, so it must outlive the loop that makes the
  // dialogs.
  VErrorLog errors;
  errors.AddError("ERROR: File /out/m/east.pie not found.");
  const Case cases[] = {
      {"Indexation", [] { return std::make_unique<TIndexationDlgForm>(); }, "Memo1"},
      {"Memo", [] { return std::make_unique<TMemoDlgForm>("Memo", std::vector<std::string>{"a"}); },
       "Memo1"},
      {"Error log",
       [&] { return std::make_unique<TErrorLogDlgForm>("There were errors.", errors); }, "Memo"},
      {"PISCES messages",
       [] {
         return std::make_unique<TPISCESMsgDlgForm>("Import", "Read with warnings",
                                                    std::vector<std::string>{"line"});
       },
       "Messages"},
  };
  for (const Case& c : cases) Check(c);
}

}  // namespace
}  // namespace brantor
