/*
 * Works out a property's valuation and then its cash flow with the engine, raising an error at the
 * first that fails.
 */
#include "files/pisces/pisces_figures.h"

#include "core/model/investment/property.h"
#include "core/runtime/error.h"
#include "core/runtime/progress.h"
#include "engine/dcf/builders/property_dcf_builder.h"
#include "engine/dcf/dcf.h"
#include "engine/valuation/property_valuation_builder.h"
#include "engine/valuation/valuation.h"

namespace brantor {

void VEngineFigures::Update(VProperty& property, const VModelOptions& options) {
  if (!VPropertyValuationBuilder(property).Calculate(GetValuation(property), options,
                                                     property.Date)) {
    // Raised before the cash flow is touched, which then keeps what it held.
    RaiseError("The valuation could not be worked out");
  }
  VSilentProgress progress;
  // The builder and Build must share this one object.
  VDCF& dcf = GetDCF(property);
  VPropertyDCFBuilder builder(property, options, dcf);
  if (!dcf.Build(builder, progress)) RaiseError("The cash flow could not be built");
}

}  // namespace brantor
