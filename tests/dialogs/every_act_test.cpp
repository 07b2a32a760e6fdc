// Every act of every dialog, found among the dialog's own widgets, reads what was typed first:
// text that is no figure stops it with a warning and stays as typed. Enter presses the button
// with the focus, so that Enter on Cancel cancels, but for a button beside a field, which leaves
// Enter to the dialog's default, as a field does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest/QTest>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/every_dialog.h"
#include "dialogs/modal_script.h"
#include "support/every_act.h"
#include "ui/editors/date_edit.h"
#include "ui/editors/money_edit.h"
#include "ui/editors/number_edit.h"
#include "ui/forms/push_button.h"
#include "ui/grid/grid_data_source.h"
#include "ui/grid/grid_view.h"

namespace brantor {
namespace {

// Brings the page that holds widget into sight, in every pages it stands in.
void ShowPageOf(QWidget& widget) {
  for (QWidget* at = &widget; at->parentWidget() != nullptr && !at->isWindow();
       at = at->parentWidget()) {
    auto* pages = qobject_cast<QStackedWidget*>(at->parentWidget());
    if (pages == nullptr) continue;
    // A tab bar's pages turn as its tab is chosen.
    if (auto* tabs = qobject_cast<QTabWidget*>(pages->parentWidget()))
      tabs->setCurrentWidget(at);
    else
      pages->setCurrentWidget(at);
  }
  QApplication::processEvents();
}

// The first figure or date field of the dialog, on whichever page: "abc" is neither.
QLineEdit* FigureField(QDialog& dialog) {
  for (QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
    const bool figure = qobject_cast<TNumberEdit*>(edit) != nullptr ||
                        qobject_cast<TMoneyEdit*>(edit) != nullptr ||
                        qobject_cast<TDateEdit*>(edit) != nullptr;
    if (!figure || !edit->isEnabled() || edit->isReadOnly()) continue;
    ShowPageOf(*edit);
    if (edit->isVisible()) return edit;
  }
  return nullptr;
}

// The first cell of a grid of the dialog that takes a figure, on whichever page.
QModelIndex FigureCell(QDialog& dialog, TGridView*& grid) {
  for (TGridView* view : dialog.findChildren<TGridView*>()) {
    const TGridDataSource* source = view->Source();
    if (source == nullptr || !view->isEnabled() || view->model()->rowCount() == 0) continue;
    for (int column = 0; column < source->ColumnCount(); ++column) {
      const TColumnKind kind = source->Column(column).Kind;
      const bool figure = kind == TColumnKind::Money || kind == TColumnKind::Float ||
                          kind == TColumnKind::Percent || kind == TColumnKind::Integer;
      const QModelIndex cell = view->model()->index(0, column);
      if (!figure || view->isColumnHidden(column) || !(cell.flags() & Qt::ItemIsEditable)) continue;
      ShowPageOf(*view);
      if (!view->isVisible()) continue;
      grid = view;
      return cell;
    }
  }
  return {};
}

QPushButton* DefaultButton(QDialog& dialog) {
  for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
    if (button->isDefault()) return button;
  }
  return nullptr;
}

// Buttons beside a field, by the mark they are made with, not by how they take Enter: Enter on
// them is the dialog's, as in the field.
std::vector<QAbstractButton*> SideButtons(QDialog& dialog) {
  std::vector<QAbstractButton*> side;
  for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
    if (!button->isHidden() && button->isEnabled() && button->window() == &dialog &&
        IsBesideField(*button))
      side.push_back(button);
  }
  return side;
}

class EveryAct : public testing::EveryDialog {
 protected:
  // What an act would have set going: a question, a message, a file chosen.
  std::string Said() const {
    return std::to_string(boxes.questions.size()) + " questions, " +
           std::to_string(boxes.errors.size()) + " errors, " +
           std::to_string(boxes.informations.size()) + " messages";
  }
};

TEST_F(EveryAct, TextThatIsNoFigureStopsEveryActOfEveryDialog) {
  const auto state = [this] { return Said(); };
  int tried = 0;
  for (const testing::DialogCase& c : Cases()) {
    SCOPED_TRACE(c.dialog);
    std::unique_ptr<QDialog> dialog = c.make();
    dialog->show();
    QApplication::processEvents();
    const testing::ModalScript script;
    TGridView* grid = nullptr;
    if (QLineEdit* field = FigureField(*dialog)) {
      testing::ExpectEveryActRefusesTheText(c.dialog, *dialog, testing::InField(*field),
                                            boxes.warnings, state);
    } else if (const QModelIndex cell = FigureCell(*dialog, grid); cell.isValid()) {
      testing::ExpectEveryActRefusesTheText(c.dialog, *dialog, testing::InCell(*grid, cell),
                                            boxes.warnings, state);
    } else {
      dialog->reject();
      continue;
    }
    ++tried;
    EXPECT_EQ(dialog->result(), 0);
    for (const std::string& warning : boxes.warnings)
      EXPECT_TRUE(warning.starts_with("'abc' is not")) << warning;
    boxes.warnings.clear();
    dialog->reject();
  }
  // The dialogs found a figure to type in, so that a search gone blind fails: all but those whose
  // only fields are texts, lists or ticks, or off until ticked.
  EXPECT_GT(tried, 15) << tried;
}

