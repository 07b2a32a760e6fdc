#pragma once

#include <functional>
#include <string>

namespace brantor {

class TModelData;
class VDataSourceDialogs;
class VMessageBoxes;

// The Model menu's data-source commands on the model's data source: edit its files, refresh
// the model from them after showing what would change, and revert the model to them. The files
// are found beside the open model file when they have no folder of their own.
class TDataSourceFlow {
 public:
  // What the main window shows after the model's data changed: every view reloaded, then the
  // units.
  struct TViews {
    std::function<void()> RefreshViews;
    std::function<void()> ShowUnits;
  };

  // None is owned.
  TDataSourceFlow(TModelData& modelData, VMessageBoxes& messageBoxes, VDataSourceDialogs& dialogs,
                  TViews views)
      : modelData_(modelData),
        messageBoxes_(messageBoxes),
        dialogs_(dialogs),
        views_(std::move(views)) {}

  // The dialog on the data source; a model with no property yet is refreshed at once from the
  // files chosen.
  void EditDataSource();
  void Refresh();
  void Revert();

 private:
  // The open model file's folder with its delimiter, or empty.
  std::string ModelFolder() const;
  bool HasFiles() const;
  void DataChanged();

  TModelData& modelData_;
  VMessageBoxes& messageBoxes_;
  VDataSourceDialogs& dialogs_;
  TViews views_;
};

}  // namespace brantor
