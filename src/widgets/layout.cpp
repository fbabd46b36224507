#include "widgets/layout.h"

#include <QPushButton>

namespace widgets {

namespace {
void fill(QBoxLayout* layout, std::initializer_list<Item> items) {
    for (const auto& item : items) {
        if (const auto* w = std::get_if<QWidget*>(&item)) layout->addWidget(*w);
        else if (const auto* l = std::get_if<QLayout*>(&item)) layout->addLayout(*l);
        else if (const auto* s = std::get_if<Stretch>(&item)) layout->addStretch(s->factor);
        else if (const auto* p = std::get_if<Space>(&item)) layout->addSpacing(p->pixels);
    }
}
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
    auto* b = new QPushButton(text);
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

QLabel* plainLabel(const QString& text, const QString& name) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    if (!name.isEmpty()) label->setObjectName(name);
    return label;
}

void fixedFrame(QWidget& dialog) { dialog.setWindowFlags(kFixedFrameFlags); }

}  // namespace widgets
