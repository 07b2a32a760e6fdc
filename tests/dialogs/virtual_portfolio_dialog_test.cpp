/*
 * Drives the virtual portfolio dialog through its widgets and checks what reaches the portfolio:
 * the name, the criteria and the properties they select. Most tests build a portfolio over four
 * master properties, queue a ModalScript and call Execute, which blocks until a scripted click
 * closes the dialog. The loading test instead fills and shows the form itself and reads its rows
 * back. OK writes the grid to the portfolio, while Cancel must leave it untouched.
 */
#include "dialogs/virtual_portfolio_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QMessageBox>
#include <QTableWidget>
#include <string>
#include <vector>

#include "core/model/investment/portfolio.h"
#include "core/model/investment/virtual_portfolio.h"
#include "dialogs/modal_script.h"
#include "support/window_picture.h"

namespace brantor {
namespace {

using testing::Click;
using testing::ModalScript;
using testing::Type;

// One line of the criteria grid; the three strings go into columns 0, 1 and 2 in this order.
struct Row {
  const char* field;
  const char* operation;
  const char* value;
};

// P1 to P4 with their sectors and regions.
class VirtualPortfolioDialog : public ::testing::Test {
 protected:
  // The category names set here matter as well as their values: Sector and Region are offered as
  // fields in the grid next to Name and Ref.
  VirtualPortfolioDialog() {
    const struct {
      const char* name;
      const char* sector;
      const char* region;
    } properties[] = {{"P1", "Office", "South East"},
                      {"P2", "Retail", "South West"},
                      {"P3", "Industrial", "South East"},
                      {"P4", "Retail Warehouse", "Scotland"}};
    for (const auto& p : properties) {
      VProperty& property = master.Properties.AddProperty();
      property.Name = p.name;
      property.Categories.SetValue("Sector", p.sector);
      property.Categories.SetValue("Region", p.region);
    }
  }

  // Fills rows from the top and leaves the rows below as the dialog loaded them. The assertion
  // ends only this function, not the calling test, and it needs a void return type.
  static void Fill(QDialog& dialog, const std::vector<Row>& rows) {
    auto* grid = dialog.findChild<QTableWidget*>("Grid");
    ASSERT_NE(grid, nullptr);
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
      // On a combo that is not editable, setCurrentText selects the entry with this text and
      // changes nothing if there is none, so the strings must be spelled as the lists show them.
      qobject_cast<QComboBox*>(grid->cellWidget(row, 0))->setCurrentText(rows[row].field);
      qobject_cast<QComboBox*>(grid->cellWidget(row, 1))->setCurrentText(rows[row].operation);
      grid->item(row, 2)->setText(rows[row].value);
    }
  }

  // Names come back in the portfolio's order and are compared in that order, so the expected lists
  // follow P1 to P4.
  std::vector<std::string> Selected(VVirtualPortfolio& portfolio) {
    std::vector<std::string> names;
    for (const VProperty* property : portfolio.GetProperties().Items())
      names.push_back(property->Name);
    return names;
  }

