#pragma once

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <set>
#include <string>
#include <vector>

namespace brantor::testing {

// The entries of menu and of its submenus, hidden ones too, that have no underlined letter or
// share theirs with another entry of the same menu, each as "menu > caption".
inline std::vector<std::string> EntriesWithoutALetterOfTheirOwn(const QMenu& menu) {
  std::vector<std::string> faults;
  std::set<QString> letters;
  for (const QAction* action : menu.actions()) {
    if (action->isSeparator()) continue;
    const QString letter = QKeySequence::mnemonic(action->text()).toString().toUpper();
    if (letter.isEmpty() || !letters.insert(letter).second)
      faults.push_back((menu.title() + " > " + action->text()).toStdString());
    if (action->menu() != nullptr)
      for (const std::string& fault : EntriesWithoutALetterOfTheirOwn(*action->menu()))
        faults.push_back(fault);
  }
  return faults;
}

}  // namespace brantor::testing
