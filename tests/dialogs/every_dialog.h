/*
 * Builds one small model and the objects that dialogs edit, and gives a test a list of factories
 * that each open one dialog on them. A test derives from the fixture, may change its members
 * first, walks Cases() and calls make, which builds a fresh dialog for the caller to own, show and
 * close. The factories reach the fixture's members by reference, so neither a case nor its dialog
 * may outlive the fixture. The members serve all the cases of a test in turn, so what one dialog
 * writes into them is there when the next one opens.
 */
#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/model/container/model.h"
#include "core/model/data_source/error_log.h"
#include "core/model/units/calc_unit_rental_profile.h"
#include "core/options/options.h"
#include "core/runtime/process_memory.h"
#include "core/settings/default_categories.h"
#include "dialogs/assumptions/assumptions_dialog.h"
#include "dialogs/assumptions/global_assumptions_dialog.h"
#include "dialogs/confirm_password_dialog.h"
#include "dialogs/costs/cost_dialog.h"
#include "dialogs/costs/portfolio_cost_dialog.h"
#include "dialogs/currencies/currency_scenario_dialog.h"
#include "dialogs/currencies/currency_select_dialog.h"
#include "dialogs/data_source/data_source_dialog.h"
#include "dialogs/data_source/error_log_dialog.h"
#include "dialogs/dcf/accounts/indexation_dialog.h"
#include "dialogs/dcf/accounts/term_dialog.h"
#include "dialogs/dcf/drilldown/memo_dialog.h"
#include "dialogs/excel/excel_export_dialog.h"
#include "dialogs/excel/excel_import_dialog.h"
#include "dialogs/export_pisces_dialog.h"
#include "dialogs/finance/finance_dialog.h"
#include "dialogs/finance/loan_dialog.h"
#include "dialogs/formulas/tables_dialog.h"
#include "dialogs/get_password_dialog.h"
#include "dialogs/import_pisces_dialog.h"
#include "dialogs/investment_costs/investment_costs_dialog.h"
#include "dialogs/options/excel_options_dialog.h"
#include "dialogs/options/model_options_dialog.h"
#include "dialogs/pisces_messages_dialog.h"
#include "dialogs/portfolio/portfolio_dialog.h"
#include "dialogs/preferences/preferences_dialog.h"
#include "dialogs/profiles/profile_setup.h"
#include "dialogs/profiles/profile_setup_dialog.h"
#include "dialogs/profiles/rate_dialog.h"
#include "dialogs/property/property_dialog.h"
#include "dialogs/schedules/recurrence_dialog.h"
#include "dialogs/schedules/trigger_dialog.h"
#include "dialogs/schedules/void_dialog.h"
#include "dialogs/set_password_dialog.h"
#include "dialogs/settings/categories/category_setup_dialog.h"
#include "dialogs/settings/currencies/currency_codes_dialog.h"
#include "dialogs/settings/defaults/defaults_dialog.h"
#include "dialogs/settings/exchange_rates/exchange_rates_dialog.h"
#include "dialogs/settings/rounding/rounding_dialog.h"
#include "dialogs/settings/system/system_options_dialog.h"
#include "dialogs/tenure/freehold_dialog.h"
#include "dialogs/tenure/head_lease_dialog.h"
#include "dialogs/test_data/test_data_choice.h"
#include "dialogs/test_data/test_data_create_dialog.h"
#include "dialogs/test_data/test_data_update_dialog.h"
#include "dialogs/unit/cap/cap_rate_dialog.h"
#include "dialogs/unit/payments/rent_payments_dialog.h"
#include "dialogs/unit/profile/add_review_dialog.h"
#include "dialogs/unit/profile/rental_profile_dialog.h"
#include "dialogs/unit/unit_dialog.h"
#include "dialogs/valuation/valuation_settings_dialog.h"
#include "dialogs/virtual_portfolio_dialog.h"
#include "support/let_unit_model.h"
#include "support/recording_controller.h"
#include "support/recording_report_driver.h"
#include "support/scripted_message_boxes.h"
#include "ui/prompts/file_dialogs.h"
#include "ui/system/brantor_system.h"

namespace brantor::testing {

// A dialog to open, by its factory.
struct DialogCase {
  // Names the case in traces and failure messages. It is a bare pointer, so it has to be a literal
  // or other text that outlives the case.
  const char* dialog;
  // May be called again for another dialog of the same kind: a test can look over the widgets of
  // one and then open a new one for each widget it wants to try. The dialog comes back unshown.
  std::function<std::unique_ptr<QDialog>()> make;
  // Where a dialog whose first page has no field starts; "" for one that starts in a field.
  const char* startsOn = "";
};

// One property in pounds with a let unit, a head lease and a cost, in a fund with a loan, and the
// objects the other dialogs edit: every dialog a test can open on them, each with its factory.
// The unit and tenure dialogs edit copies taken when they open, so a test may fill the model
// first.
class EveryDialog : public ::testing::Test {
 protected:
  // The controller takes model and the services take the address of boxes, so both are declared
  // above system: they are built before it and destroyed after it.
  EveryDialog()
      : system(std::make_unique<RecordingController>(model),
               TSystemServices{.MessageBoxes = &boxes}) {
    // Some factories below write the same currency and date out again, as "GBP" and Day(1, 1,
    // 2007), so a change here has to be made there too.
    data.Property.CurrencyCode = "GBP";
    data.Property.Date = Day(1, 1, 2007);
    data.AddLeasehold("Head lease");
    // The two currency code dialogs open on the fixture's own list, filled here from the
    // application's, so that they are not handed the application's list itself.
    codes.Assign(*VOptions::Instance().CurrencyCodes);
  }

