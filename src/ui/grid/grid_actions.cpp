/*
 * Gives a grid its popup menu, double-click and keys, and runs the matching commands on the
 * focused record. After a confirmed change the usual order is to refresh the source, focus a
 * record again, and then report the change through Changed(). Commands are optional: the menu
 * hides Add, Edit and Include when their command is empty, and the methods test for it again
 * because keys and double-clicks bypass the menu.
 */
#include "ui/grid/grid_actions.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>

#include "ui/grid/grid_data_source.h"
#include "ui/grid/grid_view.h"
#include "ui/guards/slot_guard.h"
#include "ui/prompts/message_boxes.h"
#include "ui/prompts/program_prompts.h"

namespace brantor {

namespace {
bool Confirm(const QString& question) {
  return ProgramMessageBoxes().Confirm(question.toStdString());
}
}  // namespace

TGridActions::TGridActions(TGridView& view, TCommands commands)
    : QObject(&view), view_(view), commands_(std::move(commands)), popup_(new QMenu(&view)) {
  add_ = popup_->addAction("&Add");
  edit_ = popup_->addAction("&Edit");
  delete_ = popup_->addAction("&Delete");
  popup_->addSeparator();
  include_ = popup_->addAction("&Include");
  add_->setVisible(static_cast<bool>(commands_.Add));
  edit_->setVisible(static_cast<bool>(commands_.Edit));
  include_->setVisible(static_cast<bool>(commands_.ToggleInclude));
  ConnectGuarded(add_, &QAction::triggered, this, [this] { Add(); });
  ConnectGuarded(edit_, &QAction::triggered, this, [this] { Edit(); });
  ConnectGuarded(delete_, &QAction::triggered, this, [this] { Delete(); });
  ConnectGuarded(include_, &QAction::triggered, this, [this] { ToggleInclude(); });
  ConnectGuarded(popup_, &QMenu::aboutToShow, this, [this] { UpdateIncludeCaption(); });

  view_.setContextMenuPolicy(Qt::CustomContextMenu);
  ConnectGuarded(&view_, &QWidget::customContextMenuRequested, this,
                 [this](const QPoint& at) { popup_->popup(view_.viewport()->mapToGlobal(at)); });
  // Only a cell reports a double-click, never a header; in quick edit it edits the cell in place.
  ConnectGuarded(&view_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& at) {
    // A double-click on a row at or past the shown count is ignored.
    if (!view_.QuickEdit() && at.isValid() && at.row() < view_.Source()->ShownCount()) Edit();
  });
  view_.installEventFilter(this);
}

void TGridActions::Add() {
  // A false result from the command means nothing was added, so the grid is left as it is.
  if (!commands_.Add || !add_->isEnabled() || !commands_.Add()) return;
  TGridDataSource& source = *view_.Source();
  source.DataChanged();
  // The count is read after the refresh: when 4 shown records become 5, record 4 gets the focus.
  view_.FocusRecord(source.ShownCount() - 1);
  Changed();
}

void TGridActions::Edit() {
  if (!commands_.Edit || !edit_->isEnabled()) return;
  const int record = view_.FocusedRecord();
  // With no record focused, Edit offers to add one. If there is no AddQuestion, the command is
  // called with the negative record instead.
  if (record < 0 && !commands_.AddQuestion.isEmpty()) {
    if (commands_.Add && Confirm(commands_.AddQuestion)) Add();
    return;
  }
  const bool confirmed = commands_.Edit(record);
  if (confirmed) view_.Source()->DataChanged();
  // Even a cancelled dialog may have had the views read the model again, for an edit its own
  // sub-dialog confirmed, so the view finds its place again either way.
  view_.FocusRecord(record);
  if (confirmed) Changed();
}

void TGridActions::Delete() {
  if (!delete_->isEnabled()) return;
  const int record = view_.FocusedRecord();
  if (record < 0) return;
  // A Delete command replaces the whole default path: the question, the deletion in the source and
  // the call to Changed() are then not made here.
  if (commands_.Delete) {
    commands_.Delete(record);
    return;
  }
  if (!Confirm(commands_.DeleteQuestion)) return;
  view_.Source()->Delete(record);
  Changed();
}

// Not a change to save: the user only chose what the figures take in.
void TGridActions::ToggleInclude() {
  const int record = view_.FocusedRecord();
  if (!commands_.ToggleInclude || record < 0) return;
  commands_.ToggleInclude(record);
  view_.Source()->DataChanged();
  view_.FocusRecord(record);
}

void TGridActions::Changed() {
  if (commands_.Modified) commands_.Modified();
}

void TGridActions::UpdateIncludeCaption() {
  const int record = view_.FocusedRecord();
  // With no record focused the caption keeps its last wording.
  if (!commands_.IsIncluded || record < 0) return;
  include_->setText(commands_.IsIncluded(record) ? "E&xclude" : "&Include");
}

bool TGridActions::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &view_ || event->type() != QEvent::KeyPress)
    return QObject::eventFilter(watched, event);
  const auto& key = static_cast<const QKeyEvent&>(*event);
  // The key is consumed even if Delete() finds nothing to do, so the view does not see it.
  if (key.key() == Qt::Key_Delete) {
    Guarded([this] { Delete(); });
    return true;
  }
  const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
  // Enter on the keypad carries KeypadModifier, which is masked out so that both Enter keys edit.
  // With Ctrl, Shift or Alt held, or in quick edit, the key goes on to the view.
  if (enter && commands_.EnterEdits && !view_.QuickEdit() &&
      (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    Guarded([this] { Edit(); });
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace brantor
