#include "views/tenure_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QListView>
#include <QMenu>
#include <memory>

#include "core/model/container/model.h"
#include "core/model/tenures/head_lease.h"
#include "support/let_unit_model.h"
#include "support/scripted_message_boxes.h"
#include "support/window_picture.h"
#include "ui/system/brantor_system.h"
#include "views/tenure_cards.h"
#include "views/views_controller.h"

namespace brantor {
namespace {

VTenure& AddTenure(VProperty& property, const char* name) {
  std::unique_ptr<VTenure> tenure = property.Tenures.NewTenure();
  tenure->Name = name;
  return *property.Tenures.GetItem(property.Tenures.Add(tenure.release()));
}

// A freehold and a leasehold "Ground" under a head lease from Smith with no start date.
class TenureView : public ::testing::Test {
 protected:
  TenureView() {
    AddTenure(property, "Freehold");
    VHeadLease& lease = AddTenure(property, "Ground").CreateHeadLease();
    lease.Landlord = "Smith";
    lease.Lease.ExpiryDate = testing::Day(24, 6, 2099);
    view = std::make_unique<TTenureViewForm>(nullptr, model);
    model.SetSelectedProperty(&property);
  }

  const TTenureCard& Card(int row) const { return view->Cards().Card(row); }
  void Focus(int row) { view->CardView().setCurrentIndex(view->Cards().index(row)); }

