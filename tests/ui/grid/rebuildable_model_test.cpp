// A model that fails to read its new lists as a rebuild ends, also while the work's own exception
// passes through: the program goes on, the user is told, and the model shows nothing it may not
// have read.
#include "ui/grid/rebuildable_model.h"

#include <gtest/gtest.h>

#include <QAbstractListModel>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/model/container/model.h"
#include "support/recording_controller.h"
#include "support/scripted_message_boxes.h"
#include "ui/system/brantor_system.h"

namespace brantor {
namespace {

// A list of as many rows as it read when last rebuilt; reading fails while failing is set.
class ListOfRows : public TRebuildable<QAbstractListModel> {
 public:
  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() || Rebuilding() ? 0 : shown_;
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    return index.row();
  }

  int rows = 3;
  bool failing = false;

 protected:
  void Rebuilt() override {
    if (failing) throw std::runtime_error("The unit list cannot be read.");
    shown_ = rows;
  }

 private:
  int shown_ = 0;
};

TEST(RebuildableModel, AListThatCannotBeReadIsShownAsAnErrorAndLeavesTheModelEmpty) {
  struct Case {
    const char* name;
    bool workThrows;
  };
  const Case cases[] = {{"the work ends", false}, {"the work throws", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VModel shown;
    testing::ScriptedMessageBoxes boxes;
    const TBrantorSystem system(std::make_unique<testing::RecordingController>(shown),
                                TSystemServices{.MessageBoxes = &boxes});
    ListOfRows list;
    { const TRebuildScope rebuilding{&list}; }
    ASSERT_EQ(list.rowCount(), 3);
    list.rows = 5;
    list.failing = true;
    const auto rebuild = [&] {
      const TRebuildScope rebuilding{&list};
      if (c.workThrows) throw std::runtime_error("Rent cannot be negative.");
    };
    if (c.workThrows) {
      EXPECT_THROW(rebuild(), std::runtime_error);
    } else {
      EXPECT_NO_THROW(rebuild());
    }
    EXPECT_EQ(boxes.errors, std::vector<std::string>{"The unit list cannot be read."});
    EXPECT_EQ(list.rowCount(), 0) << "the three rows read before are not the list's";

    list.failing = false;
    { const TRebuildScope rebuilding{&list}; }
    EXPECT_EQ(list.rowCount(), 5);
    EXPECT_EQ(boxes.errors.size(), 1u);
  }
}

}  // namespace
}  // namespace brantor
