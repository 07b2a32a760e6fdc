#include "ui/prompts/qt_prompts.h"

#include <gtest/gtest.h>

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

// Each filter becomes Qt's "description (patterns)"; the description's own brackets would
// otherwise be read as the patterns, and each pattern comes in upper case too, so a model
// named in capitals is listed.
TEST(QtFilterText, KeepsTheDescriptionAndListsUpperCaseNames) {
  const QString text = QtFilterText({{"Model Files (*.brm;*.brx)", "*.brm;*.brx"},
                                     {"PISCES Files (*.pie; *.cpi)", "*.pie;*.cpi"}});
  EXPECT_EQ(text,
            "Model Files [*.brm;*.brx] (*.brm *.BRM *.brx *.BRX);;"
            "PISCES Files [*.pie; *.cpi] (*.pie *.PIE *.cpi *.CPI)");
  const QStringList filters = text.split(";;");
  for (const char* name : {"MODEL.BRX", "model.brx", "Model.brm"})
    EXPECT_TRUE(Shows(filters[0], name)) << name;
  EXPECT_FALSE(Shows(filters[0], "model.pie"));
  EXPECT_TRUE(Shows(filters[1], "EAST.CPI"));
}

}  // namespace
}  // namespace brantor
