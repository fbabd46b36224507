#pragma once
// The one box for text over several lines. Enter starts a new line and Tab moves on; it holds
// at most `kNotesLength` characters; and it takes from the clipboard or a drop only text that is
// there: a clipboard that nobody owns, or one that holds a picture, pastes nothing.

#include <QPlainTextEdit>

namespace widgets {

class NotesBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit NotesBox(const QString& name, QWidget* parent = nullptr);

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void keepWithinLength();
};

}  // namespace widgets
