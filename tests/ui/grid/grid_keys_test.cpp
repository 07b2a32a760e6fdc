// A grid edited in place takes the keys as a sheet does: keys move between cells without opening
// an editor, typing edits, and an editor shows a figure as its cell does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QVBoxLayout>
#include <vector>

#include "support/sheet_keys.h"
#include "ui/grid/toy_list.h"

namespace brantor {
namespace {

using testing::PressIn;
using testing::ToyItem;
using testing::ToySource;
using testing::TypeIn;

constexpr double kRate = 6.844724623;
const Money kAmount = Money::FromRaw(12'345'678);  // 1,234.5678

// Two items in a grid in quick edit, with its new-item row, in a dialog.
class GridKeys : public ::testing::Test {
 protected:
  GridKeys() {
    source.Other = &other;
    source.List = &list;
    for (const char* name : {"Cherry", "Apple"}) {
      auto* item = new ToyItem;
      item->Name = name;
      item->Rate = kRate;
      item->Amount = kAmount;
      list.Add(item);
    }
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(&view);
    view.SetSource(&source);
    view.SetQuickEdit(true, true, "Click here to add a new item");
    dialog.resize(700, 240);
    dialog.show();
    QApplication::processEvents();
  }
  void StartAt(int row, int column) {
    view.setFocus();
    view.setCurrentIndex(source.index(row, column));
  }
  QLineEdit* Line() const { return qobject_cast<QLineEdit*>(view.Delegate().OpenEditor()); }
  ToyItem& Item(int record) { return *list.GetItem(record); }

