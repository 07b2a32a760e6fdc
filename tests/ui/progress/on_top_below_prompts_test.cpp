#include "ui/progress/on_top_below_prompts.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QWidget>
#include <QWindow>
#include <memory>
#include <vector>

#include "dialogs/modal_script.h"

namespace brantor {
namespace {

using testing::ModalScript;

bool KeptOnTop(const QWidget& window) {
  return window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
}

// A prompt that opens a second one: the second stays over the first, and the progress window goes
// back on top only when both are answered; a window that is not modal leaves it on top.
TEST(OnTopBelowPrompts, StepsDownUntilTheLastPromptIsAnsweredAndOnlyForModalWindows) {
  QWidget progress(nullptr, Qt::Dialog);
  progress.show();
  auto watch = std::make_unique<TOnTopBelowPrompts>(progress);
  EXPECT_TRUE(KeptOnTop(progress));

  QWidget tool(nullptr, Qt::Tool);
  tool.show();
  EXPECT_TRUE(KeptOnTop(progress));

  QDialog first;
  QDialog second(&first);
  struct Seen {
    bool progressOnTop;
    const QWindow* over;
  };
  std::vector<Seen> seen;
  const auto look = [&](QDialog& prompt) {
    seen.push_back({KeptOnTop(progress), prompt.windowHandle()->transientParent()});
  };
  ModalScript script({[&](QDialog& prompt) {
                        look(prompt);
                        second.exec();
                        look(prompt);
                        prompt.reject();
                      },
                      [&](QDialog& prompt) {
                        look(prompt);
                        prompt.reject();
                      }});
  first.exec();
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_FALSE(seen[0].progressOnTop);
  EXPECT_EQ(seen[0].over, progress.windowHandle());
  EXPECT_FALSE(seen[1].progressOnTop);
  EXPECT_EQ(seen[1].over, first.windowHandle());
  EXPECT_FALSE(seen[2].progressOnTop);
  EXPECT_TRUE(KeptOnTop(progress));
  EXPECT_TRUE(progress.isVisible());

  watch.reset();
  EXPECT_FALSE(KeptOnTop(progress));
}

}  // namespace
}  // namespace brantor
