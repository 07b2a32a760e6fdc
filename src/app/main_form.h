#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/recent_files.h"
#include "app/virtual_portfolio_manager.h"
#include "ui/system/controller_host.h"

class QComboBox;
class QStackedWidget;

namespace brantor {

class TBrantorCustomController;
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
  QComboBox& VirtualPortfolioSelector() const { return *virtualPortfolio_; }
  const TRecentFiles& RecentFiles() const { return recentFiles_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget& TopPanel() override { return *pnlTop_; }
  void ShowLowerView(TViewForm& view) override;
  void SetTitle(const QString& title) override { setWindowTitle(title); }
  static TBrantorCustomController& Controller();

  QAction* AddCommand(QMenu& menu, const QString& text, const QKeySequence& shortcut,
                      const std::function<void()>& command);
  // An action named name; without a command it stays disabled until its part of the program
  // exists.
  QAction* AddAction(QMenu* menu, const char* name, const QString& caption,
                     const std::function<void()>& command = {}, const QKeySequence& shortcut = {});
  void RunCommand(const std::function<void()>& command);
  void BuildLayout();
  void BuildMenus(QMenu& file, QAction* fileNew, QAction* fileOpen, QAction* fileSave);
  void BuildNavigationBar(QWidget& side);
  void ShowRecentFiles();
  void SaveFile();
  void SaveFileAs();
  void ClearFileHistory();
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
  QAction* editVirtualPortfolio_ = nullptr;
  QAction* deleteVirtualPortfolio_ = nullptr;
  QAction* recentFilesEnd_ = nullptr;  // the separator before Exit
  std::vector<QAction*> recentFileActions_;
  TRecentFiles recentFiles_;
  TbrVirtualPortfolioManager virtualPortfolios_;
  // Commands under way: while one runs, it may pump events, and the window must not close.
  int running_ = 0;
};

}  // namespace brantor