  // Looked up when a factory runs, not when Cases() does, so a tenure that a test adds at the end
  // becomes the one that Head lease and Freehold open on. The list must not be empty, which the
  // lease added in the constructor sees to.
  VTenure& Tenure() { return *data.Property.Tenures.Items().back(); }

  // Opens nothing itself: each dialog is built only when its make is called, on the members as
  // they are by then. So a test may take the list first and fill the model afterwards.
  std::vector<DialogCase> Cases() {
    // These locals are references on purpose. The lambdas capture by reference and run after
    // Cases() has returned, when a local held by value would be gone; through a reference they
    // reach the object itself, which lives on.
    VProperty& property = data.Property;
    VUnit& unit = data.Unit;
    // This belongs to the application's options and not to the fixture. What a test changes
    // through the Portfolio, Exchange rates or System options dialog is not put back when the
    // fixture goes, and later tests in the same process may see it.
    VFXScenarioManager& scenarios = *VOptions::Instance().FXScenarios;
    const VModelOptions& options = data.Options;
    // The vector copies its entries out of the braces, and std::function takes only what can be
    // copied. A factory therefore can't carry a unique_ptr in its capture; it has to make such an
    // object inside its body. A case that gives two values leaves startsOn at "".
    return {
        {"Unit",
         [&] {
           // The fixture owns the copy, so that it stays alive after the lambda returns, while the
           // dialog is open. A second call frees the copy made by the first.
           unitCopy = property.Units.NewUnitCopy(unit);
           return std::make_unique<TUnitDlgForm>(*unitCopy, options);
         }},
        {"Property", [&] { return std::make_unique<TPropertyDlgForm>(property, options); }},
        {"Portfolio",
         [&] { return std::make_unique<TPortfolioDlgForm>(data.Portfolio, options, scenarios); }},
        {"Head lease",
         [&] {
           // This dialog is given both the tenure in the model and the copy, and the fixture keeps
           // the copy alive as it does the unit's.
           tenureCopy = property.Tenures.NewTenureCopy(Tenure());
           return std::make_unique<TTenureDlgForm>(Tenure(), *tenureCopy, options);
         }},
        {"Freehold", [&] { return std::make_unique<TFreeholdDlgForm>(Tenure()); }},
        {"Cost", [&] { return std::make_unique<TCostDlgForm>(cost); }},
        {"Portfolio cost",
         [&] { return std::make_unique<TPortfolioCostDlgForm>(portfolioCost, "GBP"); }},
        {"Finance", [&] { return std::make_unique<TFinanceDlgForm>(finance, "GBP"); }},
        {"Loan", [&] { return std::make_unique<TLoanDlgForm>(loan, "GBP"); }},
        {"Cap rate", [&] { return std::make_unique<TCapRateDlgForm>(capProfile, true); }},
        {"Rate profile", [&] { return std::make_unique<TRateDlgForm>(rateProfile, true); }},
        {"Rental profile",
         [&] {
           // Unlike the Unit case, this one hands over the profile of the model's own unit, the
           // unit that calculator is also built on.
           return std::make_unique<TRentalProfileDlgForm>(unit.RentalProfile, calculator, false,
                                                          "GBP", Day(1, 1, 2007));
         }},
        {"Add review", [&] { return std::make_unique<TAddReviewDlgForm>("GBP"); }},
        {"Rent payments", [&] { return std::make_unique<TRentPaymentsDlgForm>(received); }},
        {"Investment costs",
         [&] {
           return std::make_unique<TInvestmentCostsDlgForm>(property, property.Purchase.Costs,
                                                            true);
         }},
        {"Trigger", [&] { return std::make_unique<TTriggerDlgForm>(trigger); }},
        {"Void", [&] { return std::make_unique<TVoidDlgForm>(voidPeriod); }},
        {"Recurrence", [&] { return std::make_unique<TRecurrenceDlgForm>(recurrence); }},
        {"Term", [&] { return std::make_unique<TTermDlgForm>(); }},
        {"Model options", [&] { return std::make_unique<TModelOptionsDlgForm>(modelOptions); }},
        {"Excel options",
         [&] { return std::make_unique<TExcelOptionsDlgForm>(excelOptions, "/models/Fund.brm"); }},
        {"Valuation settings",
         [&] { return std::make_unique<TValuationSettingsDlgForm>(settings, nullptr); }},
        {"Data source", [&] { return std::make_unique<TDataSourceDlgForm>(source, "/models/"); }},
        {"Profile setup",
         [&] {
           // The dialog takes over the setup object, so each call builds a new one.
           return std::make_unique<TProfileSetupDlgForm>(
               std::make_unique<TProfileSetupProperty>(property), model);
         }},
        {"Virtual portfolio",
         [&] { return std::make_unique<TVirtualPortfolioDlgForm>(fieldNames); }},
        {"Currency scenario",
         [&] {
           return std::make_unique<TCurrencyScenarioDlgForm>(
               scenario, std::vector<std::string>{"GBP", "USD"});
         }},
        {"Currency select", [&] { return std::make_unique<TCurrencySelectDlgForm>(codes); }},
        {"Currency codes", [&] { return std::make_unique<TCurrencyDlgForm>(codes); }},
        {"Rounding", [&] { return std::make_unique<TRoundingDlgForm>(rounding); }},
        {"Defaults", [&] { return std::make_unique<TDefaultsDlgForm>(defaults); }},
        {"Categories",
         [&] {
           return std::make_unique<TCategorySetupDlgForm>(categories, VDefaultPropertyCategories());
         }},
        {"Exchange rates", [&] { return std::make_unique<TExchangeRatesDlgForm>(scenarios); }},
        {"System options",
         [&] { return std::make_unique<TSystemOptionsDlgForm>(VOptions::Instance()); },
         "btnRounding"},
        {"Assumptions",
         [&] { return std::make_unique<TAssumptionsDlgForm>(property.GlobalAssumptions); }},
        {"Global assumptions",
         [&] { return std::make_unique<TGlobalAssumptionsGridDlgForm>(model); }},
        {"Preferences", [&] { return std::make_unique<TPreferencesDlgForm>(); }},
        {"Formula tables", [&] { return std::make_unique<TTablesDlgForm>(); }},
        {"Test data", [&] { return std::make_unique<TTestDataCreateDlgForm>(choice); }},
        {"Test data update", [&] { return std::make_unique<TTestDataUpdateDlgForm>(increase); }},
        {"Get password", [&] { return std::make_unique<TGetPasswordDlgForm>(); }},
        {"Confirm password", [&] { return std::make_unique<TConfirmPasswordDlgForm>(); }},
        {"Set password", [&] { return std::make_unique<TSetPasswordDlgForm>("secret"); }},
        {"Import PISCES", [&] { return std::make_unique<TImportPISCESDlgForm>("/models/"); }},
        {"Export PISCES", [&] { return std::make_unique<TExportPISCESDlgForm>("/models/"); }},
        {"Excel export",
         [&] {
           return std::make_unique<TExportExcelDlgForm>(model, *VOptions::Instance().Paths, files,
                                                        boxes);
         }},
        {"Excel import",
         [&] {
           // This import function reads nothing and answers false, so that pressing OK with an
           // existing file can't change the model.
           return std::make_unique<TImportExcelDlgForm>([](const std::string&) { return false; },
                                                        files, boxes);
         }},
    };
  }

