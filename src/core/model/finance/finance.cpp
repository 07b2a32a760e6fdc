/*
 * Copies loans one by one, each created with this object's list as owner before it is filled and
 * handed over.
 */
#include "core/model/finance/finance.h"

#include <memory>

namespace brantor {

void VFinance::Assign(const VFinance& source) {
  Clear();
  for (const VLoan* loan : source.Loans.Items()) {
    auto copy = std::make_unique<VLoan>(&Loans);
    copy->Assign(*loan);
    Loans.Add(copy.release());
  }
}

}  // namespace brantor
