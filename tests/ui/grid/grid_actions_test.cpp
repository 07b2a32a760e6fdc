/*
 * Drives the shared grid actions as a user would, by triggering them or sending a key to the view,
 * and checks the effect on a two-item list. The actions reach the list only through the callbacks
 * given here, and their questions and errors go to scripted message boxes that record the text. So
 * each test sets dialogAnswer and confirmAnswers first, triggers, then compares the list, the
 * focus, the recorded texts and the modified count.
 */
#include "ui/grid/grid_actions.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <memory>
#include <stdexcept>

#include "core/model/container/model.h"
#include "support/recording_controller.h"
#include "support/scripted_message_boxes.h"
#include "ui/grid/grid_view.h"
#include "ui/grid/toy_list.h"
#include "ui/system/brantor_system.h"

namespace brantor {
namespace {

using testing::ToyItem;

// A toy list in a grid with the shared actions, whose item dialog is scripted: each opening
// answers the next of dialogAnswers.
class Actions : public ::testing::Test {
 protected:
  Actions()
      : system(std::make_unique<testing::RecordingController>(model),
               TSystemServices{.MessageBoxes = &boxes}) {
    source.List = &list;
    for (const char* name : {"A", "B"}) {
      auto* item = new ToyItem;
      item->Name = name;
      list.Add(item);
    }
    view.SetSource(&source);
    // The Add and Edit callbacks stand in for the item dialog: false means it was cancelled. The
    // Add callback puts the item into the list without telling the source, so showing and focusing
    // the new row is left to the actions.
    actions = new TGridActions(
        view, {.Add =
                   [this] {
                     if (!dialogAnswer) return false;
                     list.Add(new ToyItem);
                     return true;
                   },
               .Edit = [this](int record) { return edited = record, dialogAnswer; },
               .IsIncluded = [this](int record) { return list.GetItem(record)->Flag; },
               .ToggleInclude =
                   [this](int record) { list.GetItem(record)->Flag = !list.GetItem(record)->Flag; },
               .Modified = [this] { ++modified; },
               .DeleteQuestion = "Delete toy?",
               .AddQuestion = "No toys.\n\nAdd one?"});
  }

  // The order of declaration counts: model and boxes are built before system, which is given both,
  // and outlive it.
  VModel model;
  testing::ScriptedMessageBoxes boxes;
  TBrantorSystem system;
  VObjectListOf<ToyItem> list{nullptr, true};
  VObject partner;
  testing::ToySource source{partner};
  TGridView view;
  TGridActions* actions = nullptr;
  bool dialogAnswer = true;
  // No record has the number -2, so finding it unchanged proves that the Edit callback never ran.
  int edited = -2;
  int modified = 0;
};

TEST_F(Actions, DeleteAsksFirstAndMarksTheModelChangedOnYes) {
  view.FocusRecord(1);
  // One answer for each question in turn: the action is refused, then the Delete key is accepted.
  boxes.confirmAnswers = {false, true};
  actions->DeleteAction().trigger();
  EXPECT_EQ(list.GetCount(), 2);
  EXPECT_EQ(modified, 0);
  QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
  QCoreApplication::sendEvent(&view, &del);
  EXPECT_EQ(list.GetCount(), 1);
  EXPECT_EQ(modified, 1);
  EXPECT_EQ(boxes.questions, (std::vector<std::string>{"Delete toy?", "Delete toy?"}));
  // With no current cell there is nothing to delete, so the count of questions stays at 2.
  view.setCurrentIndex({});
  actions->DeleteAction().trigger();
  EXPECT_EQ(boxes.questions.size(), 2u);
}

TEST_F(Actions, AddFocusesTheNewItemOnlyOnOK) {
  dialogAnswer = false;
  actions->AddAction().trigger();
  EXPECT_EQ(list.GetCount(), 2);
  EXPECT_EQ(modified, 0);
  dialogAnswer = true;
  actions->AddAction().trigger();
  EXPECT_EQ(list.GetCount(), 3);
  // Records 0 and 1 were there already, so the added one is 2.
  EXPECT_EQ(view.FocusedRecord(), 2);
  EXPECT_EQ(modified, 1);
}

TEST_F(Actions, EditWithNothingFocusedOffersToAdd) {
  view.setCurrentIndex({});
  boxes.confirmAnswers = {true};
  actions->EditAction().trigger();
  EXPECT_EQ(boxes.questions, std::vector<std::string>{"No toys.\n\nAdd one?"});
  EXPECT_EQ(list.GetCount(), 3);
  EXPECT_EQ(edited, -2);

  view.FocusRecord(0);
  dialogAnswer = false;
  actions->EditAction().trigger();
  EXPECT_EQ(edited, 0);
  EXPECT_EQ(modified, 1);  // the add only: a cancelled edit changes nothing
}

// Include only chooses what the figures take in: the model has nothing new to save.
TEST_F(Actions, IncludeTogglesWithACaptionThatSaysWhatItWillDo) {
  view.FocusRecord(0);
  // Emitted by hand, as no menu is opened here; the caption is brought up to date on this signal.
  emit actions->PopupMenu().aboutToShow();
  EXPECT_EQ(actions->IncludeAction().text(), "E&xclude");
  actions->IncludeAction().trigger();
  EXPECT_FALSE(list.GetItem(0)->Flag);
  emit actions->PopupMenu().aboutToShow();
  EXPECT_EQ(actions->IncludeAction().text(), "&Include");
  EXPECT_EQ(modified, 0);
}

TEST_F(Actions, AnErrorInAnItemDialogIsShownAndTheGridGoesOn) {
  // A second set of actions on the same view, with only Edit given; it is triggered directly, so
  // the fixture's own Edit callback plays no part.
  auto* failing = new TGridActions(
      view, {.Edit = [](int) -> bool { throw std::runtime_error("Rent cannot be negative"); }});
  view.FocusRecord(0);
  failing->EditAction().trigger();
  EXPECT_EQ(boxes.errors, std::vector<std::string>{"Rent cannot be negative"});
}

}  // namespace
}  // namespace brantor
