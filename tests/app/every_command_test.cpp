// The main window's commands read what was typed into a view's cell first: text that is no figure
// stops a press on anything of the window, every key, shortcut and menu command with a warning,
// and stays as typed; opening a menu to read it, Help and About are free.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QtTest/QTest>
#include <filesystem>
#include <string>

#include "app/brantor_controller.h"
#include "app/generated_model_window.h"
#include "support/every_act.h"
#include "support/model_document_text.h"
#include "ui/grid/grid_delegate.h"
#include "ui/grid/grid_view.h"
#include "views/grid_view_form.h"

namespace brantor {
namespace {

using testing::ModelRebuild;

struct QuickEditView {
  const char* name;
  void (TBrantorController::*show)();
};

class EveryCommand : public ModelRebuild, public ::testing::WithParamInterface<QuickEditView> {
 protected:
  // The first cell of the view's first row that takes a figure.
  static QModelIndex FigureCell(TGridView& grid) {
    const TGridDataSource& source = *grid.Source();
    for (int column = 0; column < source.ColumnCount(); ++column) {
      const TColumnKind kind = source.Column(column).Kind;
      const bool figure = kind == TColumnKind::Money || kind == TColumnKind::Float ||
                          kind == TColumnKind::Percent || kind == TColumnKind::Integer;
      const QModelIndex cell = grid.model()->index(0, column);
      if (figure && !grid.isColumnHidden(column) && (cell.flags() & Qt::ItemIsEditable))
        return cell;
    }
    return {};
  }
  // The view in Quick Edit, "abc" typed into the first cell of its first row that takes a
  // figure.
  testing::TypedText TypeInQuickEdit() {
    (controller().*GetParam().show)();
    auto* view = dynamic_cast<TGridViewForm*>(controller().CurrentView());
    EXPECT_NE(view, nullptr);
    view->SetQuickEdit(true);
    TGridView& grid = view->Grid();
    cell_ = FigureCell(grid);
    EXPECT_TRUE(cell_.isValid());
    testing::TypedText text = testing::InCell(grid, cell_);
    QApplication::setActiveWindow(form.get());
    text.Type();
    QApplication::processEvents();
    return text;
  }
  // What a command would have done: a question, a file chosen or written, the model changed.
  std::string State() const {
    return std::to_string(shell.questions.size()) + " questions, " +
           std::to_string(shell.dialogs.size()) + " file dialogs, " +
           std::to_string(shell.errors.size()) + " errors, " +
           std::to_string(std::distance(std::filesystem::directory_iterator(folder.Path()),
                                        std::filesystem::directory_iterator())) +
           " files, " + (modelData.Modified ? "changed" : "unchanged");
  }

  QPersistentModelIndex cell_;
};

TEST_P(EveryCommand, TextThatIsNoFigureInACellStopsEveryCommandOfTheWindow) {
  const testing::TypedText text = TypeInQuickEdit();
  const QVariant value = cell_.data(Qt::EditRole);
  const std::string model = testing::ModelDocumentText(data);
  testing::ExpectEveryActRefusesTheText(std::string(GetParam().name) + " view", *form, text,
                                        shell.warnings, [this] { return State(); });
  EXPECT_EQ(cell_.data(Qt::EditRole), value);
  EXPECT_EQ(testing::ModelDocumentText(data), model);
  for (const std::string& warning : shell.warnings)
    EXPECT_TRUE(warning.starts_with("'abc' is not")) << warning;
}

// A menu opened by a click on its title or by its letter is shown to be read and closed again
// without a word; F1 opens Help and About shows, whatever the cell holds.
TEST_P(EveryCommand, MenusHelpAndAboutAreFreeWithTextThatIsNoFigure) {
  const testing::TypedText text = TypeInQuickEdit();
  QMenuBar& bar = *form->menuBar();
  int opened = 0;
  for (QAction* title : bar.actions()) {
    if (!title->isVisible() || title->menu() == nullptr) continue;
    const std::string name = title->text().remove('&').toStdString();
    const QKeySequence letter = QKeySequence::mnemonic(title->text());
    for (const bool byLetter : {false, true}) {
      QApplication::setActiveWindow(form.get());
      text.Field()->setFocus();
      if (byLetter)
        QTest::keySequence(form.get(), letter);
      else
        QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(title).center());
      QApplication::processEvents();
      EXPECT_EQ(QApplication::activePopupWidget(), title->menu())
          << name << (byLetter ? " by its letter" : " clicked");
      opened += QApplication::activePopupWidget() == title->menu() ? 1 : 0;
      QTest::keyClick(title->menu(), Qt::Key_Escape);
      while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
      QApplication::processEvents();
      EXPECT_EQ(shell.warnings, std::vector<std::string>{}) << name;
      EXPECT_EQ(text.Typed(), "abc") << name;
    }
  }
  EXPECT_GT(opened, 0);
  // Help: the page named in the settings, which the tests leave out.
  QTest::keyClick(text.Field(), Qt::Key_F1);
  QApplication::processEvents();
  ASSERT_EQ(shell.errors.size(), 1U);
  EXPECT_TRUE(shell.errors[0].starts_with("The help page")) << shell.errors[0];
  testing::ShownWindows shown;
  const testing::PopupCloser closer;
  QAction* about = form->findChild<QAction*>("HelpAbout");
  QMenu* help = nullptr;
  for (QAction* title : bar.actions()) {
    if (title->menu() != nullptr && title->menu()->actions().contains(about)) help = title->menu();
  }
  ASSERT_NE(help, nullptr);
  help->popup(QPoint(0, 0));
  QTest::mouseClick(help, Qt::LeftButton, {}, help->actionGeometry(about).center());
  QApplication::processEvents();
  EXPECT_EQ(shown.captions, std::vector<std::string>{"About ORVANE BRANTOR"});
  EXPECT_EQ(shell.warnings, std::vector<std::string>{});
  EXPECT_EQ(text.Typed(), "abc");
}

INSTANTIATE_TEST_SUITE_P(
    Views, EveryCommand,
    ::testing::Values(QuickEditView{"Units", &TBrantorController::ShowUnits},
                      QuickEditView{"Costs", &TBrantorController::ShowCosts},
                      QuickEditView{"CapRates", &TBrantorController::ShowCapRates},
                      QuickEditView{"Growth", &TBrantorController::ShowGrowth}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brantor
