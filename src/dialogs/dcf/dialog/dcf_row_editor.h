#pragma once

#include <functional>
#include <string>

class QWidget;

namespace brantor {

class VDCF;
class VObject;
struct VModelOptions;

// Opens the editor of the model item behind a row of the DCF grid: a unit's, a loan's, a head
// lease's or freehold's, a cost's, a portfolio cost's, or the property's or portfolio's own on
// its purchase and sale page; an item row's by the kind of its item. Rows are the engine grid's.
class TDCFRowEditor {
 public:
  // None is owned; the DCF is the one shown, its amounts in currencyCode.
  TDCFRowEditor(const VDCF& dcf, const VModelOptions& options, const std::string& currencyCode,
                QWidget* parent)
      : dcf_(dcf), options_(options), currencyCode_(currencyCode), parent_(parent) {}

  // True when the user confirmed an editor, so that the DCF must be recalculated; false, with
  // nothing changed, for a row without one.
  bool EditRow(int row) const;
  bool HasEditor(int row) const { return static_cast<bool>(EditorOf(row)); }

 private:
  // Runs an editor, true when confirmed; empty for a row without one.
  using TEditor = std::function<bool()>;

  TEditor EditorOf(int row) const;
  // The editor of a cost, a portfolio cost or a tenure; empty for another item.
  TEditor ItemEditor(VObject& item) const;

  const VDCF& dcf_;
  const VModelOptions& options_;
  std::string currencyCode_;
  QWidget* parent_;
};

}  // namespace brantor
