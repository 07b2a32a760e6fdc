#pragma once

#include <memory>

#include "dialogs/categories/category_source.h"
#include "dialogs/unit/areas/area_source.h"
#include "ui/forms/brantor_dialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

namespace brantor {

class TBreakPanels;
class TDateEdit;
class TGridView;
class TMoneyEdit;
class TProfileCombo;
class TSectionForm;
class VPortfolio;
class VProperty;
class VRentalProfile;
class VUnit;
struct VModelOptions;

// The editor of one lettable unit: its details and tenure, categories, rent, lease and review
// terms with its profiles, indexation, breaks, areas, re-letting assumptions, overage and notes.
// It edits a working copy of the unit that only OK writes back; the rental profile, rent
// payments and the unit's own profiles are part of that copy.
class TUnitDlgForm : public TBrantorDialog {
  Q_OBJECT

 public:
  // The pages, in the order callers number them.
  enum TPage {
    kDetails,
    kCategories,
    kInterest,
    kIndexation,
    kBreaks,
    kAreas,
    kRelet,
    kOverage,
    kNotes
  };

  // copy: the working copy, belonging to the unit list of its property; options: the model's,
  // for the rental profile.
  TUnitDlgForm(VUnit& copy, const VModelOptions& options, QWidget* parent = nullptr);

  // Shows the dialog on copy (made by the property's unit list from unit) and writes it into
  // unit on OK; openOnInterest shows the Interest page first. True on OK.
  static bool Execute(VUnit& unit, std::unique_ptr<VUnit> copy, bool openOnInterest,
                      const VModelOptions& options, QWidget* parent = nullptr);

 private:
  QWidget* NewDetailsPage();
  QWidget* NewInterestPage();
  QWidget* NewIndexationPage();
  QWidget* NewBreaksPage();
  QWidget* NewAreasPage();
  QWidget* NewReletPage();
  QWidget* NewOveragePage();
  QWidget* NewNotesPage();
  // A profile combo with its "..." button, in form.
  TProfileCombo* AddProfile(TSectionForm& form, const char* name, const char* editName,
                            void (TUnitDlgForm::*edit)(TProfileCombo&));
  // A button named name with its hint (none when empty), running run.
  QPushButton* NewButton(const char* caption, const char* name, const char* hint,
                         void (TUnitDlgForm::*run)());
  void BindFields();
  void FillProfiles();
  // The property's tenures by caption, keeping the one chosen.
  void FillTenures();
  void Connect();

  // Derived controls.
  void ShowUnit();
  void UpdateStatus();
  void UpdateTerm();
  void UpdateUnexpiredTerm();
  void UpdateHoldingOver();
  void SuggestReviewDate();
  void UpdateProfileNote();
  void UpdateOptionControls();
  void UpdateAnniversaryControls();
  void UpdateAreaSummary();

  // Buttons.
  void RecalcProfile();
  void InitialVoidChanged(int months);
  void EditCapProfile(TProfileCombo& combo);
  void EditRateProfile(TProfileCombo& combo);
  // The head-lease or freehold dialog on the chosen tenure.
  void EditTenure();
  void EditRentReceived();
  void ShowRentReceived();
  // The term dialog on the lease term; the expiry date follows it from the start.
  void EditTerm();
  void EditRecurringTerm();
  void EditProfile();
  // The unit's profile as a DCF from the valuation date to the DCF's exit works from it.
  void ShowDCFProfile();
  // The indexation of that profile, grown but not yet indexed, step by step.
  void ShowIndexation();
  // The traditional valuation of the unit as edited so far.
  void ShowValuation();
  // The recalculated copy's profile projected to the DCF's exit and grown.
  void ProjectProfile(VRentalProfile& profile);
  void InsertArea();
  void DeleteArea();
  void RecalcAreas();
  void UpdateERV();

  VUnit& unit_;
  VProperty& property_;
  VPortfolio* master_;
  const VModelOptions& options_;
  TdsCategory categories_;
  TdsArea areas_;
  bool loading_ = false;

  QTabWidget* pages_;
  QLabel* status_;
  QComboBox* tenure_ = nullptr;
  TMoneyEdit* currentRent_ = nullptr;
  QCheckBox* holdingOver_ = nullptr;
  TMoneyEdit* erv_ = nullptr;
  QCheckBox* outstandingRR_ = nullptr;
  TMoneyEdit* anticipatedRent_ = nullptr;
  QLineEdit* rentReceived_ = nullptr;
  TDateEdit* startDate_ = nullptr;
  TDateEdit* reviewDate_ = nullptr;
  TDateEdit* expiryDate_ = nullptr;
  QLineEdit* term_ = nullptr;
  QLineEdit* unexpiredTerm_ = nullptr;
  QSpinBox* reviewFrequency_ = nullptr;
  TProfileCombo* capProfile_ = nullptr;
  TProfileCombo* growthProfile_ = nullptr;
  TProfileCombo* indexProfile_ = nullptr;
  QSpinBox* initialVoid_ = nullptr;
  QLabel* profileNote_ = nullptr;
  QCheckBox* overrideAnniversary_ = nullptr;
  QComboBox* annMonth_ = nullptr;
  QSpinBox* annDay_ = nullptr;
  TBreakPanels* breaks_ = nullptr;
  TGridView* areaGrid_ = nullptr;
  QTableWidget* ervGrid_ = nullptr;
  QLabel* areaITZA_ = nullptr;
  QLabel* totalArea_ = nullptr;
  QLabel* zoneARate_ = nullptr;
  QLineEdit* recurringLeaseTerm_ = nullptr;
  QCheckBox* overageEnabled_ = nullptr;
  TDateEdit* overageEndDate_ = nullptr;
  QPlainTextEdit* notes_ = nullptr;
};

}  // namespace brantor
