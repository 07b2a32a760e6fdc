#pragma once

#include "core/identity/object_list.h"
#include "core/model/finance/loan.h"

namespace brantor {

// The loans of an investment, owned by the list.
class VLoanList : public VObjectListOf<VLoan> {
 public:
  explicit VLoanList(VObject* owner) : VObjectListOf<VLoan>(owner, true) {}
};

}  // namespace brantor
