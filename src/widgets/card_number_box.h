#pragma once
// A one-line box for a card number. It looks and types like a line edit, but its text lives only
// in a locked buffer of its own that every change overwrites in place (platform::LockedText): no
// edit leaves an earlier text in freed memory, there is no undo history, nothing is copied out to
// the clipboard, the input method or the accessibility interface, and the text is painted a
// character at a time. It takes typed and pasted text, Backspace and Delete, the cursor keys, and
// selection by keyboard and mouse.

#include "platform/locked_text.h"
#include "widgets/text_columns.h"

#include <QBasicTimer>
#include <QStyleOptionFrame>
#include <QWidget>

#include <vector>

namespace widgets {

class CardNumberBox : public QWidget {
    Q_OBJECT
public:
    explicit CardNumberBox(const QString& name, int maxLength = kTextLength, QWidget* parent = nullptr);

    // A copy of the text, which the caller wipes (platform::wipe) where it may hold digits.
    QString text() const;
    // The text over the box's own buffer, with no copy: for reading at once, never for keeping.
    QString borrowed() const { return text_.borrowed(); }
    bool holds(const QString& text) const { return text_.view() == text; }
    // Empty, or blanks only.
    bool isBlank() const;
    // Puts `text` in the box, as much of it as fits; what the box held is overwritten.
    void setText(const QString& text);
    void clear() { setText({}); }
    void selectAll();
    bool hasSelectedText() const { return cursor_ != anchor_; }
    int cursorPosition() const { return cursor_; }
    int maxLength() const { return static_cast<int>(text_.capacity()); }
    // The whole buffer: the text, then zeros.
    QStringView storage() const { return text_.storage(); }

    // Puts the clipboard's text in place of the selection, once read.
    void paste();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

signals:
    // The text changed, by the user or the program. It carries no text, so that none is copied.
    void textChanged();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    // Puts what is printable of `text` in place of the selection; true when the text changed.
    bool insert(QStringView text);
    // Takes out the selection, or else the character before (`forward` false) or after the cursor.
    void erase(bool forward);
    void moveTo(int position, bool select);
    void changed();
    void restartBlink();
    // The positions the cursor may take a step from `position`, over a pair of surrogates whole.
    int after(int position) const;
    int before(int position) const;
    // The left edge of each character and the right edge of the last, from the start of the text.
    std::vector<qreal> edges() const;
    int positionAt(qreal x) const;
    QStyleOptionFrame panelOption() const;
    // The line the text is painted on.
    QRect lineRect() const;

    platform::LockedText text_;
    int cursor_ = 0;
    int anchor_ = 0;
    qreal scroll_ = 0;
    bool cursorShown_ = true;
    QBasicTimer blink_;
};

}  // namespace widgets
