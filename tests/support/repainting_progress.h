#pragma once

#include <QApplication>
#include <QWidget>
#include <functional>
#include <memory>
#include <utility>

#include "ui/progress/progress.h"
#include "ui/progress/progress_factory.h"

namespace brantor::testing {

// The program's own progress window, which lets pending events through at every step, and on
// top of that paints every shown window at once, as a user's screen would while the work runs.
// Work that leaves a view reading what it is rebuilding fails under it; a silent progress hides
// that.
class RepaintingProgress : public TbrProgress {
 public:
  RepaintingProgress() = default;
  // probe runs each time the windows were painted: what a test looks at while the work runs.
  explicit RepaintingProgress(std::function<void()> probe) : probe_(std::move(probe)) {}

  void Step() override {
    TbrProgress::Step();
    RepaintWindows();
  }
  void Refresh() override {
    TbrProgress::Refresh();
    RepaintWindows();
  }
  void Start() override {
    TbrProgress::Start();
    RepaintWindows();
  }
  void SetMessage(const std::string& text) override {
    TbrProgress::SetMessage(text);
    RepaintWindows();
  }

  // How many times the windows were painted while work ran.
  int repaints = 0;

 private:
  void RepaintWindows() {
    for (QWidget* window : QApplication::topLevelWidgets())
      if (window->isVisible()) window->repaint();
    ++repaints;
    if (probe_) probe_();
  }

  std::function<void()> probe_;
};

class RepaintingProgressFactory : public VProgressFactory {
 public:
  std::unique_ptr<VProgress> CreateProgress() const override {
    ++created;
    return std::make_unique<RepaintingProgress>(probe);
  }
  mutable int created = 0;
  // Given to every progress made from now on.
  std::function<void()> probe;
};

}  // namespace brantor::testing