  // Separate from data: the let unit, the lease and the cost are put in data, and nothing here
  // adds a property to model. The Excel export, Profile setup and Global assumptions cases work on
  // model, so a test that wants rows there has to add them.
  VModel model;
  ScriptedMessageBoxes boxes;
  TBrantorSystem system;
  LetUnitModel data;
  CancelledFileDialogs files;
  // Runs as the members are built, before the constructor's body, and needs data to be declared
  // above it. The cost is therefore in before the currency, the date and the head lease are set.
  VCost& cost = data.AddCost("Service Charge", TCostBasis::Amount, 5000);
  VTrigger trigger;
  VVoidPeriod voidPeriod;
  VRecurrence recurrence;
  VModelOptions modelOptions;
  VExcelOptions excelOptions;
  VValuationSettings settings;
  VRateProfile rateProfile;
  VCapProfile capProfile;
  VFinance finance;
  VLoan loan;
  VPortfolioCost portfolioCost;
  VRentReceived received;
  VDataSource source{model};
  VFXRateScenario scenario;
  VRoundingRules rounding{""};
  VDefaults defaults{""};
  VCategoryRegistry categories{""};
  VCurrencyCodeList codes{""};
  TTestDataChoice choice = TTestDataChoice::Defaults(Day(1, 1, 2007));
  double increase = 0;
  // Declared after data, so that both copies are destroyed before the property whose lists made
  // them.
  std::unique_ptr<VTenure> tenureCopy;
  std::unique_ptr<VUnit> unitCopy;
  const std::vector<std::string> fieldNames = {"Name", "Town"};
  // Built on the unit and options inside data, so it has to stay below data.
  VCalcUnitRentalProfile calculator{data.Unit, data.Options};
};

}  // namespace brantor::testing
