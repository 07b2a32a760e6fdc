/*
 * Lends its model and callback to a main form that lives for one Execute call.
 */
#include "dialogs/sensitivity/sa_dialog.h"

#include "dialogs/sensitivity/sa_custom_dialogs.h"
#include "dialogs/sensitivity/sa_main_form.h"
#include "engine/sensitivity/sa_model.h"

namespace brantor {

TSADialog::TSADialog(std::unique_ptr<TSAModel> model, std::unique_ptr<TSACustomDialogs> callback)
    : model_(std::move(model)), callback_(std::move(callback)) {}

// Defined here because unique_ptr needs the complete types to delete them.
TSADialog::~TSADialog() = default;

bool TSADialog::Execute(QWidget* parent) {
  TSAMainForm form(*model_, callback_.get(), parent);
  return form.exec() == QDialog::Accepted;
}

}  // namespace brantor
