#pragma once

#include <QDialog>

#include "dialogs/formulas/formula_table.h"
#include "dialogs/formulas/table_scroll.h"

class QButtonGroup;
class QLabel;
class QScrollBar;
class QStandardItemModel;

namespace brantor {

class TFrozenTableView;
class TNumberEdit;

// "Formula Tables": years' purchase, present value and amount of 1 looked up as in printed
// valuation tables, for a first rate and term and their steps, moved with two scroll bars.
class TTablesDlgForm : public QDialog {
  Q_OBJECT

 public:
  explicit TTablesDlgForm(QWidget* parent = nullptr);
  ~TTablesDlgForm() override;

  static void Execute(QWidget* parent = nullptr);

 private:
  QWidget* NewInputs();
  QWidget* NewTable();
  TFormulaTableInput Input() const;
  void FormulaClick();
  void InputChange();
  void FillGrid();
  void Scroll(QScrollBar* bar, TNumberEdit* value, TNumberEdit* step, int lines, int action);

  QButtonGroup* formula_;
  TNumberEdit* years_;
  TNumberEdit* yearsInterval_;
  TNumberEdit* rate_;
  TNumberEdit* rateInterval_;
  TNumberEdit* sinkingFund_;
  TNumberEdit* tax_;
  QLabel* lblSinkingFund_ = nullptr;
  QLabel* lblTax_ = nullptr;
  TFrozenTableView* grid_ = nullptr;
  QStandardItemModel* cells_ = nullptr;
  QScrollBar* sbRate_ = nullptr;
  QScrollBar* sbYears_ = nullptr;
};

}  // namespace brantor
