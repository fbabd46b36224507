#include "widgets/view_frame.h"

namespace widgets {

QLabel* heading(const QString& text, const QString& name) {
    auto* label = new QLabel(text);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 1.6);
    font.setBold(true);
    label->setFont(font);
    label->setContentsMargins(4, 6, 4, 6);
    return label;
}

QFrame* bordered(const QString& name) {
    auto* frame = new QFrame;
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

QScrollArea* scrolled(QWidget* view) {
    auto* area = new QScrollArea;
    area->setObjectName(view->objectName() + QStringLiteral("Scroll"));
    area->setFrameShape(QFrame::NoFrame);
    // The area shows nothing of its own to be focused: Tab goes straight to the view's controls.
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    area->setWidget(view);
    return area;
}

QWidget* viewIn(QWidget* area) {
    const auto* scroll = qobject_cast<QScrollArea*>(area);
    return scroll ? scroll->widget() : area;
}

QScrollArea* areaOf(QWidget* view) {
    // The view's parent is the area's viewport.
    QWidget* viewport = view->parentWidget();
    return viewport ? qobject_cast<QScrollArea*>(viewport->parentWidget()) : nullptr;
}

}  // namespace widgets
