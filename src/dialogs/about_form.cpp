/*
 * Builds one frameless window that serves two purposes. ShowAbout runs it modally from the stack,
 * while ShowSplash creates it on the heap, shows it without waiting and starts the timer that
 * closes it. The constructor only prepares the timer, so the About box has no time limit. A mouse
 * press closes the window in both cases.
 */
#include "dialogs/about_form.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace brantor {

namespace {

const char* const kDisclaimer =
    "No computer program can be guaranteed free of errors, and wrong input gives wrong answers. "
    "Only you can check that this program is fit for your particular application. No liability "
    "is accepted for the consequences of its use; if these terms are not acceptable, return the "
    "program for a refund.";

QLabel* Text(QWidget* parent, const QString& text, const char* name) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setWordWrap(true);
  // Needed for the heading tag in the title; the other texts are read as markup too.
  label->setTextFormat(Qt::RichText);
  // Clicks reach the form, which closes.
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  return label;
}

}  // namespace

TAboutForm::TAboutForm(const QString& version, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint), timer_(new QTimer(this)) {
  setObjectName("AboutForm");
  setWindowTitle("About ORVANE BRANTOR");
  setFixedSize(594, 381);
  setStyleSheet("background: white");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 20, 20, 20);
  auto* title = Text(this, "<h1>ORVANE BRANTOR</h1>", "Title");
  layout->addWidget(title);
  layout->addWidget(Text(this, "Version " + version, "Version"));
  layout->addStretch(1);
  layout->addWidget(Text(this, kDisclaimer, "HTMLStaticText2"));
  timer_->setInterval(800);
  timer_->setSingleShot(true);
  connect(timer_, &QTimer::timeout, this, &QDialog::close);
}

void TAboutForm::ShowAbout(const QString& version, QWidget* parent) {
  TAboutForm form(version, parent);
  form.exec();
}

TAboutForm* TAboutForm::ShowSplash(const QString& version, QWidget& mainWindow) {
  auto* form = new TAboutForm(version, &mainWindow);
  // Set before show(), because changing a window flag hides a widget that is already visible.
  form->setWindowFlag(Qt::WindowStaysOnTopHint);
  // The form is deleted once it closes, so the returned pointer must not be used after that.
  form->setAttribute(Qt::WA_DeleteOnClose);
  form->IsSplash = true;
  form->show();
  // Paints at once instead of waiting for the event loop, which the caller may not reach for a
  // while.
  form->repaint();
  // The timeout also needs the event loop, so the splash can stay longer than the interval while
  // start-up work blocks it.
  form->timer_->start();
  return form;
}

void TAboutForm::mousePressEvent(QMouseEvent*) {
  timer_->stop();
  close();
}

}  // namespace brantor
