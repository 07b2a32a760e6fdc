#pragma once

#include <QString>

namespace brantor {

class VTenure;

// What a tenure's card shows: its caption and its head lease's dates, "N/A" for a freehold and
// "Missing" for a date the head lease lacks.
struct TTenureCard {
  VTenure* Tenure = nullptr;
  QString Name;
  QString StartDate;
  QString ExpiryDate;
  bool Leasehold = false;

  static TTenureCard Of(VTenure& tenure);
};

}  // namespace brantor
