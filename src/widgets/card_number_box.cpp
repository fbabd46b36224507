#include "widgets/card_number_box.h"

#include "platform/card_seal.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace widgets {

namespace {
// The space a line edit leaves between its frame and its text.
constexpr int kHorizontalMargin = 2;
constexpr int kVerticalMargin = 1;

bool isControl(QChar c) {
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// The keys the box answers, which no shortcut of the window may take from it while it has the focus.
bool ownKey(QKeyEvent* e) {
    using K = QKeySequence;
    static const K::StandardKey keys[] = {K::Paste,
                                          K::SelectAll,
                                          K::Delete,
                                          K::Copy,
                                          K::Cut,
                                          K::Undo,
                                          K::Redo,
                                          K::MoveToNextChar,
                                          K::MoveToPreviousChar,
                                          K::SelectNextChar,
                                          K::SelectPreviousChar,
                                          K::MoveToStartOfLine,
                                          K::MoveToEndOfLine,
                                          K::SelectStartOfLine,
                                          K::SelectEndOfLine,
                                          K::MoveToStartOfDocument,
                                          K::MoveToEndOfDocument,
                                          K::SelectStartOfDocument,
                                          K::SelectEndOfDocument};
    return std::any_of(std::begin(keys), std::end(keys), [e](K::StandardKey key) { return e->matches(key); });
}

bool isBackspace(QKeyEvent* e) {
    return e->key() == Qt::Key_Backspace && !(e->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
}

bool typesText(QKeyEvent* e) {
    const QString text = e->text();
    return !text.isEmpty() && !isControl(text.front()) &&
           (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == Qt::NoModifier;
}
}  // namespace

CardNumberBox::CardNumberBox(const QString& name, int maxLength, QWidget* parent) : QWidget(parent), text_(maxLength) {
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setAttribute(Qt::WA_MacShowFocusRect);
    setCursor(Qt::IBeamCursor);
    setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::LineEdit));
    setBackgroundRole(QPalette::Base);
}

QString CardNumberBox::text() const {
    return text_.view().toString();
}

bool CardNumberBox::isBlank() const {
    const auto t = text_.view();
    return std::all_of(t.begin(), t.end(), [](QChar c) { return c.isSpace(); });
}

void CardNumberBox::setText(const QString& text) {
    const bool same = text_.view() == text;
    text_.clear();
    text_.replace(0, 0, text);
    cursor_ = anchor_ = static_cast<int>(text_.size());
    if (!same) changed();
    update();
}

void CardNumberBox::selectAll() {
    anchor_ = 0;
    cursor_ = static_cast<int>(text_.size());
    update();
}

void CardNumberBox::paste() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText()) return;
    QString clip = data->text();
    insert(clip);
    platform::wipe(clip);
}

bool CardNumberBox::insert(QStringView text) {
    const int from = std::min(cursor_, anchor_);
    const int count = std::abs(cursor_ - anchor_);
    text_.replace(from, count, {});
    cursor_ = anchor_ = from;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        if (!isControl(text[i])) {
            if (text_.replace(cursor_, 0, text.mid(i, n)) < n) break;
            cursor_ += static_cast<int>(n);
        }
        i += n - 1;
    }
    anchor_ = cursor_;
    const bool change = count > 0 || cursor_ > from;
    if (change) changed();
    return change;
}

void CardNumberBox::erase(bool forward) {
    if (!hasSelectedText()) {
        if (forward)
            cursor_ = after(cursor_);
        else
            anchor_ = before(anchor_);
    }
    if (!hasSelectedText()) return;
    insert({});
}

void CardNumberBox::moveTo(int position, bool select) {
    cursor_ = std::clamp(position, 0, static_cast<int>(text_.size()));
    if (!select) anchor_ = cursor_;
    restartBlink();
    update();
}

void CardNumberBox::changed() {
    restartBlink();
    update();
    emit textChanged();
}

void CardNumberBox::restartBlink() {
    cursorShown_ = true;
    const int flash = QApplication::cursorFlashTime();
    if (hasFocus() && flash >= 2)
        blink_.start(flash / 2, this);
    else
        blink_.stop();
}

int CardNumberBox::after(int position) const {
    const auto t = text_.view();
    if (position >= t.size()) return static_cast<int>(t.size());
    return position + (t[position].isHighSurrogate() && position + 1 < t.size() ? 2 : 1);
}

int CardNumberBox::before(int position) const {
    const auto t = text_.view();
    if (position <= 0) return 0;
    return position - (t[position - 1].isLowSurrogate() && position >= 2 && t[position - 2].isHighSurrogate() ? 2 : 1);
}

