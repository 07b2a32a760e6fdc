#pragma once

#include <functional>

#include "app/email/email_run.h"

class QWidget;

namespace brantor {

class TMainActions;

// File > Email... opens the mail dialog; Model > Full Update... and Test > Run Macro... refresh
// the model from its data source, recalculate and mail the results after the user agrees, then
// call updated (the model changed and the views reload). None is owned; all outlive the actions.
void BindEmailActions(TMainActions& actions, TbrEmailParts& parts,
                      TbrDataSourceChangeLog::TReport changeLogReport,
                      std::function<void()> updated, QWidget& window);

}  // namespace brantor
