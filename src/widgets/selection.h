#pragma once
// Combo and list boxes whose entries carry a hidden number, and that announce a choice made from
// code exactly as a user's choice: several screens rely on that to load what depends on it.

#include <QComboBox>
#include <QListWidget>

namespace widgets {

class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(const QString& name, QWidget* parent = nullptr);
    void addEntry(const QString& text, qint64 data = 0);
    qint64 entryData(int index) const;
    qint64 selectedData(qint64 none = -1) const;
    // Selects an entry and raises `clicked`, as the user's choice would; -1 clears the selection.
    void select(int index);

signals:
    void clicked();
};

class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(const QString& name, QWidget* parent = nullptr);
    void addEntry(const QString& text, qint64 data = 0);
    qint64 entryData(int index) const;
    void select(int index);

signals:
    void clicked();
};

// Selects the first entry whose text is `text` exactly; with none the selection stays.
void SelectCombo(ComboBox& combo, const QString& text);
// Selects the first entry whose hidden number is the number in `text`; with none the selection
// stays. Raises a type mismatch when the box has entries and `text` holds no number.
void SelectCombo_ItemData(ComboBox& combo, const QString& text);
void SelectCombo_ItemData(ComboBox& combo, qint64 data);
void SelectListBox_ItemData(ListBox& list, const QString& text);
void SelectListBox_ItemData(ListBox& list, qint64 data);

}  // namespace widgets
