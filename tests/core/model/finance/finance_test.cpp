/*
 * Checks that a finance object owns its loans: Assign replaces them with separate copies in the
 * same order, and Clear frees them.
 */
#include "core/model/finance/finance.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace brantor {
namespace {

void AddLoan(VFinance& finance, const std::string& name, double amount) {
  auto loan = std::make_unique<VLoan>(&finance.Loans);
  loan->Name = name;
  loan->Amount = amount;
  // The list takes over the loan, so the unique_ptr has to let go of it.
  finance.Loans.Add(loan.release());
}

TEST(FinanceTest, AssignReplacesTheLoansWithCopiesInOrder) {
  VObject owner;
  VFinance source;
  AddLoan(source, "Senior", 700000);
  AddLoan(source, "Mezzanine", 150000);
  VFinance target(&owner);
  AddLoan(target, "Old", 1);

  target.Assign(source);
  ASSERT_EQ(target.Loans.GetCount(), 2);
  for (int i = 0; i < 2; ++i) {
    const VLoan* copy = target.Loans.GetItem(i);
    const VLoan* original = source.Loans.GetItem(i);
    EXPECT_NE(copy, original);
    EXPECT_EQ(copy->Name, original->Name);
    EXPECT_EQ(copy->Amount, original->Amount);
    // The copies belong to the owner given to the target, not to anything on the source side.
    EXPECT_EQ(copy->GetOwner(), &owner);
  }
}

TEST(FinanceTest, ClearFreesEveryLoan) {
  VFinance finance;
  AddLoan(finance, "Senior", 700000);
  // The ID is saved first, because the loan is gone once Clear has run.
  const TGUID id = finance.Loans.GetItem(0)->GetID();
  finance.Clear();
  EXPECT_EQ(finance.Loans.GetCount(), 0);
  EXPECT_EQ(VObject::FindByID(id), nullptr);
}

}  // namespace
}  // namespace brantor
