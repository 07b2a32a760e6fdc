#pragma once

#include <functional>

class QMenu;
class QWidget;

namespace brantor {

class TDCFDrillDown;
class TDCFRowEditor;
class TDCFRowValuations;

// The pop-up menu of a row of the DCF grid, chosen by the row's kind: a loan's offers its
// editor and account; a transaction's its editor, payments and valuations; a projection's the
// exit reports; any other its editor, payments, rental profiles and the unit's valuations, each
// enabled only where the row has what it shows.
// Rows and columns are the engine grid's.
class TDCFRowMenu {
 public:
  // None is owned; recalculate runs after an editor changed the model.
  TDCFRowMenu(const TDCFDrillDown& drillDown, const TDCFRowEditor& editor,
              const TDCFRowValuations& valuations, std::function<void()> recalculate,
              QWidget* parent)
      : drillDown_(drillDown),
        editor_(editor),
        valuations_(valuations),
        recalculate_(std::move(recalculate)),
        parent_(parent) {}

  // The menu for the cell, owned by the caller; nullptr outside the grid's rows.
  QMenu* NewMenu(int row, int column) const;
  // The row's editor; a confirmed edit marks the model changed. The DCF is recalculated once it
  // is confirmed, or once a dialog opened from it changed the model, whatever became of it.
  void EditRow(int row) const;

 private:
  const TDCFDrillDown& drillDown_;
  const TDCFRowEditor& editor_;
  const TDCFRowValuations& valuations_;
  std::function<void()> recalculate_;
  QWidget* parent_;
};

}  // namespace brantor