  VObjectListOf<ToyItem> list{nullptr, true};
  VObject defaultPartner;
  VObject other;
  ToySource source{defaultPartner};
  QDialog dialog;
  // Gone before the dialog, which therefore never deletes it.
  TGridView view;
};

TEST_F(GridKeys, KeysMoveTypingEditsAndEscapeInAnEditorKeepsTheDialog) {
  testing::ExpectSheetKeys(dialog, view, source.index(0, testing::kName), true);
}

// Opened by typing, an editor is left by every arrow, as a sheet's entry is, what was typed kept;
// opened by F2, with the caret at the end of the text, Left and Right move its caret and leave it
// only at the ends of its text, while Up and Down leave it at once. A list closed leaves its cell
// by Down too.
TEST_F(GridKeys, TheArrowsLeaveAnEditorAsInASheet) {
  struct Key {
    int key;
    QString text{};
  };
  const struct {
    const char* name;
    int column;  // where the keys start, on the first row
    std::vector<Key> keys;
    int row;  // where they end
    int reached;
    bool editing;
    double rate;
  } cases[] = {
      {"typed, Right", testing::kRate, {{Qt::Key_7, "7"}, {Qt::Key_Right}}, 0, testing::kStart,
       false, 7},
      {"typed, Left", testing::kRate, {{Qt::Key_7, "7"}, {Qt::Key_Left}}, 0, testing::kAmount,
       false, 7},
      {"typed, Down", testing::kRate, {{Qt::Key_7, "7"}, {Qt::Key_Down}}, 1, testing::kRate, false,
       7},
      {"typed, Tab", testing::kRate, {{Qt::Key_7, "7"}, {Qt::Key_Tab}}, 0, testing::kStart, false,
       7},
      {"F2, Right", testing::kRate, {{Qt::Key_F2}, {Qt::Key_Right}}, 0, testing::kStart, false,
       kRate},
      {"F2, Left", testing::kRate, {{Qt::Key_F2}, {Qt::Key_Left}}, 0, testing::kRate, true,
       kRate},
      {"F2, Home, Left", testing::kRate, {{Qt::Key_F2}, {Qt::Key_Home}, {Qt::Key_Left}}, 0,
       testing::kAmount, false, kRate},
      {"F2, 1, Down", testing::kRate, {{Qt::Key_F2}, {Qt::Key_1, "1"}, {Qt::Key_Down}}, 1,
       testing::kRate, false, 6.8451},
      {"F2, End, 1, Left", testing::kRate,
       {{Qt::Key_F2}, {Qt::Key_End}, {Qt::Key_1, "1"}, {Qt::Key_Left}}, 0, testing::kRate, true,
       kRate},
      {"F2, End, Right", testing::kRate, {{Qt::Key_F2}, {Qt::Key_End}, {Qt::Key_Right}}, 0,
       testing::kStart, false, kRate},
      {"F2, Down", testing::kRate, {{Qt::Key_F2}, {Qt::Key_Down}}, 1, testing::kRate, false, kRate},
      {"F2, End, 1, Down", testing::kRate,
       {{Qt::Key_F2}, {Qt::Key_End}, {Qt::Key_1, "1"}, {Qt::Key_Down}}, 1, testing::kRate, false,
       6.8451},
      {"F2 on a list, Down", testing::kPartner, {{Qt::Key_F2}, {Qt::Key_Down}}, 1,
       testing::kPartner, false, kRate},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Item(0).Rate = kRate;
    StartAt(0, c.column);
    for (const Key& key : c.keys) PressIn(dialog, key.key, Qt::NoModifier, key.text);
    EXPECT_EQ(view.currentIndex(), source.index(c.row, c.reached));
    EXPECT_EQ(view.Delegate().OpenEditor() != nullptr, c.editing);
    EXPECT_TRUE(dialog.isVisible());
    if (view.Delegate().OpenEditor() != nullptr) PressIn(dialog, Qt::Key_Escape);
    EXPECT_DOUBLE_EQ(Item(0).Rate, c.rate);
    EXPECT_EQ(Item(0).Partner, nullptr);
  }
}

// An editor shows a figure as its cell does, to its decimals, without grouping or symbols, the
// caret at its end to amend it; left as it opened, it keeps the figure stored, unrounded.
TEST_F(GridKeys, AnEditorShowsTheFigureAsItsCellDoesAndKeepsItWhenPassedOver) {
  const struct {
    int column;
    const char* shown;
    const char* edited;
  } cells[] = {{testing::kRate, "6.845%", "6.845"}, {testing::kAmount, "1,235", "1235"}};
  for (const auto& cell : cells) {
    EXPECT_EQ(source.index(0, cell.column).data().toString(), cell.shown);
    for (const int pass : {Qt::Key_Tab, Qt::Key_Down, Qt::Key_Return}) {
      StartAt(0, cell.column);
      PressIn(dialog, Qt::Key_F2);
      QLineEdit* editor = Line();
      ASSERT_NE(editor, nullptr) << cell.edited;
      EXPECT_EQ(editor->text(), cell.edited);
      EXPECT_FALSE(editor->hasSelectedText());
      EXPECT_EQ(editor->cursorPosition(), editor->text().size());
      PressIn(dialog, pass);
      EXPECT_EQ(view.Delegate().OpenEditor(), nullptr) << cell.edited;
      EXPECT_EQ(Item(0).Rate, kRate) << cell.edited;
      EXPECT_EQ(Item(0).Amount, kAmount) << cell.edited;
    }
  }
}

// The new-item row reached by the keys is highlighted under its whole prompt, with no editor;
// typing there starts a new item in its first column, whichever column the keys came down.
TEST_F(GridKeys, TypingInTheNewItemRowStartsANewItemInItsFirstColumn) {
  StartAt(1, testing::kRate);
  PressIn(dialog, Qt::Key_Down);
  EXPECT_EQ(view.currentIndex().row(), 2);
  EXPECT_EQ(view.Delegate().OpenEditor(), nullptr);
  EXPECT_TRUE(view.selectionModel()->rowIntersectsSelection(2));
  EXPECT_FALSE(view.NewItemPromptRect().isEmpty());
  TypeIn(dialog, "Plum");
  ASSERT_NE(Line(), nullptr);
  EXPECT_EQ(view.currentIndex(), source.index(2, testing::kName));
  EXPECT_EQ(Line()->text(), "Plum");
  PressIn(dialog, Qt::Key_Return);
  ASSERT_EQ(list.GetCount(), 3);
  EXPECT_EQ(Item(2).Name, "Plum");
  EXPECT_DOUBLE_EQ(Item(2).Rate, 6.5);
}

// Alt+Down and F4 open a list cell with its list shown, and a date cell; on a text cell they
// open nothing.
TEST_F(GridKeys, AltDownAndF4OpenAListOrADateCell) {
  for (const auto& [key, modifiers] :
       {std::pair{Qt::Key_Down, Qt::AltModifier}, std::pair{Qt::Key_F4, Qt::NoModifier}}) {
    StartAt(0, testing::kPartner);
    PressIn(dialog, key, modifiers);
    auto* combo = qobject_cast<QComboBox*>(view.Delegate().OpenEditor());
    ASSERT_NE(combo, nullptr) << key;
    EXPECT_TRUE(combo->view()->isVisible()) << key;
    combo->hidePopup();
    PressIn(dialog, Qt::Key_Escape);
    StartAt(0, testing::kStart);
    PressIn(dialog, key, modifiers);
    EXPECT_NE(Line(), nullptr) << key;
    PressIn(dialog, Qt::Key_Escape);
    StartAt(0, testing::kName);
    PressIn(dialog, Qt::Key_F4);
    EXPECT_EQ(view.Delegate().OpenEditor(), nullptr) << key;
    EXPECT_TRUE(dialog.isVisible());
  }
}

}  // namespace
}  // namespace brantor
