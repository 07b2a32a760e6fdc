// Every entry of every view's right-click menu has a letter of its own in its menu, whichever
// record it is opened on, so that the keyboard reaches each one as it does Add, Edit and Delete.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "core/model/container/model.h"
#include "core/model/costs/cost_list.h"
#include "core/model/tenures/head_lease.h"
#include "support/scripted_message_boxes.h"
#include "ui/system/brantor_system.h"
#include "view_cases.h"
#include "views/views_controller.h"

namespace brantor {
namespace {

using testing::kViews;
using testing::ViewCase;


// Two of everything a view lists, the second unlike the first where a menu entry reads by it:
// an excluded property and unit, a leasehold after a freehold.
class ViewMenus : public ::testing::Test {
 protected:
  ViewMenus() {
    for (const char* name : {"P1", "P2"}) model.Portfolio.Properties.AddProperty().Name = name;
    model.Portfolio.Properties.GetItem(1)->Include = false;
    for (bool included : {true, false}) {
      std::unique_ptr<VUnit> unit = property.Units.NewUnit();
      unit->Include = included;
      property.Units.Add(unit.release());
      property.Costs.Add(property.Costs.NewCost().release());
      property.CapProfiles.Add(new VCapProfile);
      property.GrowthProfiles.Add(new VRateProfile(&property.GrowthProfiles));
      property.IndexationProfiles.Add(new VRateProfile(&property.IndexationProfiles));
    }
    property.Tenures.Add(property.Tenures.NewTenure().release());
    std::unique_ptr<VTenure> leasehold = property.Tenures.NewTenure();
    leasehold->CreateHeadLease();
    property.Tenures.Add(leasehold.release());
  }

  VModel model;
  VProperty& property = model.Portfolio.Properties.AddProperty();
  testing::ScriptedMessageBoxes boxes;
  TBrantorSystem system{std::make_unique<testing::ViewsController>(model),
                        TSystemServices{.MessageBoxes = &boxes}};
};

TEST_F(ViewMenus, EveryEntryOfEveryViewsMenuHasALetterOfItsOwn) {
  for (const ViewCase& c : kViews) {
    SCOPED_TRACE(c.view);
    std::unique_ptr<QWidget> view = c.make(model);
    model.SetCurrentPortfolio(model.Portfolio);
    model.SetSelectedProperty(&property);
    const QList<QMenu*> menus = view->findChildren<QMenu*>();
    ASSERT_FALSE(menus.isEmpty());
    for (QAbstractItemView* list : view->findChildren<QAbstractItemView*>()) {
      for (int row = 0; row < list->model()->rowCount(); ++row) {
        list->setCurrentIndex(list->model()->index(row, 0));
        for (QMenu* menu : menus) {
          emit menu->aboutToShow();
          std::set<QString> letters;
          for (const QAction* action : menu->actions()) {
            if (action->isSeparator()) continue;
            const QString letter = QKeySequence::mnemonic(action->text()).toString();
            EXPECT_FALSE(letter.isEmpty()) << action->text().toStdString();
            EXPECT_TRUE(letter.isEmpty() || letters.insert(letter).second)
                << action->text().toStdString();
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace brantor
