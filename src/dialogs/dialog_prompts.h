#pragma once

#include "files/container/prompts.h"

class QWidget;

namespace brantor {

// The model file layer's questions answered with the dialogs.

class VPasswordDialogPrompt : public VPasswordPrompt {
 public:
  // parent (not owned) is the window the dialog is centred on; none centres it on the screen.
  explicit VPasswordDialogPrompt(QWidget* parent = nullptr) : parent_(parent) {}
  bool PasswordRequired(std::string& password) override;

 private:
  QWidget* parent_;
};

class VNewerVersionDialogPrompt : public VNewerVersionPrompt {
 public:
  void NewerVersion(int version) override;
};

}  // namespace brantor
