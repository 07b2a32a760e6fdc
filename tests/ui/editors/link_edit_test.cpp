/*
 * Checks that double-clicking a link field hands its text to the document opener. The field is
 * given no opener itself; it reaches the recording one through the TBrantorSystem built before it,
 * so the system has to exist first.
 */
#include "ui/editors/link_edit.h"
#include "support/quiet_services.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <memory>
#include <string>
#include <vector>

#include "core/model/container/model.h"
#include "support/recording_controller.h"
#include "support/scripted_message_boxes.h"
#include "ui/prompts/document_opener.h"
#include "ui/system/brantor_system.h"

namespace brantor {
namespace {

void DoubleClick(QWidget& widget) {
  QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&widget, &click);
}

TEST(LinkEdit, ADoubleClickOpensTheAddressThroughTheDesktop) {
  VModel model;
  testing::ScriptedMessageBoxes boxes;
  testing::RecordingOpener opener;
  TBrantorSystem system(std::make_unique<testing::RecordingController>(model),
                        TSystemServices{.MessageBoxes = &boxes, .DocumentOpener = &opener});
  TLinkEdit edit;
  EXPECT_EQ(edit.toolTip(), "Double-click to start in web browser");
  DoubleClick(edit);
  // The first double click fell on an empty field and must open nothing. This one must open the
  // address without its surrounding spaces, so the opener ends with exactly one entry.
  edit.setText(" https://rates.example/gbp ");
  DoubleClick(edit);
  EXPECT_EQ(opener.opened, std::vector<std::string>{"https://rates.example/gbp"});
  EXPECT_TRUE(boxes.errors.empty());
}

}  // namespace
}  // namespace brantor
