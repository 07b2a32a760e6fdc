#pragma once

class QString;
class QWidget;

namespace brantor {

class TViewForm;

// The window the controller places its views in and keeps the title of.
class TControllerHost {
 public:
  virtual ~TControllerHost() = default;
  virtual QWidget& TopPanel() = 0;
  // Places view in the lower panel, which owns it from then on; ShowLowerView shows it.
  virtual void AddLowerView(TViewForm& view) = 0;
  // Shows view in the lower panel in place of the one shown before.
  virtual void ShowLowerView(TViewForm& view) = 0;
  virtual void SetTitle(const QString& title) = 0;
  // The portfolio selector filled again, its first entry chosen.
  virtual void FillVirtualPortfolios() = 0;
};

}  // namespace brantor
