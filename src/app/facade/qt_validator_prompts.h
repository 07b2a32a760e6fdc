#pragma once

#include "app/facade/validator.h"

class QWidget;

namespace brantor {

// The checks' questions as small modal dialogs centred on parent.
class TQtValidatorPrompts : public VValidatorPrompts {
 public:
  explicit TQtValidatorPrompts(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }

  bool AskContinue(const std::string& caption, const std::string& message) override;
  bool ContinueWithoutRates(const std::vector<TMissingRate>& rates) override;

 private:
  QWidget* parent_;
};

}  // namespace brantor
