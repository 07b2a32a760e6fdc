#include "app/email/email_actions.h"

#include "app/email/email_dialog.h"
#include "app/main_actions.h"
#include "ui/prompts/message_boxes.h"

namespace brantor {

void BindEmailActions(TMainActions& actions, TbrEmailParts& parts,
                      TbrDataSourceChangeLog::TReport changeLogReport,
                      std::function<void()> updated, QWidget& window) {
  // The reports attached value what they report on.
  actions.Bind(
      TActionId::FileEmail, [&parts, &window] { TEmailDlgForm::Execute(parts, &window); },
      TMainActions::TEffect::Revalues);
  const auto fullUpdate = [&parts, changeLogReport, updated](const char* question) {
    return [&parts, changeLogReport, updated, question] {
      if (!parts.Email.MessageBoxes.Confirm(question)) return;
      TbrMacroSilentProgress silent;
      // A run stopped part way, by a mailer that fails say, has changed the model all the same.
      try {
        SendFullUpdate(parts, silent, changeLogReport);
      } catch (...) {
        updated();
        throw;
      }
      updated();
    };
  };
  actions.Bind(TActionId::ModelFullUpdate, fullUpdate("Update now?"));
  actions.Bind(TActionId::TestRunMacro, fullUpdate("Run Macro?"));
}

}  // namespace brantor
