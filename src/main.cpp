// The program: the application object, the two data modules, the system with its controller and
// the main window come into being in this order. The main window goes first, while the system
// its views call is still there; the system goes last, when nothing is left to ask for it.
#include <memory>
#include <string>
#include <vector>

#include "app/app_data.h"
#include "app/assumption_commands.h"
#include "app/brantor_controller.h"
#include "app/data_source_actions.h"
#include "app/dcf_commands.h"
#include "app/email/email_actions.h"
#include "app/excel_commands.h"
#include "app/facade/qt_validator_prompts.h"
#include "app/facade/report_run_parts.h"
#include "app/facade/report_view_launcher.h"
#include "app/facade/validator.h"
#include "app/guarded_application.h"
#include "app/main_form.h"
#include "app/model_data.h"
#include "app/property_dialog_editor.h"
#include "app/qt_data_source_dialogs.h"
#include "app/qt_model_dialogs.h"
#include "app/sensitivity_commands.h"
#include "app/unit_dialog_editor.h"
#include "app/valuation_commands.h"
#include "app/worksheet_commands.h"
#include "core/model/container/data.h"
#include "core/options/options.h"
#include "core/runtime/command_line.h"
#include "core/runtime/heap_setup.h"
#include "dialogs/dialog_prompts.h"
#include "dialogs/message_box_notifier.h"
#include "reports/data_source/change_log_form.h"
#include "reports/driver/report_forms_driver.h"
#include "reports/preview/report_show_command.h"
#include "ui/application_style.h"
#include "ui/prompts/desktop_launcher.h"
#include "ui/prompts/qt_prompts.h"
#include "ui/system/brantor_system.h"
#include "ui/system/memory_release.h"
#include "ui/system/model_change.h"
#include "views/report_view.h"

