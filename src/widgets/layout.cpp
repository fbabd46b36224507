#include "widgets/layout.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace widgets {

namespace {
// A push button that Enter and Return press while it has the focus, in a dialog or not. It leaves
// the dialog's default button as it is: Enter elsewhere in the dialog presses that.
class PushButton final : public QPushButton {
public:
    explicit PushButton(const QString& text) : QPushButton(text) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if (!event->isAutoRepeat()) click();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

void fill(QBoxLayout* layout, std::initializer_list<Item> items) {
    for (const auto& item : items) {
        if (const auto* w = std::get_if<QWidget*>(&item)) layout->addWidget(*w);
        else if (const auto* l = std::get_if<QLayout*>(&item)) layout->addLayout(*l);
        else if (const auto* s = std::get_if<Stretch>(&item)) layout->addStretch(s->factor);
        else if (const auto* p = std::get_if<Space>(&item)) layout->addSpacing(p->pixels);
    }
}
// Keeps a shown dialog centred on its owner while the owner is still taking its place on the
// screen (a main window shown maximised just before the dialog opens is maximised by the window
// manager only later), until the dialog has been moved by someone else.
class CentreOnOwner final : public QObject {
public:
    CentreOnOwner(QWidget& dialog, QWidget& owner) : QObject(&dialog), dialog_(dialog), owner_(owner) {
        owner.installEventFilter(this);
        dialog.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto type = event->type();
        if (watched == &dialog_) {
            if (type == QEvent::Show) {
                centre_ = owner_.frameGeometry().center();
                placed_ = dialog_.pos();
            }
            return false;
        }
        if ((type == QEvent::Resize || type == QEvent::Move) && dialog_.isVisible()) {
            const QPoint centre = owner_.frameGeometry().center();
            // Still where it was placed: not moved since, or still centred on the owner.
            if (dialog_.pos() == placed_ || (dialog_.frameGeometry().center() - centre_).manhattanLength() <= 2) {
                QRect frame = dialog_.frameGeometry();
                frame.moveCenter(centre);
                dialog_.move(frame.topLeft());
                // A move made here is no placement of the user's: the next opening is centred again.
                dialog_.setAttribute(Qt::WA_Moved, false);
                placed_ = dialog_.pos();
            }
            centre_ = centre;
        }
        return false;
    }

private:
    QWidget& dialog_;
    QWidget& owner_;
    QPoint centre_;
    QPoint placed_;
};
}  // namespace

QVBoxLayout* column(std::initializer_list<Item> items, int spacing) {
    auto* layout = new QVBoxLayout;
    if (spacing >= 0) layout->setSpacing(spacing);
    fill(layout, items);
    return layout;
}

QHBoxLayout* row(std::initializer_list<Item> items, int spacing) {
    auto* layout = new QHBoxLayout;
    if (spacing >= 0) layout->setSpacing(spacing);
    fill(layout, items);
    return layout;
}

QFormLayout* form(const std::vector<Field>& fields) {
    auto* layout = new QFormLayout;
    layout->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    addRows(layout, fields);
    return layout;
}

void addRows(QFormLayout* layout, const std::vector<Field>& fields) {
    for (const auto& f : fields) {
        auto* label = new QLabel(f.label);
        if (!f.objectName.isEmpty()) label->setObjectName(f.objectName);
        label->setBuddy(f.box);
        layout->addRow(label, f.box);
    }
}

void tabOrder(const std::vector<QWidget*>& widgets) {
    for (size_t i = 1; i < widgets.size(); ++i) QWidget::setTabOrder(widgets[i - 1], widgets[i]);
}

QHBoxLayout* buttons(std::initializer_list<QWidget*> list) {
    auto* layout = new QHBoxLayout;
    layout->addStretch(1);
    for (QWidget* b : list) layout->addWidget(b);
    return layout;
}

QLabel* instructions(const QString& text, const QString& name) {
    auto* label = plainLabel(text, name);
    label->setWordWrap(true);
    return label;
}

QPushButton* button(const QString& text, const QString& name) {
    auto* b = new PushButton(text);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

void makeDefault(QPushButton* b) {
    Q_ASSERT(qobject_cast<QDialog*>(b->window()));
    b->setAutoDefault(false);
    b->setDefault(true);
}

void tabOrder(std::initializer_list<QWidget*> widgets) {
    QWidget* previous = nullptr;
    for (QWidget* w : widgets) {
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

QString literal(QString text) { return text.replace(QLatin1Char('&'), QLatin1String("&&")); }

QString captionOf(const QWidget* box) {
    for (const QLabel* label : box->window()->findChildren<QLabel*>()) {
        if (label->buddy() != box) continue;
        QString text = label->text();
        text.replace(QLatin1String("&&"), QString(QChar(0x1)));
        text.remove(QLatin1Char('&'));
        text.replace(QChar(0x1), QLatin1Char('&'));
        text = text.trimmed();
        if (text.endsWith(QLatin1Char(':'))) text.chop(1);
        return text.trimmed();
    }
    return box->objectName();
}

QLabel* plainLabel(const QString& text, const QString& name) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    if (!name.isEmpty()) label->setObjectName(name);
    return label;
}

QLineEdit* textBox(const QString& name, int length) {
    auto* box = new QLineEdit;
    box->setObjectName(name);
    box->setMaxLength(length);
    return box;
}

void fixedFrame(QWidget& dialog) {
    dialog.setWindowFlags(kFixedFrameFlags);
    if (QWidget* owner = dialog.parentWidget()) new CentreOnOwner(dialog, *owner->window());
}

int titleWidth(const QWidget& window) {
    // Room for the frame's icon and its close button, and the frame's margins.
    constexpr int kFrameAround = 120;
    return QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(window.windowTitle()) +
           kFrameAround;
}

void fixSizeToContentAndTitle(QWidget& dialog) {
    const QSize hint = dialog.sizeHint();
    const int width = std::max(hint.width(), titleWidth(dialog));
    // Wrapped text takes fewer lines in a wider dialog.
    const int height = dialog.hasHeightForWidth()
                           ? std::max(dialog.heightForWidth(width), dialog.minimumSizeHint().height())
                           : hint.height();
    dialog.setFixedSize(width, height);
}

namespace {
class OnScreen final : public QObject {
public:
    explicit OnScreen(QWidget& window) : QObject(&window), window_(window) { window.installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Resize && window_.isVisible()) place();
        return false;
    }

private:
    void place() {
        // The frame around the size the window has now: the frame geometry that the window system
        // reports may still be that of the size before.
        const QMargins frame = window_.windowHandle() ? window_.windowHandle()->frameMargins() : QMargins();
        const QRect outer = window_.geometry().marginsAdded(frame);
        const QRect area = window_.screen()->availableGeometry();
        const int dx = std::min(std::max(0, outer.right() - area.right()), std::max(0, outer.left() - area.left()));
        const int dy = std::min(std::max(0, outer.bottom() - area.bottom()), std::max(0, outer.top() - area.top()));
        if (dx > 0 || dy > 0) window_.move(outer.topLeft() - QPoint(dx, dy));
    }
    QWidget& window_;
};
}  // namespace

void keepOnScreen(QWidget& window) { new OnScreen(window); }

}  // namespace widgets
