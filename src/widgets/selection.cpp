#include "widgets/selection.h"

#include "errors/guard.h"
#include "errors/trap.h"

namespace widgets {

namespace {
constexpr int kDataRole = Qt::UserRole + 1;

qint64 numberIn(const QString& text) {
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    if (!ok) errors::raise(errors::number::kTypeMismatch, QStringLiteral("Type mismatch"));
    return n;
}
}  // namespace

ComboBox::ComboBox(const QString& name, QWidget* parent) : QComboBox(parent) {
    setObjectName(name);
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, &QComboBox::activated, this, [this](int) { emit clicked(); });
}

void ComboBox::addEntry(const QString& text, qint64 data) { addItem(text, QVariant::fromValue(data)); }

qint64 ComboBox::entryData(int index) const { return itemData(index).toLongLong(); }

qint64 ComboBox::selectedData(qint64 none) const { return currentIndex() < 0 ? none : entryData(currentIndex()); }

void ComboBox::select(int index) {
    setCurrentIndex(index);
    emit clicked();
}

ListBox::ListBox(const QString& name, QWidget* parent) : QListWidget(parent) {
    setObjectName(name);
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem*) { emit clicked(); });
}

void ListBox::addEntry(const QString& text, qint64 data) {
    auto* item = new QListWidgetItem(text, this);
    item->setData(kDataRole, QVariant::fromValue(data));
}

qint64 ListBox::entryData(int index) const {
    const auto* it = item(index);
    return it ? it->data(kDataRole).toLongLong() : 0;
}

void ListBox::select(int index) {
    setCurrentRow(index);
    emit clicked();
}

void SelectCombo(ComboBox& combo, const QString& text) {
    const errors::Trap trap{"modMain", NAMED(text)};
    for (int i = 0; i < combo.count(); ++i) {
        if (combo.itemText(i) == text) {
            combo.select(i);
            return;
        }
    }
}

void SelectCombo_ItemData(ComboBox& combo, const QString& text) {
    const errors::Trap trap{"modMain", NAMED(text)};
    if (combo.count() == 0) return;
    SelectCombo_ItemData(combo, numberIn(text));
}

void SelectCombo_ItemData(ComboBox& combo, qint64 data) {
    for (int i = 0; i < combo.count(); ++i) {
        if (combo.entryData(i) == data) {
            combo.select(i);
            return;
        }
    }
}

void SelectListBox_ItemData(ListBox& list, const QString& text) {
    const errors::Trap trap{"modMain", NAMED(text)};
    if (list.count() == 0) return;
    SelectListBox_ItemData(list, numberIn(text));
}

void SelectListBox_ItemData(ListBox& list, qint64 data) {
    for (int i = 0; i < list.count(); ++i) {
        if (list.entryData(i) == data) {
            list.select(i);
            return;
        }
    }
}

}  // namespace widgets
