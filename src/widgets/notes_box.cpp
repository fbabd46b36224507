#include "widgets/notes_box.h"

#include "errors/guard.h"
#include "widgets/text_columns.h"

#include <QMimeData>

namespace widgets {

namespace {

// The text that `source` holds, or none. On X11 the clipboard hands an empty source when nobody
// owns it, and Qt's own text control reads data from such a source that is not there.
QString textOf(const QMimeData* source) {
    if (!source || !source->hasText()) return {};
    return source->text();
}

}  // namespace

NotesBox::NotesBox(const QString& name, QWidget* parent) : QPlainTextEdit(parent) {
    setObjectName(name);
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    errors::on(this, &QPlainTextEdit::textChanged, this, &NotesBox::keepWithinLength);
}

bool NotesBox::canInsertFromMimeData(const QMimeData* source) const { return !textOf(source).isEmpty(); }

void NotesBox::insertFromMimeData(const QMimeData* source) {
    const QString text = textOf(source);
    if (!text.isEmpty()) insertPlainText(text);
}

void NotesBox::keepWithinLength() {
    const QString text = toPlainText();
    if (text.size() <= kNotesLength) return;
    // What was typed or pasted beyond the length is dropped; the cursor stays where it was.
    const int at = std::min(textCursor().position(), kNotesLength);
    setPlainText(text.left(kNotesLength));
    QTextCursor cursor = textCursor();
    cursor.setPosition(at);
    setTextCursor(cursor);
}

}  // namespace widgets
