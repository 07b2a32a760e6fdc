// A window destroyed while shown, with text typed in a field or a cell, runs none of its own code
// as it goes: what hiding it sets off never reaches its slots or the members it has freed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <vector>

#include "core/identity/object_list.h"
#include "ui/editors/number_edit.h"
#include "ui/forms/brantor_dialog.h"
#include "ui/grid/grid_delegate.h"
#include "ui/grid/grid_view.h"
#include "ui/grid/toy_list.h"

namespace brantor {
namespace {

using testing::ToyItem;
using testing::ToySource;

// A dialog whose slots count their calls in a tally outside it and touch a member it frees: a
// slot run once its destructor has begun reads freed memory.
class TTouchyDialog : public TBrantorDialog {
 public:
  explicit TTouchyDialog(int& calls)
      : calls_(calls), field_(new TNumberEdit(Body())), grid_(new TGridView(Body())) {
    field_->setObjectName("Figure");
    field_->SetValue(1);
    source_.Other = &partner_;
    source_.List = &list_;
    list_.Add(new ToyItem);
    grid_->SetSource(&source_);
    grid_->SetQuickEdit(true, false, {});
    auto* layout = new QVBoxLayout(Body());
    layout->addWidget(field_);
    layout->addWidget(grid_);
    connect(field_, &TNumberEdit::Taken, this, &TTouchyDialog::Touch);
    connect(grid_, &TGridView::EditorChanged, this, &TTouchyDialog::Touch);
    connect(&source_, &QAbstractItemModel::dataChanged, this, &TTouchyDialog::Touch);
  }

  TNumberEdit& Field() const { return *field_; }
  TGridView& Grid() const { return *grid_; }

 private:
  void Touch() {
    ++calls_;
    ++touched_[0];
  }

  int& calls_;
  std::vector<int> touched_ = {0};
  TNumberEdit* field_;
  TGridView* grid_;
  VObject partner_;
  VObjectListOf<ToyItem> list_{nullptr, true};
  ToySource source_{partner_};
};

TEST(WindowTeardown, ADialogDestroyedWhileShownRunsNoneOfItsOwnCode) {
  const struct {
    const char* typedInto;
    void (*type)(TTouchyDialog&);
  } cases[] = {
      {"a field",
       [](TTouchyDialog& dialog) {
         dialog.Field().setFocus();
         dialog.Field().setText("5");
       }},
      {"a cell's editor",
       [](TTouchyDialog& dialog) {
         TGridView& grid = dialog.Grid();
         const QModelIndex cell = grid.model()->index(0, testing::kRate);
         grid.setFocus();
         grid.setCurrentIndex(cell);
         grid.edit(cell);
         auto* editor = qobject_cast<QLineEdit*>(grid.Delegate().OpenEditor());
         ASSERT_NE(editor, nullptr);
         editor->setFocus();
         editor->setText("7");
         emit editor->textEdited("7");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typedInto);
    int calls = 0;
    auto* dialog = new TTouchyDialog(calls);
    dialog->show();
    dialog->activateWindow();
    QApplication::processEvents();
    c.type(*dialog);
    const int typing = calls;
    delete dialog;
    QApplication::processEvents();
    EXPECT_EQ(calls, typing);
  }
}

}  // namespace
}  // namespace brantor
