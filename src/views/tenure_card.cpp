/*
 * Takes a snapshot of a tenure as display texts, keeping a pointer to the tenure so that later
 * actions can find it; the texts go stale when the tenure changes.
 */
#include "views/tenure_card.h"

#include "core/model/tenures/head_lease.h"
#include "core/model/tenures/tenure.h"
#include "core/runtime/text_conversions.h"

namespace brantor {

namespace {

QString LeaseDate(TDateTime date) {
  return date > 0 ? QString::fromStdString(DateToDMYText(date)) : QString("Missing");
}

}  // namespace

TTenureCard TTenureCard::Of(VTenure& tenure) {
  TTenureCard card;
  card.Tenure = &tenure;
  card.Name = QString::fromStdString(tenure.GetCaption());
  card.Leasehold = tenure.HasHeadLease();
  if (!card.Leasehold) {
    card.StartDate = card.ExpiryDate = "N/A";
    return card;
  }
  // Reached only with a head lease, which RequireHeadLease needs.
  const VLease& lease = tenure.RequireHeadLease().Lease;
  card.StartDate = LeaseDate(lease.StartDate);
  card.ExpiryDate = LeaseDate(lease.ExpiryDate);
  return card;
}

}  // namespace brantor
