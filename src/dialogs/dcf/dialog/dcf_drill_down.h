#pragma once

#include <string>

class QWidget;

namespace brantor {

class VDCF;
class VMessageBoxes;
class VRentalProfile;

// The ways from a row of the DCF grid into the payments, profile or account behind it. Rows and
// columns are the engine grid's (row 0 the header, column c cell c).
class TDCFDrillDown {
 public:
  // None is owned; the DCF is the one shown.
  TDCFDrillDown(const VDCF& dcf, const std::string& currencyCode, VMessageBoxes& messageBoxes,
                QWidget* parent)
      : dcf_(dcf), currencyCode_(currencyCode), messageBoxes_(messageBoxes), parent_(parent) {}

  const VDCF& DCF() const { return dcf_; }

  // "No row payments." past the row's cells; the payments of a payment row, nothing for another.
  void RowPayments(int row, int column) const;
  // "No cell payments." past the row's cells; else the cell's payments.
  void CellPayments(int row, int column) const;
  // The profile of a unit's rent or of a head rent, or the unit's a cost row's payments are
  // worked from; nullptr for another row.
  const VRentalProfile* ProfileOf(int row) const;
  // That profile; "No rental profile to display." for an empty one, nothing for another row.
  void RentalProfile(int row) const;
  // Nothing for no profile, "No rental profile to display." for an empty one.
  void ShowProfile(const VRentalProfile* profile) const;
  // The account of a loan's row.
  void LoanDetails(int row) const;

 private:
  const VDCF& dcf_;
  std::string currencyCode_;
  VMessageBoxes& messageBoxes_;
  QWidget* parent_;
};

}  // namespace brantor
