#include "app/main_form.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>

#include "app/model_data.h"
#include "app/slot_guard.h"
#include "core/model/container/data.h"

namespace brantor {

TMainForm::TMainForm(TModelData& modelData, VMessageBoxes& messageBoxes)
    : modelData_(modelData), messageBoxes_(messageBoxes), model_(new QLabel(this)) {
  setObjectName("MainForm");
  resize(800, 500);
  model_->setAlignment(Qt::AlignCenter);
  setCentralWidget(model_);

  QMenu& file = *menuBar()->addMenu(tr("&File"));
  AddCommand(file, tr("&New"), QKeySequence::New, [this] { modelData_.NewModel(); });
  AddCommand(file, tr("&Open..."), QKeySequence::Open, [this] { modelData_.Open(); });
  AddCommand(file, tr("&Merge..."), {}, [this] { modelData_.Merge(); });
  AddCommand(file, tr("&Close"), {}, [this] { modelData_.CloseModel(); });
  file.addSeparator();
  AddCommand(*file.addMenu(tr("&Import")), tr("PISCES..."), {},
             [this] { modelData_.ImportPISCES(); });
  AddCommand(*file.addMenu(tr("&Export")), tr("PISCES..."), {},
             [this] { modelData_.ExportPISCES(); });
  file.addSeparator();
  AddCommand(file, tr("&Save"), QKeySequence::Save, [this] { modelData_.Save(); });
  AddCommand(file, tr("Save &As..."), {}, [this] { modelData_.SaveAs(); });
  AddCommand(file, tr("Save As &Template..."), {}, [this] { modelData_.SaveAsTemplate(); });
  file.addSeparator();
  AddCommand(file, tr("Set Password..."), {}, [this] { modelData_.SetPassword(); });
  file.addSeparator();
  AddCommand(file, tr("E&xit"), QKeySequence::Quit, [this] { close(); });

  modelData_.OnModelChanged = [this] { ModelChanged(); };
  ModelChanged();
}

TMainForm::~TMainForm() {
  modelData_.OnModelChanged = nullptr;
}

void TMainForm::AddCommand(QMenu& menu, const QString& text, const QKeySequence& shortcut,
                           const std::function<void()>& command) {
  QAction* action = menu.addAction(text);
  action->setShortcut(shortcut);
  connect(action, &QAction::triggered, this,
          [this, command] { RunGuarded(messageBoxes_, command); });
}

void TMainForm::ModelChanged() {
  const std::string name = modelData_.ModelFile.GetDisplayName();
  setWindowTitle(name.empty() ? "ORVANE BRANTOR"
                              : QString::fromStdString("ORVANE BRANTOR - " + name));
  const VPropertyList& properties = modelData_.Data.Model.Portfolio.Properties;
  QStringList lines;
  lines << (name.empty() ? tr("(not saved)") : QString::fromStdString(name));
  const int count = properties.GetCount();
  lines << (count == 1 ? tr("1 property") : tr("%1 properties").arg(count));
  model_->setText(lines.join('\n'));
}

void TMainForm::closeEvent(QCloseEvent* event) {
  bool mayClose = false;
  RunGuarded(messageBoxes_, [&] { mayClose = modelData_.CheckSaveChanges(); });
  if (mayClose)
    event->accept();
  else
    event->ignore();
}

}  // namespace brantor
