#pragma once

#include <memory>

class QWidget;

namespace brantor {

class TSACustomDialogs;
class TSAModel;

// Runs the sensitivity window on a model it owns, with the callback that reports its matrices.
class TSADialog {
 public:
  TSADialog(std::unique_ptr<TSAModel> model, std::unique_ptr<TSACustomDialogs> callback);
  ~TSADialog();
  TSADialog(const TSADialog&) = delete;
  TSADialog& operator=(const TSADialog&) = delete;

  // Shows the window modally until it is closed. The window has only "Close", so this is false
  // unless a caller closed it as accepted.
  bool Execute(QWidget* parent = nullptr);

 private:
  std::unique_ptr<TSAModel> model_;
  std::unique_ptr<TSACustomDialogs> callback_;
};

}  // namespace brantor
