#include "widgets/access_keys.h"

#include "errors/guard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>

#include <algorithm>

namespace widgets {

namespace {

// The widget that the access key of `control` reaches: a button itself, a label's buddy.
QWidget* reached(QWidget* control) {
    if (auto* label = qobject_cast<QLabel*>(control)) return label->buddy();
    return control;
}

QString captionOf(QWidget* control) {
    if (auto* button = qobject_cast<QAbstractButton*>(control)) return button->text();
    if (auto* label = qobject_cast<QLabel*>(control)) return label->buddy() ? label->text() : QString();
    return {};
}

// Works `control` as Qt works the only control of a window with its access key.
void work(QWidget* control) {
    QWidget* target = reached(control);
    if (target != control && target->focusPolicy() != Qt::NoFocus) target->setFocus(Qt::ShortcutFocusReason);
    if (auto* button = qobject_cast<QAbstractButton*>(target)) button->animateClick();
}

// Moves the focus to the control after the one that holds it, as Qt does between controls that
// share an access key.
void focusNext(const std::vector<QWidget*>& controls) {
    const QWidget* focus = QApplication::focusWidget();
    const auto holds = [focus](QWidget* control) {
        const QWidget* target = reached(control);
        return focus && (target == focus || target->isAncestorOf(focus));
    };
    const auto at = std::find_if(controls.begin(), controls.end(), holds);
    const auto next = at == controls.end() || at + 1 == controls.end() ? controls.begin() : at + 1;
    QWidget* target = reached(*next);
    if (target->focusPolicy() != Qt::NoFocus) target->setFocus(Qt::ShortcutFocusReason);
    target->window()->setAttribute(Qt::WA_KeyboardFocusChange);
}

}  // namespace

ScreenAccessKeys::ScreenAccessKeys(QWidget& window, std::function<QWidget*()> screen)
    : QObject(&window), window_(window), screen_(std::move(screen)) {
    QCoreApplication::instance()->installEventFilter(this);
}

std::vector<QWidget*> ScreenAccessKeys::controlsFor(QWidget& screen, Qt::Key key) {
    const QKeySequence pressed(QKeyCombination(Qt::AltModifier, key));
    std::vector<QWidget*> found;
    for (QWidget* control : screen.findChildren<QWidget*>()) {
        if (control->window() != screen.window() || !control->isVisible() || !control->isEnabled()) continue;
        const QString caption = captionOf(control);
        if (caption.isEmpty() || QKeySequence::mnemonic(caption) != pressed) continue;
        const QWidget* target = reached(control);
        if (target->isVisible() && target->isEnabled()) found.push_back(control);
    }
    return found;
}

bool ScreenAccessKeys::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() != Qt::AltModifier || key->key() < Qt::Key_0 || key->key() > Qt::Key_Z) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != &window_) return false;
    QWidget* screen = screen_();
    if (!screen || !screen->isVisible()) return false;
    const auto controls = controlsFor(*screen, static_cast<Qt::Key>(key->key()));
    if (controls.empty()) return false;
    // Taking the override keeps the key from the menu bar; the key press that follows comes here.
    event->accept();
    if (type == QEvent::KeyPress && !key->isAutoRepeat())
        errors::guarded([&controls] { controls.size() == 1 ? work(controls.front()) : focusNext(controls); });
    return true;
}

}  // namespace widgets
