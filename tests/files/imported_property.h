#pragma once

// The check every import shares: what it brought in can be valued and cash-flowed.
#include <gtest/gtest.h>

#include "core/model/investment/property.h"
#include "core/model/settings/model_options.h"
#include "core/runtime/progress.h"
#include "engine/dcf/builders/property_dcf_builder.h"
#include "engine/dcf/dcf.h"
#include "engine/valuation/property_valuation_builder.h"
#include "engine/valuation/valuation.h"

namespace brantor::testing {

// An imported property values and cash-flows without error.
inline void ExpectValuesAndCashFlows(VProperty& property, const VModelOptions& options) {
  VValuation valuation;
  EXPECT_TRUE(VPropertyValuationBuilder(property).Calculate(valuation, options, property.Date));
  EXPECT_GT(valuation.Gross, 0);
  VDCF& dcf = GetDCF(property);
  VPropertyDCFBuilder builder(property, options, dcf);
  VSilentProgress progress;
  EXPECT_TRUE(dcf.Build(builder, progress));
  EXPECT_GT(dcf.GetRowCount(), 0);
}

}  // namespace brantor::testing
