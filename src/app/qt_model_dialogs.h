/*
 * Implements the model data module's dialog interface with Qt, so that module needs no widget
 * types. The single parent pointer is the only state, and the dialogs share it.
 */
#pragma once

#include "app/model_dialogs.h"

class QWidget;

namespace brantor {

// The model data module's dialogs shown with Qt over parent (not owned).
class TQtModelDialogs : public VModelDialogs {
 public:
  explicit TQtModelDialogs(QWidget* parent = nullptr) : parent_(parent) {}
  // Affects only dialogs opened afterwards, so the object can be created before its window exists.
  void SetParent(QWidget* parent) { parent_ = parent; }

  std::optional<TPISCESFileChoice> ImportPISCES(const std::string& folder) override;
  std::optional<TPISCESFileChoice> ExportPISCES(const std::string& folder,
                                                const std::string& fileName) override;
  void ShowPISCESMessages(const std::string& caption, const std::string& message,
                          const std::vector<std::string>& lines) override;
  bool SetPassword(std::string& password) override;
  bool CreateTestData(VData& data) override;
  bool UpdateTestData(VModel& model) override;

 private:
  QWidget* parent_;
};

}  // namespace brantor
