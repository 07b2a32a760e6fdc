#pragma once

class QComboBox;
class QWidget;

namespace brantor {

class VCustomPortfolio;
class VModel;
class VVirtualPortfolio;

// Creates, edits and deletes the model's virtual portfolios, and fills the main window's
// portfolio selector, whose entries carry their portfolios.
class TbrVirtualPortfolioManager {
 public:
  // parent: the window the dialogs open over.
  TbrVirtualPortfolioManager(VModel& model, QWidget* parent) : model_(model), parent_(parent) {}

  // "(All)" for the master portfolio, then every virtual portfolio by name.
  void FillList(QComboBox& list) const;
  // The captions after the first from the portfolios' names now.
  void UpdateNames(QComboBox& list) const;
  // A new portfolio "New Portfolio" edited; on OK it joins the model and becomes current.
  bool Add();
  // Edits the current virtual portfolio, which selects its properties again whatever the
  // answer; false on Cancel or while the master portfolio is current.
  bool EditCurrent();
  // Removes the current virtual portfolio, the master portfolio becoming current first; false
  // while the master portfolio is current.
  bool DeleteCurrent();
  bool Edit(VVirtualPortfolio& portfolio);

  // The portfolio an entry carries.
  static VCustomPortfolio* PortfolioAt(const QComboBox& list, int index);

 private:
  VVirtualPortfolio* CurrentVirtual() const;

  VModel& model_;
  QWidget* parent_;
};

}  // namespace brantor
