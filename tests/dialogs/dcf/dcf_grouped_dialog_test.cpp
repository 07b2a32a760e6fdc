// The grouped DCF window over a built property DCF.
#include "dialogs/dcf/grouped/dcf_grouped_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QStandardItemModel>

#include "core/currencies/currency_converter.h"
#include "dcf_dialog_fixture.h"
#include "dialogs/modal_script.h"
#include "engine/dcf/builders/property_dcf_builder.h"
#include "engine/dcf/dcf.h"
#include "support/recording_notifier.h"
#include "support/window_picture.h"

namespace brantor {
namespace {

// The tree list as indented lines of column-0 and column-1 texts, then the value columns.
void AddOutline(const QStandardItemModel& model, const QModelIndex& parent, int depth,
                std::string& outline) {
  // Works depth first: a row's own line is written before its children's, and a row without
  // children ends the recursion because its rowCount is 0.
  for (int r = 0; r < model.rowCount(parent); ++r) {
    outline += std::string(static_cast<std::size_t>(depth) * 2, ' ');
    for (int c = 0; c < model.columnCount(parent); ++c) {
      // The bar stands before column 1 and a space before each later column, so a unit reads
      // "Acme|U1 £10,000 £10,000". An empty column 1 still leaves its bar, as in "Costs| -£3,000".
      if (c > 0) outline += c == 1 ? "|" : " ";
      outline += model.index(r, c, parent).data().toString().toStdString();
    }
    outline += "\n";
    // Child rows hang from the column 0 item of their parent, so the recursion must pass that
    // index and no other column's.
    AddOutline(model, model.index(r, 0, parent), depth + 1, outline);
  }
}

// The invalid index stands for the model's invisible root, so the top-level rows come out with no
// indent.
std::string Outline(const QStandardItemModel& model) {
  std::string outline;
  AddOutline(model, {}, 0, outline);
  return outline;
}

class GroupedDCF : public ::testing::Test {
 protected:
  // The form is made in the initialiser list, before the body builds the DCF. Each test therefore
  // calls Regroup or Choose before it reads the tree.
  GroupedDCF() : dcf(GetDCF(model.Property)), form(dcf, "GBP", converter) {
    VPropertyDCFBuilder builder(model.Property, model.Options, dcf);
    VSilentProgress progress;
    EXPECT_TRUE(dcf.Build(builder, progress));
  }

  // Sets all three grouping levels, outermost first, and presses the button that regroups. An
  // empty text means no grouping at that level.
  void Choose(const char* first, const char* second, const char* third) {
    const char* names[] = {"Column1", "Column2", "Column3"};
    const char* texts[] = {first, second, third};
    for (int i = 0; i < 3; ++i) form.findChild<QComboBox*>(names[i])->setCurrentText(texts[i]);
    form.findChild<QPushButton*>("btnRecalc")->click();
  }