  VModel model;
  VProperty& property = model.Portfolio.Properties.AddProperty();
  testing::ScriptedMessageBoxes boxes;
  TBrantorSystem system{std::make_unique<testing::ViewsController>(model),
                        TSystemServices{.MessageBoxes = &boxes}};
  testing::ViewsController& controller =
      static_cast<testing::ViewsController&>(system.Controller());
  std::unique_ptr<TTenureViewForm> view;
};

TEST_F(TenureView, CardsShowCaptionsAndHeadLeaseDates) {
  ASSERT_EQ(view->Cards().Count(), 2);
  EXPECT_EQ(Card(0).Name, "Freehold");
  EXPECT_EQ(Card(0).StartDate, "N/A");
  EXPECT_EQ(Card(0).ExpiryDate, "N/A");
  EXPECT_EQ(Card(1).Name, "Ground (Smith)");
  EXPECT_EQ(Card(1).StartDate, "Missing");
  EXPECT_EQ(Card(1).ExpiryDate, "24/06/2099");
  EXPECT_TRUE(Card(1).Leasehold);
  property.Tenures.GetItem(1)->RequireHeadLease().Landlord.clear();
  view->RefreshView();
  EXPECT_EQ(Card(1).Name, "Ground");
  view->resize(700, 300);
  view->show();
  EXPECT_TRUE(testing::SaveWindowPicture(*view, "tenure_view.png"));
}

// A card is as wide as its title in the bold face it is painted in, with the band's padding, the
// head lease named after its estate as whole as the plain freehold.
TEST_F(TenureView, EveryCardTitleShowsWhole) {
  property.Tenures.GetItem(1)->Name = "Ground lease";
  property.Tenures.GetItem(1)->RequireHeadLease().Landlord = "Dalvey Estate";
  view->RefreshView();
  ASSERT_EQ(Card(1).Name, "Ground lease (Dalvey Estate)");
  view->resize(900, 300);
  view->show();
  QApplication::processEvents();
  QListView& cards = view->CardView();
  QFont bold = cards.font();
  bold.setBold(true);
  // The card stands 2 pixels inside its cell and its title 4 inside the card.
  constexpr int kRoomAround = 2 * (2 + 4);
  for (int row = 0; row < view->Cards().Count(); ++row) {
    const int room = cards.visualRect(view->Cards().index(row)).width() - kRoomAround;
    EXPECT_LE(QFontMetrics(bold).horizontalAdvance(Card(row).Name), room) << row;
  }
  EXPECT_TRUE(testing::SaveWindowPicture(*view, "tenure_view_long_title.png"));
}

// Green for a freehold and blue for a leasehold, as the view's text says, selected or not: the
// selection shows in the card's title band.
TEST_F(TenureView, TheSelectedCardKeepsItsTenureColour) {
  view->resize(700, 300);
  view->show();
  QListView& cards = view->CardView();
  const auto colourInside = [&](int row) {
    const QRect card = cards.visualRect(view->Cards().index(row));
    const QImage picture = cards.viewport()->grab().toImage();
    return picture.pixelColor(card.center().x(), card.bottom() - 6);
  };
  for (int selected : {0, 1}) {
    Focus(selected);
    EXPECT_EQ(colourInside(0), QColor(192, 220, 192)) << selected;
    EXPECT_EQ(colourInside(1), QColor(166, 202, 240)) << selected;
  }
}

// The head lease goes only when the user agrees; the card is filled again either way.
TEST_F(TenureView, SetFreeholdAskedNoKeepsTheHeadLease) {
  Focus(1);
  emit view->PopupMenu().aboutToShow();
  QAction* setTenure = view->PopupMenu().actions().back();
  EXPECT_EQ(setTenure->text(), "&Set Freehold");
  boxes.confirmAnswers = {false, true};
  setTenure->trigger();
  EXPECT_TRUE(property.Tenures.GetItem(1)->HasHeadLease());
  EXPECT_EQ(controller.modified, 0);
  setTenure->trigger();
  EXPECT_FALSE(property.Tenures.GetItem(1)->HasHeadLease());
  EXPECT_EQ(Card(1).StartDate, "N/A");
  EXPECT_EQ(boxes.questions,
            std::vector<std::string>(
                2, "Setting to freehold will delete associated head lease.  Are you sure?"));
  emit view->PopupMenu().aboutToShow();
  EXPECT_EQ(setTenure->text(), "&Set Leasehold");
  setTenure->trigger();  // no question the other way
  EXPECT_TRUE(property.Tenures.GetItem(1)->HasHeadLease());
  EXPECT_EQ(Card(1).StartDate, "Missing");
  EXPECT_EQ(controller.modified, 2);
}

TEST_F(TenureView, AddEditAndDeleteGoThroughTheTenureDialog) {
  controller.steps = {{},
                      [](VObject& tenure) { tenure.Name = "Long lease"; },
                      [](VObject& tenure) { tenure.Name = "Freehold 2"; }};
  view->AddLeasehold();
  EXPECT_EQ(property.Tenures.GetCount(), 2);
  view->AddLeasehold();
  ASSERT_EQ(property.Tenures.GetCount(), 3);
  EXPECT_TRUE(property.Tenures.GetItem(2)->HasHeadLease());
  EXPECT_EQ(Card(2).Name, "Long lease");
  EXPECT_EQ(view->CurrentCard(), 2);
  Focus(0);
  view->EditCurrent();
  EXPECT_EQ(Card(0).Name, "Freehold 2");
  // A confirmed edit of the interest is a change to save.
  EXPECT_EQ(controller.modified, 2);
  boxes.confirmAnswers = {true};
  view->DeleteCurrent();
  EXPECT_EQ(boxes.questions, std::vector<std::string>{"Delete tenure \"Freehold 2\"?"});
  EXPECT_EQ(property.Tenures.GetCount(), 2);
  EXPECT_EQ(view->Cards().Count(), 2);
  EXPECT_EQ(Card(0).Name, "Ground (Smith)");
}

// A dialog opened from the view may have every view read the model again while it is open, as
// the controller does after an edit in one of its sub-dialogs: the user stays on the card they
// were on. A card whose tenure went gives way to the first.
TEST_F(TenureView, TheCurrentCardIsKeptThroughARefresh) {
  Focus(1);
  controller.steps = {[this](VObject& tenure) {
    tenure.Name = "Ground lease";
    view->RefreshView();
  }};
  view->EditCurrent();
  EXPECT_EQ(view->CurrentCard(), 1);
  EXPECT_EQ(Card(1).Name, "Ground lease (Smith)");
  view->RefreshView();
  EXPECT_EQ(view->CurrentCard(), 1);
  property.Tenures.Delete(1);
  view->RefreshView();
  EXPECT_EQ(view->CurrentCard(), 0);
}

TEST_F(TenureView, WithNoPropertyThereAreNoCardsAndNothingToDo) {
  model.SetSelectedProperty(nullptr);
  EXPECT_EQ(view->Cards().Count(), 0);
  view->EditCurrent();
  view->DeleteCurrent();
  view->SwitchCurrent();
  view->AddFreehold();
  EXPECT_TRUE(controller.calls.empty());
  EXPECT_TRUE(boxes.questions.empty());
}

}  // namespace
}  // namespace brantor
