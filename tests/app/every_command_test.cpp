// The main window's commands read what was typed into a view's cell first: text that is no figure
// stops every command, tool button and list of the window with a warning, and stays as typed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QtTest/QTest>
#include <filesystem>
#include <string>

#include "app/brantor_controller.h"
#include "app/generated_model_window.h"
#include "support/every_act.h"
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
  // What a command would have done: a question, a file chosen or written, the model changed.
  std::string State() const {
    return std::to_string(shell.questions.size()) + " questions, " +
           std::to_string(shell.dialogs.size()) + " file dialogs, " +
           std::to_string(shell.errors.size()) + " errors, " +
           std::to_string(std::distance(std::filesystem::directory_iterator(folder.Path()),
                                        std::filesystem::directory_iterator())) +
           " files, " + (modelData.Modified ? "changed" : "unchanged");
  }
};

TEST_P(EveryCommand, TextThatIsNoFigureInACellStopsEveryCommandOfTheWindow) {
  (controller().*GetParam().show)();
  auto* view = dynamic_cast<TGridViewForm*>(controller().CurrentView());
  ASSERT_NE(view, nullptr);
  view->SetQuickEdit(true);
  TGridView& grid = view->Grid();
  const QModelIndex cell = FigureCell(grid);
  ASSERT_TRUE(cell.isValid());
  const QVariant value = cell.data(Qt::EditRole);
  testing::ExpectEveryActRefusesTheText(*form, testing::TypedInCell(grid, cell),
                                        testing::TypeInCell(grid, cell),
      shell.warnings, [this] { return State(); });
  EXPECT_EQ(cell.data(Qt::EditRole), value);
  for (const std::string& warning : shell.warnings)
    EXPECT_TRUE(warning.starts_with("'abc' is not")) << warning;
}

INSTANTIATE_TEST_SUITE_P(Views, EveryCommand,
                         ::testing::Values(QuickEditView{"Units", &TBrantorController::ShowUnits},
                                           QuickEditView{"Costs", &TBrantorController::ShowCosts},
                                           QuickEditView{"CapRates",
                                                         &TBrantorController::ShowCapRates},
                                           QuickEditView{"Growth",
                                                         &TBrantorController::ShowGrowth}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brantor