// The dialog's Cancel: the button of its button row that rejects it.
QPushButton* CancelButton(QDialog& dialog) {
  for (QDialogButtonBox* row : dialog.findChildren<QDialogButtonBox*>()) {
    for (QAbstractButton* button : row->buttons()) {
      auto* push = qobject_cast<QPushButton*>(button);
      if (push != nullptr && push->isVisible() &&
          row->buttonRole(button) == QDialogButtonBox::RejectRole &&
          push->text().remove('&') == "Cancel")
        return push;
    }
  }
  return nullptr;
}

// Tab to Cancel, Enter: the dialog is cancelled, even with text typed that is no figure, and
// nothing is said.
TEST_F(EveryAct, EnterOnAFocusedCancelCancels) {
  std::vector<std::string> tried;
  std::vector<std::string> without;
  for (const testing::DialogCase& c : Cases()) {
    SCOPED_TRACE(c.dialog);
    std::unique_ptr<QDialog> dialog = c.make();
    dialog->show();
    QApplication::processEvents();
    QPushButton* cancel = CancelButton(*dialog);
    if (cancel == nullptr) {
      without.push_back(c.dialog);
      dialog->reject();
      continue;
    }
    tried.push_back(c.dialog);
    if (QLineEdit* field = FigureField(*dialog)) {
      field->setFocus(Qt::MouseFocusReason);
      field->selectAll();
      QTest::keyClicks(field, "abc");
    }
    QSignalSpy accepted(dialog.get(), &QDialog::accepted);
    cancel->setFocus(Qt::TabFocusReason);
    QTest::keyClick(cancel, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(accepted.count(), 0);
    EXPECT_EQ(boxes.warnings, std::vector<std::string>{});
    boxes.warnings.clear();
  }
  std::string skipped;
  for (const std::string& name : without) skipped += " " + name + ",";
  std::printf("[ tried    ] Enter on Cancel in %zu dialogs; without a Cancel:%s\n", tried.size(),
              skipped.c_str());
  EXPECT_GT(tried.size(), 0U);
}

// With the focus in a field, or on a button beside one (Clear, "..."), Enter presses the
// dialog's default and not the button.
TEST_F(EveryAct, EnterInAFieldOrBesideOnePressesTheDefault) {
  for (const testing::DialogCase& c : Cases()) {
    std::unique_ptr<QDialog> probe = c.make();
    probe->show();
    QApplication::processEvents();
    std::vector<std::string> places;
    if (FigureField(*probe) != nullptr) places.push_back("");
    for (QAbstractButton* side : SideButtons(*probe))
      places.push_back(testing::NameOf(*side, side->text()));
    probe->reject();
    for (const std::string& place : places) {
      SCOPED_TRACE(std::string(c.dialog) + (place.empty() ? ", in a field" : ", on " + place));
      std::unique_ptr<QDialog> dialog = c.make();
      dialog->show();
      QApplication::processEvents();
      QPushButton* pressed = DefaultButton(*dialog);
      if (pressed == nullptr) {
        dialog->reject();
        continue;
      }
      // A window whose default is out of sight or disabled is not confirmed by Enter.
      const int presses = pressed->isVisible() && pressed->isEnabled() ? 1 : 0;
      QAbstractButton* side = nullptr;
      for (QAbstractButton* button : SideButtons(*dialog)) {
        if (testing::NameOf(*button, button->text()) == place) side = button;
      }
      QWidget* focus = place.empty() ? static_cast<QWidget*>(FigureField(*dialog)) : side;
      ASSERT_NE(focus, nullptr);
      ShowPageOf(*focus);
      QSignalSpy defaultPressed(pressed, &QAbstractButton::clicked);
      int sidePressed = 0;
      if (side != nullptr)
        QObject::connect(side, &QAbstractButton::clicked, [&sidePressed] { ++sidePressed; });
      focus->setFocus(Qt::TabFocusReason);
      QTest::keyClick(focus, Qt::Key_Return);
      QApplication::processEvents();
      EXPECT_EQ(defaultPressed.count(), presses);
      EXPECT_EQ(sidePressed, 0);
      if (dialog->isVisible()) dialog->reject();
      boxes.warnings.clear();
    }
  }
}

}  // namespace
}  // namespace brantor