  // Members are initialised in this order: dcf is obtained from model, and form takes dcf and
  // converter, so both must come before it. Destruction runs backwards, so the form goes first.
  testing::TwoUnitProperty model;
  testing::DCFSystem system;
  VSameCurrencyConverter converter;
  VDCF& dcf;
  TDCFGroupedDlgForm form;
};

// Two yearly columns: each year the units pay 10,000 and 20,000, Insurance costs 1,000 and
// Repairs 2,000, each cost shared half and half by the units' equal ERVs.
TEST_F(GroupedDCF, TheFirstGroupingPutsSectionsAtTheTopAndGroupsOnlyUnderCosts) {
  form.Regroup();
  // The pound sign is written as its two UTF-8 bytes. Each literal ends right after \xA3 because a
  // hex escape swallows every hex digit that follows: "\xA327" would be one escape. The sums add
  // up level by level: 2,000 of Maintenance and 1,000 Ungrouped make 3,000 of Costs, and 30,000 of
  // rent less 3,000 leaves 27,000 at the root.
  EXPECT_EQ(Outline(form.TreeModel()),
            "<ROOT>| \xC2\xA3"
            "27,000 \xC2\xA3"
            "27,000\n"
            "  Costs| -\xC2\xA3"
            "3,000 -\xC2\xA3"
            "3,000\n"
            "    Maintenance| -\xC2\xA3"
            "2,000 -\xC2\xA3"
            "2,000\n"
            "      Alpha| -\xC2\xA3"
            "2,000 -\xC2\xA3"
            "2,000\n"
            "        Repairs| -\xC2\xA3"
            "2,000 -\xC2\xA3"
            "2,000\n"
            "          Acme|U1 -\xC2\xA3"
            "1,000 -\xC2\xA3"
            "1,000\n"
            "          Bolt|U2 -\xC2\xA3"
            "1,000 -\xC2\xA3"
            "1,000\n"
            "    Ungrouped| -\xC2\xA3"
            "1,000 -\xC2\xA3"
            "1,000\n"
            "      Alpha| -\xC2\xA3"
            "1,000 -\xC2\xA3"
            "1,000\n"
            "        Insurance| -\xC2\xA3"
            "1,000 -\xC2\xA3"
            "1,000\n"
            "          Acme|U1 -\xC2\xA3"
            "500 -\xC2\xA3"
            "500\n"
            "          Bolt|U2 -\xC2\xA3"
            "500 -\xC2\xA3"
            "500\n"
            "  Gross Rent| \xC2\xA3"
            "30,000 \xC2\xA3"
            "30,000\n"
            "    Alpha| \xC2\xA3"
            "30,000 \xC2\xA3"
            "30,000\n"
            "      Acme|U1 \xC2\xA3"
            "10,000 \xC2\xA3"
            "10,000\n"
            "      Bolt|U2 \xC2\xA3"
            "20,000 \xC2\xA3"
            "20,000\n");
}

TEST_F(GroupedDCF, GroupBeforeSectionShowsTheEnginesErrorAndKeepsTheTree) {
  form.Regroup();
  // The tree is filled first, so that an equal outline afterwards shows the refused grouping
  // removed and added nothing.
  const std::string before = Outline(form.TreeModel());
  testing::RecordingNotifier notifier;
  Choose("Group", "Section", "");
  EXPECT_EQ(notifier.errors,
            std::vector<std::string>{"Group column must be preceded by Section column."});
  EXPECT_EQ(Outline(form.TreeModel()), before);
}

TEST_F(GroupedDCF, NoColumnsLeaveTheRootAlone) {
  // With no level chosen there is nothing to hang under the root: one top-level row remains,
  // without children.
  Choose("", "", "");
  ASSERT_EQ(form.TreeModel().rowCount(), 1);
  EXPECT_EQ(form.TreeModel().index(0, 0).data().toString(), "<ROOT>");
  EXPECT_FALSE(form.TreeModel().hasChildren(form.TreeModel().index(0, 0)));
}

TEST_F(GroupedDCF, ANameThatIsNoGroupIsIgnored) {
  // The sections are expected directly under the root. Had the unknown name formed a level, they
  // would sit one step deeper.
  Choose("Tenant", "Section", "");
  const QStandardItemModel& tree = form.TreeModel();
  const QModelIndex root = tree.index(0, 0);
  ASSERT_EQ(tree.rowCount(root), 2);
  EXPECT_EQ(tree.index(0, 0, root).data().toString(), "Costs");
  EXPECT_EQ(tree.index(1, 0, root).data().toString(), "Gross Rent");
}

TEST_F(GroupedDCF, NegativeSumsAreRedAndLinesAlternateOverTheWholeTree) {
  Choose("Section", "", "");
  const QStandardItemModel& tree = form.TreeModel();
  const QModelIndex root = tree.index(0, 0);
  const QModelIndex costs = tree.index(0, 0, root);
  ASSERT_EQ(costs.data().toString(), "Costs");
  const QColor red(Qt::red);
  // Column 2 is the first value column. Costs sums to -3,000 there and is red; the root below sums
  // to 27,000 and is not.
  EXPECT_EQ(tree.index(0, 2, root).data(Qt::ForegroundRole).value<QBrush>().color(), red);
  EXPECT_NE(tree.index(0, 2).data(Qt::ForegroundRole).value<QBrush>().color(), red);
  // Root, Costs, its two items and their four units: Gross Rent is line 8, banded like the root.
  const QModelIndex grossRent = tree.index(1, 0, root);
  // An index without a background yields a default QBrush, whose style is NoBrush, so it counts as
  // not banded.
  const auto band = [](const QModelIndex& index) {
    return index.data(Qt::BackgroundRole).value<QBrush>().style() != Qt::NoBrush;
  };
  EXPECT_TRUE(band(tree.index(0, 0)));
  EXPECT_FALSE(band(costs));
  EXPECT_TRUE(band(grossRent));
}

TEST_F(GroupedDCF, TheDataSourceListsEachItemWithItsFieldsAndSubRows) {
  form.Regroup();
  const QStandardItemModel& source = form.SourceModel();
  EXPECT_EQ(source.headerData(0, Qt::Horizontal).toString(), "Section");
  EXPECT_EQ(source.headerData(2, Qt::Horizontal).toString(), "Group");
  std::vector<std::string> items;
  for (int r = 0; r < source.rowCount(); ++r) {
    std::string line;
    for (int c = 0; c < 5; ++c) line += source.index(r, c).data().toString().toStdString() + "|";
    // Each entry is the five fields followed by the number of sub-rows. A cost has no text in the
    // fifth field and two sub-rows, one for each unit sharing it, which gives "Insurance||2"; a
    // rent item already belongs to one unit and has none.
    items.push_back(line + std::to_string(source.rowCount(source.index(r, 0))));
  }
  EXPECT_EQ(items,
            (std::vector<std::string>{
                "Gross Rent|Alpha|Ungrouped|Acme|U1|0", "Gross Rent|Alpha|Ungrouped|Bolt|U2|0",
                "Costs|Alpha|Ungrouped|Insurance||2", "Costs|Alpha|Maintenance|Repairs||2"}));
}

TEST_F(GroupedDCF, PictureOfTheDialog) {
  form.Regroup();
  form.setWindowTitle("Grouped Discounted Cashflow - Property");
  form.resize(1000, 560);
  form.show();
  // Lets the pending show, layout and paint events run before the window is saved as a picture.
  QApplication::processEvents();
  EXPECT_TRUE(testing::SaveWindowPicture(form, "dcf_grouped_dialog.png"));
}

TEST(GroupedDCFRun, OpensOnThePropertysBuiltDCFAndAnswersTrueOnClose) {
  testing::TwoUnitProperty model;
  testing::DCFSystem system;
  // The script must exist before the window is opened: ExecuteProperty returns only after the
  // window closes, and the script is what presses btnClose.
  testing::ModalScript script({testing::Press("btnClose")});
  VSilentProgress progress;
  EXPECT_TRUE(TDCFGroupedDlgForm::ExecuteProperty(model.Property, model.Options, progress));
  EXPECT_EQ(script.captions, std::vector<QString>{"Grouped Discounted Cashflow - Property"});
  // A DCF that ends on the day it starts has no period to show. The call answers false and the
  // caption count stays at 1, so no second window was opened.
  model.Property.DCF->ExitDate = model.Property.DCF->StartDate;
  EXPECT_FALSE(TDCFGroupedDlgForm::ExecuteProperty(model.Property, model.Options, progress));
  EXPECT_EQ(script.captions.size(), 1u);
}

}  // namespace
}  // namespace brantor