  VPortfolio master;
};

TEST_F(VirtualPortfolioDialog, TheCriteriaGridSelectsTheMatchingProperties) {
  struct Case {
    const char* what;
    std::vector<Row> rows;
    std::vector<std::string> selected;
  };
  // A property must pass every row, while commas within a value separate alternatives. In the
  // first case Sector lets P1 and P2 through, as "Retail Warehouse" does not equal "Retail";
  // Region lets P1, P2 and P3 through, whatever the case of "south"; both together leave P1 and
  // P2. "Contains" does take "Retail Warehouse", which brings in P4.
  const std::vector<Case> cases = {
      {"any of several values on every row",
       {{"Sector", "Equals", "Office, Retail"}, {"Region", "Starts With", "south"}},
       {"P1", "P2"}},
      {"a part of the value", {{"Sector", "Contains", "retail"}}, {"P2", "P4"}},
      {"a row without a field is dropped", {{"", "Equals", "x"}}, {"P1", "P2", "P3", "P4"}},
      {"no operation lets every property pass",
       {{"Sector", "(None)", "Office"}},
       {"P1", "P2", "P3", "P4"}}};
  for (const Case& c : cases) {
    // Built anew for each case, so that criteria saved by one do not load into the next.
    VVirtualPortfolio portfolio(master.Properties);
    ModalScript script({[&](QDialog& dialog) {
      Fill(dialog, c.rows);
      Click(dialog, "btnOK");
    }});
    EXPECT_TRUE(TVirtualPortfolioDlgForm::Execute(portfolio)) << c.what;
    EXPECT_TRUE(portfolio.NeedsRefresh);
    EXPECT_EQ(Selected(portfolio), c.selected) << c.what;
  }
}

TEST_F(VirtualPortfolioDialog, LoadsTheCriteriaAndOffersTheFields) {
  VVirtualPortfolio portfolio(master.Properties);
  portfolio.Name = "South";
  // Stored in lower case, but the grid has to show the lists' own spelling, "Region" and "Starts
  // With"; matching by exact case would lose the criterion.
  portfolio.Criteria.Add("region", "starts with", "South");
  portfolio.Criteria.Add("Sector", "Equals", "Office, Retail");
  TVirtualPortfolioDlgForm dialog(portfolio.Finder.GetFieldNames());
  dialog.Load(portfolio);
  dialog.show();
  EXPECT_TRUE(testing::SaveWindowPicture(dialog, "virtual_portfolio_dialog.png"));
  EXPECT_EQ(dialog.Field(0), "Region");
  EXPECT_EQ(dialog.Operation(0), "Starts With");
  EXPECT_EQ(dialog.Value(0), "South");
  // Row 2 is the first without a criterion: its field is blank and its operation reads "(None)".
  EXPECT_EQ(dialog.Field(2), "");
  EXPECT_EQ(dialog.Operation(2), "(None)");
  auto* fields =
      qobject_cast<QComboBox*>(dialog.findChild<QTableWidget*>("Grid")->cellWidget(0, 0));
  QStringList offered;
  for (int i = 0; i < fields->count(); ++i) offered << fields->itemText(i);
  EXPECT_EQ(offered, (QStringList{"", "Name", "Ref", "Region", "Sector"}));
}

TEST_F(VirtualPortfolioDialog, CancelLeavesThePortfolioAsItWas) {
  VVirtualPortfolio portfolio(master.Properties);
  portfolio.Name = "Offices";
  portfolio.Criteria.Add("Sector", "Equals", "Office");
  ModalScript script({[&](QDialog& dialog) {
    Type(dialog, "txtName", "Shops");
    // Overwrites the loaded "Office" in row 0, so the check of GetRow(0) after Cancel would show
    // any write made while editing.
    Fill(dialog, {{"Sector", "Equals", "Retail"}});
    Click(dialog, "btnCancel");
  }});
  EXPECT_FALSE(TVirtualPortfolioDlgForm::Execute(portfolio));
  EXPECT_EQ(portfolio.Name, "Offices");
  EXPECT_EQ(portfolio.Criteria.GetRow(0).Expr, "Office");
}

// The grid shows nine rows; a portfolio read from a file may hold more, and OK keeps them all, in
// their order, after the shown rows.
TEST_F(VirtualPortfolioDialog, KeepsCriteriaBeyondTheNineShown) {
  VVirtualPortfolio portfolio(master.Properties);
  portfolio.Name = "Many";
  // Values 1 to 9 fill the grid and 10 to 12 have no row. The numbered texts show a lost criterion
  // as well as a changed order.
  for (int i = 1; i <= 12; ++i)
    portfolio.Criteria.Add("Sector", "Contains", "Value " + std::to_string(i));
  ModalScript script({[&](QDialog& dialog) { Click(dialog, "btnOK"); }});
  EXPECT_TRUE(TVirtualPortfolioDlgForm::Execute(portfolio));
  ASSERT_EQ(portfolio.Criteria.GetCount(), 12);
  for (int i = 0; i < 12; ++i)
    EXPECT_EQ(portfolio.Criteria.GetRow(i).Expr, "Value " + std::to_string(i + 1));
}

// A name may hold letters, digits, blanks, "-" and "_" only; anything else is refused with the
// message and the dialog stays open.
TEST_F(VirtualPortfolioDialog, RefusesANameThatIsNotPlain) {
  VVirtualPortfolio portfolio(master.Properties);
  std::vector<QString> messages;
  // The steps nest: the first is still clicking OK when a refused name opens a message box, and
  // the next step answers that box. Four bad names therefore need four box steps, which with the
  // dialog itself make the five captions. A name wrongly accepted would close the dialog early and
  // leave fewer. Only the first box's text is recorded, hence the single message expected.
  ModalScript script({[&](QDialog& dialog) {
                        for (const char* name : {"Q1/2008", "Rates 2.1", "End]", "a=b"}) {
                          Type(dialog, "txtName", name);
                          Click(dialog, "btnOK");
                        }
                        // The accepted name holds both permitted signs, "-" and "_", and a digit.
                        Type(dialog, "txtName", "South-East_2");
                        Click(dialog, "btnOK");
                      },
                      [&](QDialog& box) {
                        messages.push_back(static_cast<QMessageBox&>(box).text());
                        box.accept();
                      },
                      [&](QDialog& box) { box.accept(); }, [&](QDialog& box) { box.accept(); },
                      [&](QDialog& box) { box.accept(); }});
  EXPECT_TRUE(TVirtualPortfolioDlgForm::Execute(portfolio));
  EXPECT_EQ(script.captions.size(), 5u);
  EXPECT_EQ(messages,
            std::vector<QString>{"Portfolio name can only contain alpha-numeric characters"});
  EXPECT_EQ(portfolio.Name, "South-East_2");
}

}  // namespace
}  // namespace brantor
