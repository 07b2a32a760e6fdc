#pragma once

#include <QObject>
#include <QPointer>
#include <vector>

class QWidget;

namespace brantor {

// Keeps a progress window above every other window while its work runs, except the modal
// windows the work opens meanwhile: a question or a message stands above the progress window
// and has the keyboard, and the progress window goes back on top once the last is answered.
// One watch over every window the application shows, so no prompt has to know of it.
class TOnTopBelowPrompts : public QObject {
 public:
  explicit TOnTopBelowPrompts(QWidget& progressWindow);
  ~TOnTopBelowPrompts() override;
  TOnTopBelowPrompts(const TOnTopBelowPrompts&) = delete;
  TOnTopBelowPrompts& operator=(const TOnTopBelowPrompts&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool IsPrompt(const QObject& watched) const;
  void Opened(QWidget& prompt);
  void Closed(const QWidget& prompt);
  bool Shown(const QWidget* window) const;

  QWidget& progress_;
  // Guarded, since a prompt may be freed without being hidden first.
  std::vector<QPointer<QWidget>> prompts_;
};

}  // namespace brantor
