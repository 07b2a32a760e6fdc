#include "dialogs/pisces_messages_dialog.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace brantor {

namespace {

constexpr int kMinimumWidth = 557;
constexpr int kMinimumHeight = 357;
// Wide enough for a property's line of losses to wrap once or twice, not once a word.
constexpr int kPreferredWidth = 800;
// Of the screen's free area, so that the box never hides the window it answers for.
constexpr double kScreenShare = 0.85;

// The height the lines take wrapped at the width of the messages' frame, with one line spare.
int WrappedHeight(const QPlainTextEdit& messages, const QStringList& lines, int frameWidth) {
  const QFontMetrics metrics(messages.font());
  const int margins =
      2 * (messages.frameWidth() + static_cast<int>(messages.document()->documentMargin()));
  // A scroll bar's width kept free: what fits beside one fits without it.
  const int textWidth =
      frameWidth - margins - messages.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  int height = margins + metrics.lineSpacing();
  for (const QString& line : lines) {
    height += std::max(
        metrics.lineSpacing(),
        metrics.boundingRect(QRect(0, 0, textWidth, 1 << 20), Qt::TextWordWrap, line).height());
  }
  return height;
}

}  // namespace

TPISCESMsgDlgForm::TPISCESMsgDlgForm(const std::string& caption, const std::string& message,
                                     const std::vector<std::string>& lines, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(QString::fromStdString(caption));
  auto* layout = new QVBoxLayout(this);
  auto* headline = new QLabel(QString::fromStdString(message));
  headline->setObjectName("Message");
  headline->setWordWrap(true);
  layout->addWidget(headline);
  auto* messages = new QPlainTextEdit;
  messages->setObjectName("Messages");
  messages->setReadOnly(true);
  messages->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  QStringList texts;
  for (const std::string& line : lines) texts.push_back(QString::fromStdString(line));
  messages->setPlainText(texts.join('\n'));
  // Read from the first line, whatever was added last.
  messages->moveCursor(QTextCursor::Start);
  layout->addWidget(messages);
  auto* buttons = new QDialogButtonBox;
  buttons->addButton("Close", QDialogButtonBox::RejectRole)->setObjectName("btnClose");
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);

  // As large as the lines need, within the screen.
  const QRect screen = (parent != nullptr ? parent->screen() : this->screen())->availableGeometry();
  const int width =
      std::clamp(static_cast<int>(screen.width() * kScreenShare), kMinimumWidth, kPreferredWidth);
  const QMargins margins = layout->contentsMargins();
  const int others = layout->sizeHint().height() - messages->sizeHint().height();
  const int wanted =
      others + WrappedHeight(*messages, texts, width - margins.left() - margins.right());
  resize(width,
         std::clamp(wanted, kMinimumHeight,
                    std::max(kMinimumHeight, static_cast<int>(screen.height() * kScreenShare))));
}

void TPISCESMsgDlgForm::Execute(const std::string& caption, const std::string& message,
                                const std::vector<std::string>& lines, QWidget* parent) {
  TPISCESMsgDlgForm dialog(caption, message, lines, parent);
  dialog.exec();
}

}  // namespace brantor
