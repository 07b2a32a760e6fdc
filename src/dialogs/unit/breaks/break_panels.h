#pragma once

#include <QWidget>
#include <array>

namespace brantor {

class TBreakPanelForm;
class TNoBreakPanelForm;
class VBreakSchedule;

// The "No Break" panel and the five break panels, two to a row, over a working copy's break
// schedule. Activating a panel changes the schedule's active break at once and colours that
// panel money green; the other break fields reach the schedule only through Store.
class TBreakPanels : public QWidget {
  Q_OBJECT

 public:
  explicit TBreakPanels(QWidget* parent = nullptr);

  // Shows schedule's breaks (not owned; it must outlive the panels' use).
  void Load(VBreakSchedule& schedule);
  // Writes the panels into the loaded schedule.
  void Store() const;

 private:
  void Activate(int panel);
  void Highlight(int panel);

  VBreakSchedule* schedule_ = nullptr;
  TNoBreakPanelForm* noBreak_;
  std::array<TBreakPanelForm*, 5> breaks_{};
};

}  // namespace brantor
