#pragma once

#include <QDialog>
#include <string>
#include <vector>

namespace brantor {

// "PISCES": the messages of a PISCES file that could not be read, under a headline.
class TPISCESMsgDlgForm : public QDialog {
  Q_OBJECT

 public:
  TPISCESMsgDlgForm(const std::string& caption, const std::string& message,
                    const std::vector<std::string>& lines, QWidget* parent = nullptr);

  // Shows the dialog modally until it is closed.
  static void Execute(const std::string& caption, const std::string& message,
                      const std::vector<std::string>& lines, QWidget* parent = nullptr);
};

}  // namespace brantor
