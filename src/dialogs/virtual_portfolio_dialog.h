#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QLineEdit;
class QTableWidget;

namespace brantor {

class VVirtualPortfolio;

// The name and criteria of a virtual portfolio: nine rows of field, operation and value. Criteria
// beyond the nine that a file may hold are kept as they are.
class TVirtualPortfolioDlgForm : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kCriterionRows = 9;

  // fieldNames: the fields the criteria may test.
  TVirtualPortfolioDlgForm(const std::vector<std::string>& fieldNames, QWidget* parent = nullptr);

  // Loads portfolio, shows the dialog and on OK writes it back and marks the portfolio to
  // select its properties again. True on OK.
  static bool Execute(VVirtualPortfolio& portfolio, QWidget* parent = nullptr);

  void Load(const VVirtualPortfolio& portfolio);
  void Store(VVirtualPortfolio& portfolio) const;
  // Refuses a name that is not plain, saying so; otherwise closes with OK.
  void accept() override;

  // The texts of row (0 to 8): field, operation and value.
  QString Field(int row) const;
  QString Operation(int row) const;
  QString Value(int row) const;

 private:
  struct TCriterion {
    std::string Field;
    std::string Operation;
    std::string Value;
  };

  QLineEdit* txtName_;
  QTableWidget* grid_;
  std::vector<TCriterion> unshown_;
};

}  // namespace brantor
