// Choosing, adding, editing and deleting a table's named layouts, and arranging a layout's
// columns.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <memory>
#include <string>
#include <vector>

#include "core/model/container/model.h"
#include "dialogs/modal_script.h"
#include "dialogs/tables/table_edit_dialog.h"
#include "dialogs/tables/table_layout_dialog.h"
#include "dialogs/tables/table_layout_rules.h"
#include "sheets/tables/excel_table.h"
#include "sheets/tables/excel_table_data.h"
#include "support/recording_controller.h"
#include "support/scripted_message_boxes.h"
#include "support/temp_folder.h"
#include "support/window_picture.h"
#include "ui/system/brantor_system.h"

namespace brantor {
namespace {

using testing::Click;
using testing::ModalScript;
using Keys = std::vector<std::string>;

// No records: the dialogs read only the columns.
class NoRows : public ExcelTableData {
 public:
  void PrepareCurrent() override {}
  void First() override {}
  void Next() override {}
  // At the end from the start, so a loop over the records finishes without reading a value.
  bool Eof() const override { return true; }
  std::string GetValue(std::string_view) const override { return {}; }
  int GetCount() const override { return 0; }
  void Prepare() override {}
};

// Gives the keys in the layout's own order, so comparing two results checks the order of columns
// as well as their presence.
Keys KeysOf(const ExcelTableLayout& layout) {
  Keys keys;
  for (const ExcelColumn* column : layout.Columns()) keys.push_back(column->Key);
  return keys;
}

// The list must exist under that object name, as the pointer is used without a check.
QStringList Entries(QWidget& dialog, const char* listName) {
  QStringList texts;
  const auto* list = dialog.findChild<QListWidget*>(listName);
  for (int row = 0; row < list->count(); ++row) texts << list->item(row)->text();
  return texts;
}

// Qt can have a current item that is not selected, so both are required. An empty string means
// that no entry is selected.
QString SelectedEntry(QWidget& dialog, const char* listName) {
  const auto* list = dialog.findChild<QListWidget*>(listName);
  return list->currentItem() != nullptr && list->currentItem()->isSelected()
             ? list->currentItem()->text()
             : QString();
}

// Stands in for a mouse click on an entry. A failed assertion leaves this helper but not the
// calling test, which goes on with the old selection.
void SelectEntry(QWidget& dialog, const char* listName, const QString& text) {
  auto* list = dialog.findChild<QListWidget*>(listName);
  QListWidgetItem* item = list->findItems(text, Qt::MatchExactly).value(0);
  ASSERT_NE(item, nullptr) << text.toStdString();
  list->setCurrentItem(item);
  // Setting the current item from code does not emit itemClicked, so the signal is sent by hand
  // for whatever listens to it.
  emit list->itemClicked(item);
}

// Answers the name box with name.
ModalScript::Step Name(const QString& name) {
  // The name is captured by value because the step runs long after Name() has returned.
  return [name](QDialog& input) {
    input.findChild<QLineEdit*>()->setText(name);
    input.accept();
  };
}

// A table of five columns whose file holds the layouts "Alpha" (Rent, Ref) and "Default" (Ref,
// Name, Rent).
class TableDialogs : public ::testing::Test {
 protected:
  // Writes both layouts through the table's own SaveLayout, so the tests begin with a file in the
  // format the table reads. The columns must be defined first, since FindColumn looks them up by
  // key.
  TableDialogs() {
    for (const char* key : {"Ref", "Name", "Rent", "Area", "ERV"}) table.DefineColumn(key, key, "");
    table.FileName = folder.PathOf("UnitAnalysis.ini");
    for (const auto& [name, keys] : {std::pair{"Alpha", Keys{"Rent", "Ref"}},
                                     std::pair{"Default", Keys{"Ref", "Name", "Rent"}}}) {
      ExcelTableLayout layout;
      for (const std::string& key : keys) layout.Add(*table.FindColumn(key));
      table.SaveLayout(name, layout);
    }
  }

  // The first step plays the "Table" dialog; each modal dialog it opens takes the next step.
  bool Choose(std::vector<ModalScript::Step> steps) {
    ModalScript script(std::move(steps));
    const bool chosen = ChooseLayout(table);
    unscripted = script.unscripted;
    return chosen;
  }

