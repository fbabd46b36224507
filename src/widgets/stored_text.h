#pragma once
// A text from the database or a file may be longer than the box that edits it takes (another
// program stored it). Such a box shows the text cut and keeps the whole of it: while the box still
// shows the cut text it gives back the whole one, so that saving a box that the user did not change
// keeps what was stored. What the user types is held to the box's length as it is typed.

#include "core/regional.h"

#include <QLineEdit>
#include <QString>

#include <vector>

namespace widgets {

// Puts a stored text into `box`, cut to the box's maximum length when it is longer.
void showStored(QLineEdit* box, const QString& text);
// The box's text, or the whole stored text while the box shows it cut and unchanged.
QString storedText(const QLineEdit* box);
// The length of the stored text that `box` shows cut, or 0 when it shows its text whole.
qsizetype cutLength(const QLineEdit* box);
// A message naming each of `boxes` that shows its stored text cut, by its label, with the text's
// length, and saying that it is kept unless changed; empty when none is cut.
QString cutNotice(const std::vector<QLineEdit*>& boxes, const core::Regional& regional);

}  // namespace widgets