std::vector<qreal> CardNumberBox::edges() const {
    const QFontMetricsF metrics(font());
    const auto t = text_.view();
    std::vector<qreal> x(static_cast<size_t>(t.size()) + 1, 0);
    for (int i = 0; i < t.size();) {
        const int next = after(i);
        const qreal width = metrics.horizontalAdvance(QString::fromRawData(t.data() + i, next - i));
        for (int k = i + 1; k <= next; ++k) x[static_cast<size_t>(k)] = x[static_cast<size_t>(i)] + width;
        i = next;
    }
    return x;
}

int CardNumberBox::positionAt(qreal x) const {
    const auto edge = edges();
    const qreal at = x - lineRect().left() + scroll_;
    int best = 0;
    for (int i = 0; i < static_cast<int>(edge.size()); i = after(i)) {
        if (std::abs(edge[static_cast<size_t>(i)] - at) < std::abs(edge[static_cast<size_t>(best)] - at)) best = i;
        if (i >= text_.size()) break;
    }
    return best;
}

QStyleOptionFrame CardNumberBox::panelOption() const {
    QStyleOptionFrame option;
    option.initFrom(this);
    option.rect = contentsRect();
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    return option;
}

QRect CardNumberBox::lineRect() const {
    const QStyleOptionFrame panel = panelOption();
    const QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    const int height = fontMetrics().height();
    return {r.x() + kHorizontalMargin, r.y() + (r.height() - height + 1) / 2, r.width() - 2 * kHorizontalMargin,
            height};
}

QSize CardNumberBox::sizeHint() const {
    ensurePolished();
    const QFontMetrics metrics(font());
    const int h = std::max(metrics.height(), 14) + 2 * kVerticalMargin;
    const int w = metrics.horizontalAdvance(QLatin1Char('x')) * 17 + 2 * kHorizontalMargin;
    const QStyleOptionFrame option = panelOption();
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(w, h), this);
}

QSize CardNumberBox::minimumSizeHint() const {
    ensurePolished();
    const QFontMetrics metrics(font());
    const int h = metrics.height() + std::max(2 * kVerticalMargin, metrics.leading());
    const int w = metrics.maxWidth() + 2 * kHorizontalMargin;
    const QStyleOptionFrame option = panelOption();
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(w, h), this);
}

QVariant CardNumberBox::inputMethodQuery(Qt::InputMethodQuery query) const {
    switch (query) {
        case Qt::ImEnabled:
            return true;
        case Qt::ImHints:
            return int(Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
        case Qt::ImCursorPosition:
            return cursor_;
        case Qt::ImAnchorPosition:
            return anchor_;
        case Qt::ImMaximumTextLength:
            return maxLength();
        case Qt::ImCursorRectangle: {
            const QRect line = lineRect();
            const qreal x = line.left() + edges()[static_cast<size_t>(cursor_)] - scroll_;
            return QRect(static_cast<int>(x), line.top(), 1, line.height());
        }
        // The text is never handed out.
        case Qt::ImSurroundingText:
        case Qt::ImCurrentSelection:
        case Qt::ImTextBeforeCursor:
        case Qt::ImTextAfterCursor:
            return QString();
        default:
            return QWidget::inputMethodQuery(query);
    }
}

bool CardNumberBox::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (ownKey(key) || typesText(key) || isBackspace(key)) key->accept();
    }
    return QWidget::event(event);
}

void CardNumberBox::keyPressEvent(QKeyEvent* e) {
    using K = QKeySequence;
    const int size = static_cast<int>(text_.size());
    // With a selection, an arrow ends it at its own side.
    const int left = hasSelectedText() ? std::min(cursor_, anchor_) : before(cursor_);
    const int right = hasSelectedText() ? std::max(cursor_, anchor_) : after(cursor_);
    const struct {
        K::StandardKey key;
        int to;
        bool select;
    } moves[] = {{K::MoveToNextChar, right, false},         {K::MoveToPreviousChar, left, false},
                 {K::SelectNextChar, after(cursor_), true}, {K::SelectPreviousChar, before(cursor_), true},
                 {K::MoveToStartOfLine, 0, false},          {K::MoveToStartOfDocument, 0, false},
                 {K::MoveToEndOfLine, size, false},         {K::MoveToEndOfDocument, size, false},
                 {K::SelectStartOfLine, 0, true},           {K::SelectStartOfDocument, 0, true},
                 {K::SelectEndOfLine, size, true},          {K::SelectEndOfDocument, size, true}};
    const auto move =
        std::find_if(std::begin(moves), std::end(moves), [e](const auto& m) { return e->matches(m.key); });
    if (move != std::end(moves)) {
        moveTo(move->to, move->select);
    } else if (e->matches(K::Paste)) {
        paste();
    } else if (e->matches(K::SelectAll)) {
        selectAll();
    } else if (e->matches(K::Delete)) {
        erase(true);
    } else if (isBackspace(e)) {
        erase(false);
    } else if (typesText(e)) {
        insert(e->text());
    } else if (!ownKey(e)) {
        e->ignore();
        return;
    }
    // Copy, Cut, Undo and Redo do nothing: nothing leaves the box, and it keeps no history.
    e->accept();
}

