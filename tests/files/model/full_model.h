#pragma once

#include "support/model_document_text.h"

namespace brantor {

class VData;

namespace testing {

// Fills data with one of every kind of object a model document holds: two properties, a
// leasehold tenure with its head lease, let units, local and shared profiles, rental profiles
// with every row kind, breaks, assumptions at both levels, indexation, costs of every schedule
// and basis, a loan, a purchase and a sale, valuation and DCF settings, a virtual portfolio with
// criteria and a data file.
void BuildFullModel(VData& data);

}  // namespace testing
}  // namespace brantor
