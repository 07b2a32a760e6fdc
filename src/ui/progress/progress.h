#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

#include "core/runtime/progress.h"
#include "ui/progress/on_top_below_prompts.h"

namespace brantor {

class TProgressDlgForm;

// Runs a long operation under the progress window. Between Start and Finish every other window
// is disabled, so the window behaves as a modal one while the operation keeps the user-interface
// thread; Finish, or freeing the object, gives the windows back exactly as they were.
class TbrProgress : public VProgress {
 public:
  TbrProgress();
  ~TbrProgress() override;
  TbrProgress(const TbrProgress&) = delete;
  TbrProgress& operator=(const TbrProgress&) = delete;

  void SetMax(std::int32_t max) override;
  void Step() override;
  void Refresh() override;
  void SetMessage(const std::string& text) override;
  void Start() override;
  void Finish() override;
  void SetCaption(const std::string& text) override;
  bool Cancelled() override;

  TProgressDlgForm& Form() { return *form_; }

 private:
  // Between Start and Finish the window stays above the window the work is for, and above
  // every other but the questions the work asks.
  void StayAboveOwner();
  void DisableWindows();
  void EnableWindows();

  std::unique_ptr<TProgressDlgForm> form_;
  // Between Start and Finish only; freed before the window it keeps on top.
  std::unique_ptr<TOnTopBelowPrompts> onTop_;
  // Guarded, since a window may be closed and freed while the operation runs.
  std::vector<QPointer<QWidget>> disabledWindows_;
  QPointer<QWidget> activeWindow_;
  QPointer<QWidget> focusedWidget_;
  bool windowsDisabled_ = false;
};

}  // namespace brantor
