/*
 * Builds the context menu for one grid cell and wires each entry to the drill-down, the row editor
 * or the valuations. NewMenu tests the row's class and fills the menu for that kind, capturing row
 * and column so that the actions can look the row up again when triggered. Editing takes a longer
 * path: EditRow runs the dialog inside the controller's change tracking and then asks for a
 * recalculation. The three helpers are held by reference, so they must outlive any menu made here.
 */
#include "dialogs/dcf/dialog/dcf_row_menu.h"

#include <QMenu>

#include "core/profiles/rental_profile.h"
#include "dialogs/dcf/dialog/dcf_drill_down.h"
#include "dialogs/dcf/dialog/dcf_row_editor.h"
#include "dialogs/dcf/dialog/dcf_row_valuations.h"
#include "engine/dcf/dcf.h"
#include "engine/dcf/rows/loan_row.h"
#include "engine/dcf/rows/projection_row.h"
#include "engine/dcf/rows/transaction_row.h"
#include "ui/guards/slot_guard.h"
#include "ui/system/brantor_system.h"
#include "ui/system/custom_controller.h"
#include "ui/system/model_change.h"

namespace brantor {

namespace {

// The fold yields true as soon as one cast succeeds, so a row matches if it is any of the listed
// kinds or derives from one.
template <typename... Kinds>
bool IsOneOf(const VCustomRow& row) {
  return ((dynamic_cast<const Kinds*>(&row) != nullptr) || ...);
}

}  // namespace

QMenu* TDCFRowMenu::NewMenu(int row, int column) const {
  const VDCF& dcf = drillDown_.DCF();
  // Tested before the menu is allocated, so the nullptr return leaves nothing to free.
  if (row < 1 || row >= dcf.Grid.GetRowCount()) return nullptr;
  const VCustomRow& shown = dcf.Grid.GetRow(row);
  auto* menu = new QMenu(parent_);
  // Returns the new entry so that a caller can go on to disable or hide it.
  const auto add = [&](const char* caption, std::function<void()> action) {
    QAction* entry = menu->addAction(caption);
    ConnectGuarded(entry, &QAction::triggered, menu, std::move(action));
    return entry;
  };
  const auto edit = [&] {
    // The local helpers capture by reference because they run only during NewMenu; the actions
    // they add run later and so copy row and column.
    add("&Edit...", [this, row] { EditRow(row); })->setEnabled(editor_.HasEditor(row));
  };
  const auto payments = [&] {
    add("&Row Payments...", [this, row, column] { drillDown_.RowPayments(row, column); });
    add("&Cell Payments...", [this, row, column] { drillDown_.CellPayments(row, column); });
  };
  // A reference to the member's target, so the actions that capture it by reference stay valid
  // after NewMenu returns.
  const TDCFRowValuations& valuations = valuations_;
  if (IsOneOf<VLoanRow>(shown)) {
    edit();
    menu->addSeparator();
    add("&Details...", [this, row] { drillDown_.LoanDetails(row); });
  } else if (IsOneOf<VPropertyTransactionRow, VPortfolioTransactionRow>(shown)) {
    edit();
    menu->addSeparator();
    payments();
    menu->addSeparator();
    add("&Valuation...", [&valuations, row] { valuations.Valuation(row); });
    add("E&xit Valuation...",
        [&valuations, row, column] { valuations.ExitValuation(row, column); });
    add("Exit Running &Yields...",
        [&valuations, row, column] { valuations.ExitRunningYields(row, column); });
  } else if (IsOneOf<VPropertyProjectionRow, VPortfolioProjectionRow>(shown)) {
    add("E&xit Valuation...",
        [&valuations, row, column] { valuations.ExitValuation(row, column); });
    add("Exit Running &Yields...",
        [&valuations, row, column] { valuations.ExitRunningYields(row, column); });
    add("Exit E&quivalent Yield...",
        [&valuations, row, column] { valuations.ExitEquivalentYield(row, column, false); });
    add("Exit &True Equivalent Yield...", [&valuations, row, column] {
      valuations.ExitEquivalentYield(row, column, true);
    })->setVisible(false);
  } else {
    edit();
    menu->addSeparator();
    payments();
    // Enabled for an empty profile too, as only nullptr disables it; ShowProfile then tells the
    // user that there is nothing to display.
    add("Rental &Profile...", [this, row] {
      drillDown_.RentalProfile(row);
    })->setEnabled(drillDown_.ProfileOf(row) != nullptr);
    menu->addSeparator();
    const bool unit = valuations.HasUnit(row);
    add("&Valuation...", [&valuations, row] { valuations.UnitValuation(row); })->setEnabled(unit);
    add("E&xit Valuation...", [&valuations, row, column] {
      valuations.UnitExitValuation(row, column);
    })->setEnabled(unit);
    add("Exit Rental Pro&file...", [this, &valuations, row] {
      // ShowProfile takes a bare pointer, so the profile is kept alive here until it returns.
      const std::unique_ptr<VRentalProfile> profile = valuations.UnitExitRentalProfile(row);
      drillDown_.ShowProfile(profile.get());
    })->setEnabled(unit);
  }
  return menu;
}

// The item edited is the model's own, so a confirmed edit is a change of the model whatever
// becomes of the DCF window.
void TDCFRowMenu::EditRow(int row) const {
  TBrantorCustomController& controller = GetBrantorSystem().Controller();
  // The result comes from the controller and not straight from EditRow, so a change made by a
  // dialog nested in the editor can count even if the editor itself was cancelled.
  const bool changed =
      controller.ChangedModel([&] { return MarkChangedWhen(editor_.EditRow(row)); });
  // An empty recalculate_ is allowed and skipped, as calling it would throw.
  if (changed && recalculate_) recalculate_();
}

}  // namespace brantor
