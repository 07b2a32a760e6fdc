#include "ui/prompts/qt_prompts.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFileDialog>
#include <QRegularExpression>
#include <QStringList>

namespace brantor {
namespace {

// Whether a file dialog that compares names with their letter case, as Linux does, shows
// fileName under filter: one of the patterns between the last brackets must match it.
bool Shows(const QString& filter, const QString& fileName) {
  const QString patterns = filter.mid(filter.lastIndexOf('(') + 1).chopped(1);
  for (const QString& pattern : patterns.split(' ', Qt::SkipEmptyParts)) {
    const QRegularExpression exact(QRegularExpression::wildcardToRegularExpression(pattern));
    if (exact.match(fileName).hasMatch()) return true;
  }
  return false;
}

// Each filter becomes Qt's "description (patterns)", Qt reading the patterns from the last
// brackets; each pattern comes in upper case too, so a model named in capitals is listed.
TEST(QtFilterText, KeepsTheDescriptionAndListsUpperCaseNames) {
  const QString text = QtFilterText({{"Model Files (*.brm;*.brx)", "*.brm;*.brx"},
                                     {"PISCES Files (*.pie; *.cpi)", "*.pie;*.cpi"}});
  EXPECT_EQ(text,
            "Model Files (*.brm;*.brx) (*.brm *.BRM *.brx *.BRX);;"
            "PISCES Files (*.pie; *.cpi) (*.pie *.PIE *.cpi *.CPI)");
  const QStringList filters = text.split(";;");
  for (const char* name : {"MODEL.BRX", "model.brx", "Model.brm"})
    EXPECT_TRUE(Shows(filters[0], name)) << name;
  EXPECT_FALSE(Shows(filters[0], "model.pie"));
  EXPECT_TRUE(Shows(filters[1], "EAST.CPI"));
}

// The user reads each filter as its description names it, its patterns not repeated after it,
// while the dialog still lists the files of either case.
TEST(QtFilterText, TheFileDialogShowsEachFilterOnce) {
  QFileDialog dialog(nullptr, "Open", {},
                     QtFilterText({{"All Model Files (*.brm;*.brx)", "*.brm;*.brx"}}));
  dialog.setOptions(kFilterDescriptionsOnly | QFileDialog::DontUseNativeDialog);
  auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
  ASSERT_NE(types, nullptr);
  EXPECT_EQ(types->itemText(0), "All Model Files (*.brm;*.brx)");
  EXPECT_EQ(dialog.nameFilters().front(),
            "All Model Files (*.brm;*.brx) (*.brm *.BRM *.brx *.BRX)");
}

}  // namespace
}  // namespace brantor
