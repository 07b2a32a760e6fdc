#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/main_actions.h"
#include "app/recent_files.h"
#include "app/virtual_portfolio_manager.h"
#include "ui/system/controller_host.h"

class QComboBox;
class QStackedWidget;
class QToolButton;

namespace brantor {

class TBrantorCustomController;
class THomeViewForm;
class TModelData;
class TPortfolioViewForm;
class VMessageBoxes;

// The main window: menus, toolbar and navigation bar whose actions go to the model data
// module and the controller, the portfolio selector, the Portfolio view above and the other
// views below, and the recent-file list. It reaches the controller through the system, which
// must live longer than the window.
class TMainForm : public QMainWindow, private TControllerHost {
  Q_OBJECT

 public:
  struct TSettings {
    std::string UserIniFileName;  // holds the recent-file list
    QString Version;              // shown in the About box
    std::string HelpFileName;     // the help page, opened by the desktop
  };

  TMainForm(TModelData& modelData, VMessageBoxes& messageBoxes, TSettings settings);
  ~TMainForm() override;

  // The start-up steps after the window is made: the splash unless a file is named, then the
  // model file named by the first parameter, or a new model.
  void Start(const std::vector<std::string>& parameters);

  // The views reloaded and the title renewed after the model was replaced.
  void ModelChanged();
  // The selector lists "(All)" and the virtual portfolios; the first is chosen.
  void FillVirtualPortfolios() override;
  void AddRecentFile(const std::string& fileName);

  TPortfolioViewForm& PortfolioView() const;
  // Where each part of the program binds its commands.
  TMainActions& Actions() const { return *actions_; }
  QComboBox& VirtualPortfolioSelector() const { return *virtualPortfolio_; }
  const TRecentFiles& RecentFiles() const { return recentFiles_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget& TopPanel() override { return *pnlTop_; }
  void AddLowerView(TViewForm& view) override;
  void ShowLowerView(TViewForm& view) override;
  void SetTitle(const QString& title) override { setWindowTitle(title); }
  static TBrantorCustomController& Controller();

  void RunCommand(const std::function<void()>& command);
  void BindCommands();
  void BuildLayout();
  void BuildNavigationBar(QWidget& side);
  // The navigation entry of the view shown in the lower panel is marked, no other.
  void MarkShownView();
  void ShowRecentFiles();
  THomeViewForm* HomeView() const;
  // The Home view's clicks open recent models and start or open others.
  void BindHomeView();
  // The help page in the desktop's browser; an error when it was not installed.
  void OpenHelp();
  void OpenRecentFile(const std::string& fileName);
  void SaveFile();
  void SaveFileAs();
  // A model file with a password is open.
  bool ProtectedFileOpen() const;
  // A save that copied a protected file open before it to one without the password says so, and
  // how to protect the copy.
  void SayWhenTheCopyLeftThePassword(bool protectedFileOpen);
  void ClearFileHistory();
  void RunPISCESTesting();
  void VirtualPortfolioPropertiesChange();
  void CreateVirtualPortfolio();
  void EditVirtualPortfolio();
  void DeleteVirtualPortfolio();

  TModelData& modelData_;
  VMessageBoxes& messageBoxes_;
  TSettings settings_;
  QWidget* pnlTop_;
  QStackedWidget* pnlBottom_;
  QComboBox* virtualPortfolio_;
  TMainActions* actions_;
  std::vector<QAction*> recentFileActions_;
  std::vector<std::pair<TActionId, QToolButton*>> viewEntries_;
  TRecentFiles recentFiles_;
  TbrVirtualPortfolioManager virtualPortfolios_;
};

}  // namespace brantor
