#include "widgets/message_box.h"

#include "widgets/layout.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>

#include <algorithm>

namespace widgets {

namespace {

// A message box that stands in the middle of its window, or with none in the middle of the
// screen. Qt's own placement sets it in the corner of the screen when its window is the splash.
class PlacedMessageBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
        const QRect area = owner && owner->isVisible() ? owner->frameGeometry() : screen()->availableGeometry();
        QRect frame = frameGeometry();
        frame.moveCenter(area.center());
        // Whole on the screen, its title bar first.
        const QRect room = (owner ? owner->screen() : screen())->availableGeometry();
        frame.moveLeft(std::max(room.left(), std::min(frame.left(), room.right() - frame.width())));
        frame.moveTop(std::max(room.top(), std::min(frame.top(), room.bottom() - frame.height())));
        move(frame.topLeft());
    }
};

}  // namespace

core::Answer MessageBoxPrompter::ask(const QString& text, core::Buttons buttons, core::Icon icon,
                                     const QString& title) {
    // A box stands over its window once that window is on the screen; before, over the active
    // window, or else in the middle of the screen.
    QWidget* over = parent_ && parent_->window()->isVisible() ? parent_ : QApplication::activeWindow();
    PlacedMessageBox box(over);
    box.setObjectName(QStringLiteral("MessageBox"));
    fixedFrame(box);
    box.setWindowTitle(title.isEmpty() ? core::kProgramTitle : title);
    // A customer's name may hold "<b>" or "&": the text is shown as it stands.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    switch (icon) {
        case core::Icon::Critical: box.setIcon(QMessageBox::Critical); break;
        case core::Icon::Question: box.setIcon(QMessageBox::Question); break;
        case core::Icon::Exclamation: box.setIcon(QMessageBox::Warning); break;
        case core::Icon::Information: box.setIcon(QMessageBox::Information); break;
        case core::Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    }
    switch (buttons) {
        case core::Buttons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
        case core::Buttons::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            box.setEscapeButton(QMessageBox::Cancel);
            break;
        case core::Buttons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setEscapeButton(QMessageBox::No);
            break;
        case core::Buttons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            box.setEscapeButton(QMessageBox::Cancel);
            break;
    }
    // The box is at least as wide as its title, which the window frame would cut short.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(titleWidth(box), 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    switch (box.exec()) {
        case QMessageBox::Yes: return core::Answer::Yes;
        case QMessageBox::No: return core::Answer::No;
        case QMessageBox::Cancel: return core::Answer::Cancel;
        default: return buttons == core::Buttons::Ok ? core::Answer::Ok : core::Answer::Cancel;
    }
}

}  // namespace widgets
