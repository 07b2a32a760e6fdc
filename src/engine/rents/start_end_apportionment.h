#pragma once

#include "core/runtime/date_time.h"
#include "core/runtime/working.h"
#include "engine/payments/payment_list.h"

namespace brantor {

// Cuts a rent stream that runs from one payment date before startDate to one after endDate
// down to the rent from startDate to endDate: the payments for the periods holding the start
// and the end become their shares of those periods by days, and the payment outside the lease
// is dropped (the one after the end in advance, the one before the start in arrears).
// Raises "Not enough payments" for fewer than two payments, "First payment should precede
// Start Date" and "Last payment should follow End Date" when the stream does not straddle them.
// The cut payments explain themselves when the working is asked for.
void ApportionStartAndEnd(VPaymentList& payments, bool advance, TDateTime startDate,
                          TDateTime endDate, TWorking working = TWorking::Written);

}  // namespace brantor