// Most parts are locals that hand each other references or addresses, so each is declared after
// those it is given. The data modules, the system and the window are held by pointers instead,
// because they must go in an order other than the reverse of their declaration.
int main(int argc, char* argv[]) {
  using namespace brantor;
  SetUpTheHeap();
  // Qt needs its application object before any widget is made, and the main window is one.
  TGuardedApplication application(argc, argv);
  UseApplicationStyle(application);
  QApplication::setApplicationName("ORVANE BRANTOR");
  // The program's own name, argv[0], is left out, here and in the list given to Start.
  SetCommandLineParameters(std::vector<std::string>(argv + 1, argv + argc));

  VMessageBoxNotifier notifier;
  // The notifier is registered by address and stays a local of main, so it is taken out again
  // before the return.
  SetNotifier(&notifier);
  TQtPrompts prompts;
  TQtModelDialogs modelDialogs;
  VPasswordDialogPrompt passwordPrompt;
  VNewerVersionDialogPrompt newerVersionPrompt;
  // A reference into the options, not a copy; the folders and file names below are all built from
  // it.
  const VPaths& paths = *VOptions::Instance().Paths;

  auto appData = std::make_unique<TAppData>();
  // One prompts object fills two of the service places, as it does again for the report preview
  // and the report parts.
  auto modelData = std::make_unique<TModelData>(
      VData::Instance(),
      TModelData::TServices{*appData, prompts, prompts, passwordPrompt, newerVersionPrompt,
                            modelDialogs},
      TModelData::TFolders{paths.ModelsPath, paths.TemplatesPath, paths.PISCESPath});
  TDesktopLauncher launcher;
  TPropertyDialogEditor propertyEditor(modelData->Data.Model.Options);
  ReportShowCommand reportPreview(prompts, prompts);
  // The function InstalledReportSources is passed uncalled here, whereas the data source dialogs
  // below get the result of calling it once.
  TReportFormsDriver reportDriver(VData::Instance().Model, VData::Instance().Model.Options,
                                  InstalledReportSources, reportPreview);
  THeapRelease heapRelease;
  TUnitDialogEditor unitEditor(modelData->Data.Model.Options);
  auto controller = std::make_unique<TBrantorController>(*modelData, prompts, &propertyEditor,
                                                         paths.UserPath + "Prefs.ini");
  // Taken before the controller is moved into the system, which leaves the pointer null. The
  // reference is how main still reaches the controller, and it holds until the system is reset.
  TBrantorController& views = *controller;
  // Must also happen before the move, as it goes through the pointer.
  controller->SetUnitEditor(&unitEditor);
  auto system = std::make_unique<TBrantorSystem>(std::move(controller),
                                                 TSystemServices{.MessageBoxes = &prompts,
                                                                 .FileDialogs = &prompts,
                                                                 .FolderDialog = &prompts,
                                                                 .DocumentOpener = &launcher,
                                                                 .MailSender = &launcher,
                                                                 .ProgressFactory = appData.get(),
                                                                 .ReportDriver = &reportDriver,
                                                                 .MemoryRelease = &heapRelease});
  // Made after the system, since its views call it, and before the binding calls, which need its
  // actions.
  auto mainForm =
      std::make_unique<TMainForm>(*modelData, prompts,
                                  TMainForm::TSettings{VOptions::Instance().UserIniFileName,
                                                       QString::fromStdString(appData->Version),
                                                       paths.HelpPath + "Brantor.html"});
  // The prompts were needed before there was a window, so they get their parent only now; the
  // validator's prompts, made later, take it at once.
  prompts.SetParent(mainForm.get());
  TQtValidatorPrompts validatorPrompts(mainForm.get());
  // One validator serves the reports, the DCF and the valuation actions.
  TbrValidator validator(*VOptions::Instance().FXScenarios, validatorPrompts);
  TbrReportRunParts reportParts(VData::Instance().Model.Options, reportDriver, prompts, prompts,
                                paths, launcher);
  TbrApplication reports(VData::Instance().Model, validator, *appData, reportParts);
  BindReportActions(mainForm->Actions(), reports);
  TReportViewLauncher reportLauncher(reports, prompts);
  // The view is made with the launcher and the launcher needs the view, so the launcher is built
  // first and given its view in this second step.
  reportLauncher.SetView(&views.AddReportView(reportLauncher));
  BindWorksheetActions(mainForm->Actions(), VData::Instance().Model, paths, *appData, *mainForm);
  const TExcelCommandServices excelServices{*modelData, paths,    prompts,  prompts,
                                            launcher,   *appData, *mainForm};
  BindExcelActions(mainForm->Actions(), excelServices);
  TQtDataSourceDialogs dataSourceDialogs(mainForm.get(), InstalledReportSources());
  BindDataSourceActions(mainForm->Actions(), *modelData, prompts, dataSourceDialogs);
  BindDCFActions(mainForm->Actions(), VData::Instance().Model, validator, *appData, *mainForm);
  BindValuationActions(mainForm->Actions(), VData::Instance().Model, validator, *appData,
                       *mainForm);
  BindSensitivityActions(mainForm->Actions(), VData::Instance().Model, InstalledReportSources,
                         reportPreview, *mainForm);
  BindAssumptionActions(
      mainForm->Actions(), VData::Instance().Model,
      [&modelData] { return modelData->ModelFile.GetFileName(); }, *mainForm);
  TbrEmailParts emailParts{{*modelData, paths.TempPath, prompts, launcher}, reportParts, *appData};
  BindEmailActions(
      mainForm->Actions(), emailParts,
      [](const VChangeLog& log, ReportCommand& output) {
        TDataSourceChangeLogForm::Execute(log, output, InstalledReportSources());
      },
      [] {
        // The model is marked as changed before the controller is told. The system is looked up
        // when the callback runs, so it has to exist then.
        MarkModelChanged();
        GetBrantorSystem().Controller().ModelChanged();
      },
      *mainForm);
  application.SetMessageBoxes(&prompts);
  modelDialogs.SetParent(mainForm.get());
  mainForm->showMaximized();
  // By now the actions are bound and the dialogs have their parent, so whatever the arguments set
  // going finds them ready.
  mainForm->Start(std::vector<std::string>(argv + 1, argv + argc));

  // Stays here until the event loop ends; its result becomes the program's exit code.
  const int result = application.exec();
  // The prompts have the main window as their parent, so the application lets go of them before
  // that window is destroyed.
  application.SetMessageBoxes(nullptr);
  // Left to the end of scope, the system would go before the data modules, and the validator and
  // report objects before the window whose actions were bound to them. The explicit resets prevent
  // both.
  mainForm.reset();
  modelData.reset();
  appData.reset();
  system.reset();
  // Code that runs after main returns would otherwise find the address of a notifier that no
  // longer exists.
  SetNotifier(nullptr);
  return result;
}
