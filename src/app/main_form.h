#pragma once

#include <QMainWindow>
#include <functional>

class QLabel;

namespace brantor {

class TModelData;
class VMessageBoxes;

// The main window: for now a File menu over the model data module and the open model's name.
class TMainForm : public QMainWindow {
  Q_OBJECT

 public:
  TMainForm(TModelData& modelData, VMessageBoxes& messageBoxes);
  ~TMainForm() override;

  // The title and the model's name as they are now.
  void ModelChanged();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void AddCommand(QMenu& menu, const QString& text, const QKeySequence& shortcut,
                  const std::function<void()>& command);

  TModelData& modelData_;
  VMessageBoxes& messageBoxes_;
  QLabel* model_;
};

}  // namespace brantor
