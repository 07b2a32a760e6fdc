#pragma once

namespace brantor {

class VCustomPortfolio;
class VModel;
class VPortfolio;
class VProperty;

// What views and dialogs may ask of the controller: the model's current portfolio and property,
// and the operations on properties they offer.
class TBrantorCustomController {
 public:
  explicit TBrantorCustomController(VModel& model) : model_(model) {}
  virtual ~TBrantorCustomController() = default;
  TBrantorCustomController(const TBrantorCustomController&) = delete;
  TBrantorCustomController& operator=(const TBrantorCustomController&) = delete;

  VModel& GetModel() const { return model_; }
  // The master portfolio or the virtual portfolio chosen.
  VCustomPortfolio& GetPortfolio() const;
  VPortfolio& GetMasterPortfolio() const;
  // The selected property, or nullptr.
  VProperty* GetProperty() const;
  // Selects property (or nothing); the property observers are told.
  void SetProperty(VProperty* property);

  virtual void AddProperty() = 0;
  // The selected property, after the user confirms; nothing without one.
  virtual void DeleteProperty() = 0;
  // The property dialog on the selected property at page (0 details, 1 categories,
  // 2 purchase/sale, 3 notes).
  virtual void EditProperty(int page) = 0;
  // Whether EditProperty and AddProperty have a dialog to open.
  virtual bool CanEditProperties() const = 0;
  // The model now has changes to save.
  virtual void SetModified() = 0;

 private:
  VModel& model_;
};

}  // namespace brantor
