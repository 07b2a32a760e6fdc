/*
 * Builds a parentless memo that the caller must give a parent; the cursor goes back to the start
 * because appending may scroll to the end.
 */
#include "dialogs/data_source/log_lines.h"

#include <QPlainTextEdit>

namespace brantor {

QPlainTextEdit* NewLogMemo(const std::vector<std::string>& lines) {
  auto* memo = new QPlainTextEdit;
  memo->setObjectName("Memo");
  memo->setReadOnly(true);
  memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  for (const std::string& line : lines) memo->appendPlainText(QString::fromStdString(line));
  memo->moveCursor(QTextCursor::Start);
  return memo;
}

}  // namespace brantor