void CardNumberBox::inputMethodEvent(QInputMethodEvent* e) {
    if (!e->commitString().isEmpty()) insert(e->commitString());
    e->accept();
}

void CardNumberBox::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return QWidget::mousePressEvent(e);
    moveTo(positionAt(e->position().x()), e->modifiers() & Qt::ShiftModifier);
}

void CardNumberBox::mouseMoveEvent(QMouseEvent* e) {
    if (e->buttons() & Qt::LeftButton) moveTo(positionAt(e->position().x()), true);
}

void CardNumberBox::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) selectAll();
}

void CardNumberBox::contextMenuEvent(QContextMenuEvent* e) {
    QMenu menu(this);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    menu.addAction(tr("&Paste"), this, &CardNumberBox::paste)->setEnabled(data && data->hasText());
    menu.addAction(tr("Delete"), this, [this] { erase(true); })->setEnabled(hasSelectedText());
    menu.addSeparator();
    menu.addAction(tr("Select All"), this, &CardNumberBox::selectAll)->setEnabled(text_.size() > 0);
    menu.exec(e->globalPos());
}

void CardNumberBox::focusInEvent(QFocusEvent* e) {
    // As a line edit does, the text is selected whole when the box is reached by the keyboard.
    if (e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason ||
        e->reason() == Qt::ShortcutFocusReason)
        selectAll();
    restartBlink();
    update();
    QWidget::focusInEvent(e);
}

void CardNumberBox::focusOutEvent(QFocusEvent* e) {
    if (e->reason() != Qt::PopupFocusReason && e->reason() != Qt::ActiveWindowFocusReason) anchor_ = cursor_;
    blink_.stop();
    update();
    QWidget::focusOutEvent(e);
}

void CardNumberBox::changeEvent(QEvent* e) {
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) updateGeometry();
    QWidget::changeEvent(e);
}

void CardNumberBox::timerEvent(QTimerEvent* e) {
    if (e->timerId() != blink_.timerId()) return QWidget::timerEvent(e);
    cursorShown_ = !cursorShown_;
    update();
}

void CardNumberBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QStyleOptionFrame panel = panelOption();
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect line = lineRect();
    const auto edge = edges();
    // The cursor stays in sight: the text scrolls under a box too narrow for it.
    const qreal at = edge[static_cast<size_t>(cursor_)];
    const qreal width = line.width();
    if (at - scroll_ > width) scroll_ = at - width;
    if (at < scroll_) scroll_ = at;
    scroll_ = std::max<qreal>(0, std::min(scroll_, edge.back() - width));
    if (at < scroll_) scroll_ = at;
    painter.setClipRect(line.adjusted(-kHorizontalMargin, 0, kHorizontalMargin, 0));

    const QPalette& colours = palette();
    const qreal left = line.left() - scroll_;
    const int start = std::min(cursor_, anchor_);
    const int end = std::max(cursor_, anchor_);
    if (start != end) {
        painter.fillRect(QRectF(left + edge[static_cast<size_t>(start)], line.top(),
                                edge[static_cast<size_t>(end)] - edge[static_cast<size_t>(start)], line.height()),
                         colours.brush(QPalette::Highlight));
    }
    const qreal baseline = line.top() + fontMetrics().ascent();
    const auto t = text_.view();
    // A character at a time, each over the box's own buffer: the text is never handed over whole.
    for (int i = 0; i < t.size(); i = after(i)) {
        painter.setPen(colours.color(i >= start && i < end ? QPalette::HighlightedText : QPalette::Text));
        painter.drawText(QPointF(left + edge[static_cast<size_t>(i)], baseline),
                         QString::fromRawData(t.data() + i, after(i) - i));
    }
    if (hasFocus() && cursorShown_) {
        const int cursorWidth = std::max(1, style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this));
        painter.fillRect(QRectF(left + at, line.top(), cursorWidth, line.height()), colours.brush(QPalette::Text));
    }
}

}  // namespace widgets
