#pragma once

class QComboBox;
class QLineEdit;
class QString;

namespace brantor {

// The width edit needs to show text whole at its font: the text with the room and frame the
// edit keeps around it.
int WidthForText(const QLineEdit& edit, const QString& text);
// Widens edit, never narrowing it, until text fits.
void WidenFor(QLineEdit& edit, const QString& text);
// Shows text whole and from its start, as a field that only shows what the form derives.
void ShowWhole(QLineEdit& edit, const QString& text);

// Widens combo, never narrowing it, until each of its entries fits: the box sized to its entries
// by Qt can still cut the widest by a character.
void WidenForEntries(QComboBox& combo);

}  // namespace brantor
