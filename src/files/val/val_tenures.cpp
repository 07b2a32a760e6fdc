// The tenures of a ".val" file and the head leases of the leasehold ones.
#include "core/model/tenures/head_lease.h"
#include "core/model/tenures/tenure.h"
#include "core/runtime/money.h"
#include "core/runtime/period.h"
#include "core/runtime/text_compare.h"
#include "files/val/val_dates.h"
#include "files/val/val_reader.h"

namespace brantor {

namespace {

// One row of a lease record's head-rent table.
struct HeadRentRow {
  TDateTime Date;
  std::string Text;
};

HeadRentRow HeadRentRowAt(const VValRecord& record, int row) {
  const auto index = static_cast<std::size_t>(row);
  return {ZDateToDate(record.Int32(174 + 4 * index)),
          std::string{TrimText(record.Text(234 + 32 * index, 32))}};
}

}  // namespace

void VValReader::ReadTenure(const VValRecord& record, VTenure& tenure) const {
  tenure.Name = record.Name();
  if (record.Int16(68) == 1) ReadHeadLease(record, tenure.CreateHeadLease());
}

void VValReader::ReadHeadLease(const VValRecord& record, VHeadLease& headLease) const {
  VLease& lease = headLease.Lease;
  lease.StartDate = ZDateToDate(record.Int32(158));
  lease.ExpiryDate = ZDateToDate(record.Int32(74));
  lease.ReviewFrequency = record.Int16(168);
  // A lease without a start is taken as a 100-year term ending on its expiry.
  if (lease.StartDate == kEmptyDate && lease.ExpiryDate != kEmptyDate) {
    lease.StartDate = PeriodStartDate(VPeriod{.Years = 100}, lease.ExpiryDate);
  }
  headLease.NextReviewDate = ZDateToDate(record.Int32(164));
  headLease.MinimumRent.BaseRent = Money::FromDouble(record.Double(134));
  headLease.MinimumRent.Minimum = Money::FromDouble(record.Double(126));
  headLease.MinimumRent.Margin = Money::FromDouble(record.Double(718));
  ReadHeadRent(record, headLease);
  if (record.Int16(70) != 0) {
    headLease.HeadRent = THeadRentMethod::Profile;
  } else {
    headLease.HeadRent = THeadRentMethod::AsWhen;
    headLease.HeadRentPercentage = record.Double(110);
  }
}

void VValReader::ReadHeadRent(const VValRecord& record, VHeadLease& headLease) const {
  // Row 0 is the rent passing, row 1 the next review, the later rows the reviews after it.
  const HeadRentRow current = HeadRentRowAt(record, 0);
  if (current.Date < valuationDate_) {
    if (IsAmountText(current.Text)) {
      headLease.CurrentRent = Money::FromDouble(ValTextToFloat(current.Text));
    } else if (IsPercentText(current.Text)) {
      headLease.Geared = true;
      headLease.Gearing = ValTextToFloat(current.Text);
    }
  }
  const HeadRentRow next = HeadRentRowAt(record, 1);
  if (next.Date > valuationDate_ && StartsWithDigit(next.Text)) {
    if (IsAmountText(next.Text)) {
      headLease.ERV.Value = ValTextToFloat(next.Text);
    } else {
      headLease.Geared = true;
      headLease.Gearing = ValTextToFloat(next.Text);
    }
    headLease.NextReviewDate = next.Date;
  }

  VRentalProfile& profile = headLease.RentalProfile;
  profile.Auto = true;
  headLease.CalcRentalProfile(valuationDate_);
  TDateTime lastDate = kEmptyDate;
  double lastValue = 0;
  TRentBasis lastBasis = TRentBasis::Amount;
  for (int row = 2; row <= 10; ++row) {
    const HeadRentRow review = HeadRentRowAt(record, row);
    if (!(review.Date > valuationDate_)) continue;
    profile.Auto = false;
    lastDate = review.Date;
    lastValue = ValTextToFloat(review.Text);
    lastBasis = IsPercentText(review.Text) ? TRentBasis::Geared : TRentBasis::Amount;
    profile.AddRow(TRentEvent::Review, lastBasis, lastDate, Money::FromDouble(lastValue));
  }
  profile.Sort();
  if (lastValue == 0) return;
  // The rows the automatic profile put after the last review continue at its rent.
  for (int index = profile.IndexAfter({}, lastDate); index > 1 && index < profile.GetCount();
       ++index) {
    profile.GetRow(index).Amount = lastValue;
    profile.GetRow(index).Basis = lastBasis;
  }
}

}  // namespace brantor
