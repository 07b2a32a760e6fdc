#pragma once

#include <QDialog>
#include <array>
#include <string>

class QComboBox;
class QLabel;
class QStandardItemModel;
class QTreeView;

namespace brantor {

class VCurrencyConverter;
class VCustomPortfolio;
class VDCF;
class VProgress;
class VProperty;
struct VModelOptions;

// The gross-rent items of a DCF regrouped into a tree by up to three of "Section", "Property"
// and "Group", each group summing its members in the investment's currency, beside the flat
// list of items the tree is built from.
class TDCFGroupedDlgForm : public QDialog {
  Q_OBJECT

 public:
  // Neither is owned; both outlive the dialog.
  TDCFGroupedDlgForm(VDCF& dcf, const std::string& currencyCode,
                     const VCurrencyConverter& converter, QWidget* parent = nullptr);

  // True when the user closed with "Close"; false, showing nothing, when the DCF cannot be built.
  static bool ExecuteProperty(VProperty& property, const VModelOptions& options,
                              VProgress& progress, QWidget* parent = nullptr);
  static bool ExecutePortfolio(VCustomPortfolio& portfolio, const VModelOptions& options,
                               VProgress& progress, QWidget* parent = nullptr);

  // Groups by the chosen columns, "Group" only under the section "Costs", and shows the tree;
  // a grouping the engine refuses keeps the tree shown before.
  void Regroup();
  // Shown above the tree where its sums add up several currencies unconverted; nothing when empty.
  void SetTotalsCaption(const std::string& caption);

  QStandardItemModel& TreeModel() const { return *tree_; }
  QStandardItemModel& SourceModel() const { return *source_; }

 private:
  VDCF& dcf_;
  std::string currencyCode_;
  const VCurrencyConverter& converter_;
  std::array<QComboBox*, 3> columns_{};
  QStandardItemModel* tree_;
  QStandardItemModel* source_;
  QTreeView* treeList_;
  QTreeView* sourceTreeList_;
  QLabel* totalsCaption_;
};

}  // namespace brantor
