#pragma once

#include <memory>
#include <vector>

#include "ui/forms/brantor_dialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class QWidget;

namespace brantor {

class TDateEdit;
class TEnumCombo;
class TPercentEdit;
class TProfileCombo;
class VHeadLease;
class VProperty;
class VTenure;
struct VModelOptions;

// "Head Lease": the editor of a leasehold tenure and the lease it is held under: the landlord,
// the head rent from a profile of its own (geared to the rents under it or not) or as and when
// gross rent is received, the lease and its minimum rent, and how the head lease is valued. It
// edits a working copy that only OK gives back; the gearing figures and "Gross Rent..." read the
// tenure and its units as the model holds them.
class TTenureDlgForm : public TBrantorDialog {
  Q_OBJECT

 public:
  enum TPage { kDetails, kValuation };

  // tenure: the edited tenure of a property; copy: its working copy, made by the property's
  // tenure list; options: the model's.
  TTenureDlgForm(VTenure& tenure, VTenure& copy, const VModelOptions& options,
                 QWidget* parent = nullptr);

  // Shows the dialog on copy and writes it into tenure on OK. True on OK. tenure must have a
  // head lease.
  static bool Execute(VTenure& tenure, std::unique_ptr<VTenure> copy, const VModelOptions& options,
                      QWidget* parent = nullptr);

 private:
  QWidget* NewDetailsPage();
  QWidget* NewValuationPage();
  void BindFields();
  void Connect();

  void ShowTenure();
  void UpdateMethodPanels();
  void UpdateValuationPanels();
  void UpdateGearingValues();
  void UpdateTerm();
  void UpdateUnexpiredTerm();
  void ShowRentReceived();

  void RecalcProfile();
  void EditTerm();
  void EditRentReceived();
  void EditProfile();
  void EditCapProfile();
  void ShowValuation();
  void ShowGrossRent();

  VTenure& tenure_;
  VTenure& copy_;
  VHeadLease& headLease_;
  VProperty& property_;
  const VModelOptions& options_;

  QTabWidget* pages_;
  QLineEdit* name_ = nullptr;
  QRadioButton* rentalProfile_ = nullptr;
  QRadioButton* asWhen_ = nullptr;
  // The controls of each panel, labels included, enabled together.
  std::vector<QWidget*> profilePanel_;
  std::vector<QWidget*> asWhenPanel_;
  std::vector<QWidget*> deductionPanel_;
  std::vector<QWidget*> capitalPanel_;
  TPercentEdit* gearing_ = nullptr;
  TEnumCombo* gearedTo_ = nullptr;
  QLabel* gearingValue_ = nullptr;
  QLabel* gearedToValue_ = nullptr;
  QLineEdit* rentReceived_ = nullptr;
  TDateEdit* startDate_ = nullptr;
  TDateEdit* expiryDate_ = nullptr;
  QLineEdit* term_ = nullptr;
  QLineEdit* unexpiredTerm_ = nullptr;
  QRadioButton* incomeDeduction_ = nullptr;
  QRadioButton* capitalValue_ = nullptr;
  QRadioButton* eachUnit_ = nullptr;
  QRadioButton* totalGrossRent_ = nullptr;
  TProfileCombo* capProfile_ = nullptr;
  QCheckBox* overageEnabled_ = nullptr;
  TDateEdit* overageEndDate_ = nullptr;
};

}  // namespace brantor