  // The members are in order of need: the system is built from model and boxes, and the table from
  // data. Moving one above what it depends on would use an object that is not yet constructed.
  VModel model;
  testing::ScriptedMessageBoxes boxes;
  TBrantorSystem system{std::make_unique<testing::RecordingController>(model),
                        TSystemServices{.MessageBoxes = &boxes}};
  testing::TempFolder folder;
  NoRows data;
  ExcelTable table{data};
  int unscripted = 0;
};

TEST_F(TableDialogs, TheTableDialogOpensOnTheTablesLayoutAndOKTakesTheChoiceAndBanding) {
  QStringList names;
  QString selected;
  Keys opened;
  // The names, selection and columns are noted before anything is touched, so they describe how
  // the dialog opens. The choice of "Alpha" and the banding come after that.
  const bool chosen = Choose({[&](QDialog& dialog) {
    names = Entries(dialog, "ListBox1");
    selected = SelectedEntry(dialog, "ListBox1");
    opened = KeysOf(table.Layout);
    testing::SaveWindowPicture(dialog, "table_edit_dialog.png");
    SelectEntry(dialog, "ListBox1", "Alpha");
    dialog.findChild<QCheckBox*>("Banding")->setChecked(false);
    dialog.accept();
  }});
  EXPECT_TRUE(chosen);
  EXPECT_EQ(names, (QStringList{"Alpha", "Default"}));
  EXPECT_EQ(selected, "Default");
  // Read while the dialog was open: the table already held the columns of the selected "Default"
  // layout, though the test had loaded none.
  EXPECT_EQ(opened, (Keys{"Ref", "Name", "Rent"}));
  EXPECT_EQ(table.LayoutName, "Alpha");
  EXPECT_EQ(KeysOf(table.Layout), (Keys{"Rent", "Ref"}));
  EXPECT_FALSE(table.Banding);
  EXPECT_EQ(unscripted, 0);
}

TEST_F(TableDialogs, CancelLeavesTheTablesLayoutNameAndBandingAsTheyWere) {
  // Gives the table a known layout to return to, so the checks below can tell a restored state
  // from an empty one.
  table.LoadLayout("Default", table.Layout);
  EXPECT_FALSE(Choose({[&](QDialog& dialog) {
    SelectEntry(dialog, "ListBox1", "Alpha");
    dialog.findChild<QCheckBox*>("Banding")->setChecked(false);
    dialog.reject();
  }}));
  // Name, columns and banding are checked apart, because picking an entry and clearing the box
  // change different members of the table.
  EXPECT_EQ(table.LayoutName, "Default");
  EXPECT_EQ(KeysOf(table.Layout), (Keys{"Ref", "Name", "Rent"}));
  EXPECT_TRUE(table.Banding);
}

TEST_F(TableDialogs, TheDefaultLayoutCannotBeDeletedWhateverItsCaseAndAConfirmedDeleteIsWritten) {
  ExcelTableLayout layout;
  layout.Add(*table.FindColumn("ERV"));
  table.SaveLayout("DEFAULT", layout);  // the same section as "Default"
  table.SaveLayout("Beta", layout);
  // The first delete of "Alpha" is declined and the second confirmed. The attempt on "DEFAULT" is
  // refused before a question is put, so it uses up no answer.
  boxes.confirmAnswers = {false, true};
  QStringList after;
  QString selected;
  Keys loaded;
  Choose({[&](QDialog& dialog) {
    SelectEntry(dialog, "ListBox1", "DEFAULT");
    Click(dialog, "btnDelete");
    SelectEntry(dialog, "ListBox1", "Alpha");
    Click(dialog, "btnDelete");  // No
    Click(dialog, "btnDelete");  // Yes
    after = Entries(dialog, "ListBox1");
    selected = SelectedEntry(dialog, "ListBox1");
    loaded = KeysOf(table.Layout);
    dialog.reject();
  }});
  EXPECT_EQ(boxes.informations, (std::vector<std::string>{"Default layout cannot be deleted."}));
  EXPECT_EQ(boxes.questions, (std::vector<std::string>{"Delete layout?", "Delete layout?"}));
  // "DEFAULT" appears once, in its new spelling, because the file treats it and "Default" as one
  // section.
  EXPECT_EQ(after, (QStringList{"Beta", "DEFAULT"}));
  EXPECT_EQ(selected, "Beta");  // now at the deleted entry's place
  // The table's layout follows the selection to "Beta", which was saved with ERV as its sole
  // column.
  EXPECT_EQ(loaded, (Keys{"ERV"}));
  EXPECT_FALSE(table.LayoutExists("Alpha"));
  // Asks with the first spelling while the list shows "DEFAULT", so this also checks that the
  // lookup ignores case.
  EXPECT_TRUE(table.LayoutExists("Default"));
}

TEST_F(TableDialogs, AddRefusesAnEmptyOrKnownNameAndListsANewOneUntilItIsSaved) {
  QStringList listed;
  QString selected;
  // Starts with a dummy key, so the check for an empty layout fails if the step never reads the
  // table.
  Keys cleared{"not read"};
  Choose({[&](QDialog& dialog) {
            // Each click opens the name box and takes the next Name step: blanks, a known name in
            // another case, then "Beta" twice.
            for (int times = 0; times < 4; ++times) Click(dialog, "btnAdd");
            listed = Entries(dialog, "ListBox1");
            selected = SelectedEntry(dialog, "ListBox1");
            cleared = KeysOf(table.Layout);
            dialog.reject();
          },
          Name("  "), Name("alpha"), Name("Beta"), Name("Beta")});
  EXPECT_EQ(unscripted, 0);
  // The name of two blanks counts as empty. It is an error, while a name already in use gives an
  // information box.
  EXPECT_EQ(boxes.errors, (std::vector<std::string>{"No name specified."}));
  EXPECT_EQ(boxes.informations,
            (std::vector<std::string>{"Layout with that name already exists."}));
  // The file does not know "Beta" yet, so the second is listed too.
  EXPECT_EQ(listed, (QStringList{"Alpha", "Beta", "Beta", "Default"}));
  EXPECT_EQ(selected, "Beta");
  // A new layout starts without columns, so the ones loaded before are gone from the table.
  EXPECT_TRUE(cleared.empty());
  EXPECT_FALSE(table.LayoutExists("Beta"));
}

TEST_F(TableDialogs, EditSavesTheLayoutAtOnceOnOKAndNotOnCancel) {
  QStringList shown;
  // Edit is clicked twice, and the two clicks take the second and third steps in turn: the first
  // is cancelled after a removal, the second accepted after an addition. The outer dialog is then
  // rejected, which shows that the edit was saved without waiting for its OK.
  Choose({[&](QDialog& dialog) {
            SelectEntry(dialog, "ListBox1", "Alpha");
            Click(dialog, "btnEdit");
            Click(dialog, "btnEdit");
            dialog.reject();
          },
          [&](QDialog& layout) {
            Click(layout, "btnRemove");  // Rent
            layout.reject();
          },
          [&](QDialog& layout) {
            shown = Entries(layout, "DisplayColumns");
            Click(layout, "btnAdd");  // Area, first available
            layout.accept();
          }});
  EXPECT_EQ(unscripted, 0);
  // The cancelled removal did not reach the table.
  EXPECT_EQ(shown, (QStringList{"Rent", "Ref"}));
  // Loads into a separate layout, so the result comes from the saved file and not from what the
  // table holds in memory.
  ExcelTableLayout saved;
  ASSERT_TRUE(table.LoadLayout("Alpha", saved));
  EXPECT_EQ(KeysOf(saved), (Keys{"Rent", "Ref", "Area"}));
}

class TableLayoutDialog : public TableDialogs {
 protected:
  // Starts from Ref, Name and Rent, which leaves Area and ERV as the columns still to be chosen.
  TableLayoutDialog() { table.LoadLayout("Default", table.Layout); }
};

TEST_F(TableLayoutDialog, ColumnsMoveBetweenTheListsInTheirPlacesAndStaySelected) {
  // The dialog works directly on the layout it is given. Passing a copy lets the test follow each
  // click in layout while the table keeps its own.
  ExcelTableLayout layout = table.Layout;
  TTableLayoutDlgForm dialog(layout, table);
  EXPECT_EQ(Entries(dialog, "Columns"), (QStringList{"Area", "ERV"}));
  EXPECT_EQ(SelectedEntry(dialog, "Columns"), "Area");
  EXPECT_EQ(SelectedEntry(dialog, "DisplayColumns"), "Ref");

  Click(dialog, "btnMoveUp");  // the first: nothing
  EXPECT_EQ(KeysOf(layout), (Keys{"Ref", "Name", "Rent"}));
  SelectEntry(dialog, "DisplayColumns", "Name");
  Click(dialog, "btnRemove");
  // Removed columns go back to their sorted place among the available ones and are selected there.
  // In the other list the selection passes to Rent, which moved up into the gap.
  EXPECT_EQ(Entries(dialog, "Columns"), (QStringList{"Area", "ERV", "Name"}));
  EXPECT_EQ(SelectedEntry(dialog, "Columns"), "Name");
  EXPECT_EQ(SelectedEntry(dialog, "DisplayColumns"), "Rent");

  SelectEntry(dialog, "Columns", "ERV");
  Click(dialog, "btnAdd");
  // Add puts the column at the end of the display list, whatever was selected there.
  EXPECT_EQ(Entries(dialog, "DisplayColumns"), (QStringList{"Ref", "Rent", "ERV"}));
  EXPECT_EQ(SelectedEntry(dialog, "DisplayColumns"), "ERV");
  EXPECT_EQ(SelectedEntry(dialog, "Columns"), "Name");  // now where ERV was

  Click(dialog, "btnMoveUp");
  Click(dialog, "btnMoveUp");
  Click(dialog, "btnMoveUp");  // already first
  // ERV starts third, so two moves bring it to the front and the third has nothing left to do.
  EXPECT_EQ(KeysOf(layout), (Keys{"ERV", "Ref", "Rent"}));
  EXPECT_EQ(SelectedEntry(dialog, "DisplayColumns"), "ERV");
  SelectEntry(dialog, "DisplayColumns", "Rent");
  Click(dialog, "btnMoveDown");  // the last: nothing
  EXPECT_EQ(KeysOf(layout), (Keys{"ERV", "Ref", "Rent"}));
  dialog.show();
  testing::SaveWindowPicture(dialog, "table_layout_dialog.png");
  QStringList tabbed;
  QWidget* widget = dialog.findChild<QWidget*>("Columns");
  // Follows the focus chain from the left list and notes six stops. Widgets that take no focus are
  // skipped, as the chain holds those too.
  for (int step = 0; step < 6; ++step, widget = widget->nextInFocusChain()) {
    while (widget->focusPolicy() == Qt::NoFocus) widget = widget->nextInFocusChain();
    tabbed << widget->objectName();
  }
  EXPECT_EQ(tabbed, (QStringList{"Columns", "btnAdd", "btnRemove", "DisplayColumns", "btnMoveUp",
                                 "btnMoveDown"}));
}

TEST_F(TableLayoutDialog, OnlyOKGivesTheChangesToTheTable) {
  // Cancel has to run first. It leaves Ref, Name and Rent in place, so the OK pass starts from the
  // same columns and loses Ref, the selected first one.
  for (const bool ok : {false, true}) {
    ModalScript script({[ok](QDialog& dialog) {
      Click(dialog, "btnRemove");
      ok ? dialog.accept() : dialog.reject();
    }});
    EXPECT_EQ(EditLayout(table), ok);
    EXPECT_EQ(KeysOf(table.Layout), ok ? (Keys{"Name", "Rent"}) : (Keys{"Ref", "Name", "Rent"}))
        << ok;
  }
}

TEST_F(TableLayoutDialog, EmptyListsLeaveEveryButtonWithoutEffect) {
  ExcelTableLayout layout;
  TTableLayoutDlgForm dialog(layout, table);
  for (const char* button : {"btnRemove", "btnMoveUp", "btnMoveDown"}) Click(dialog, button);
  EXPECT_TRUE(KeysOf(layout).empty());
  // Six clicks for five columns, so the last one meets an empty list of available columns and must
  // change nothing.
  for (int times = 0; times < 6; ++times) Click(dialog, "btnAdd");
  // Add takes the first available column each time, so the layout ends up in the sorted order of
  // that list.
  EXPECT_EQ(KeysOf(layout), (Keys{"Area", "ERV", "Name", "Ref", "Rent"}));
  EXPECT_TRUE(Entries(dialog, "Columns").isEmpty());
}

TEST(TableLayoutRules, SortedPlacesIgnoreCaseAndASelectionFollowsARemoval) {
  const std::vector<std::string> sorted{"Alpha", "beta", "Default"};
  // An equal name is passed over: "beta" is at 1, so "BETA" belongs after it at 2. The result can
  // equal the size of the list, as for "zed".
  EXPECT_EQ(SortedPosition(sorted, "BETA"), 2);
  EXPECT_EQ(SortedPosition(sorted, "aardvark"), 0);
  EXPECT_EQ(SortedPosition(sorted, "zed"), 3);
  // The arguments are the removed place and the number of entries left. The selection stays at
  // that place if an entry moved into it, falls back to the last one (place 2 of 2 left gives 1),
  // and is -1 for an empty list.
  EXPECT_EQ(SelectionAfterRemoval(1, 2), 1);
  EXPECT_EQ(SelectionAfterRemoval(2, 2), 1);
  EXPECT_EQ(SelectionAfterRemoval(0, 0), -1);
  EXPECT_TRUE(IsDefaultLayout("dEFAULT"));
  // The whole name must match, so a longer name that begins the same way is an ordinary layout.
  EXPECT_FALSE(IsDefaultLayout("Defaults"));
}

}  // namespace
}  // namespace brantor
