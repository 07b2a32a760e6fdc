#pragma once

#include <QDialog>

class QLabel;

namespace brantor {

class VModel;
class VMetrics;
class VProcessMemory;
struct TMemoryUsageSummary;

// "Memory Usage": how much memory the program holds and how big the model is.
class TMemUsageDlgForm : public QDialog {
  Q_OBJECT

 public:
  TMemUsageDlgForm(const TMemoryUsageSummary& memory, const VMetrics& metrics,
                   QWidget* parent = nullptr);

  // Shows the figures of memory now and of model.
  static void Execute(const VModel& model, const VProcessMemory& memory, QWidget* parent = nullptr);
};

}  // namespace brantor
