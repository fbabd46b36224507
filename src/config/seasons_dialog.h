#pragma once
// "Configure High and Low Seasons": marks each month that has a row in table season as a high or
// a low season. Each choice is written at once; Close only closes.

#include "widgets/selection.h"
#include "widgets/ui.h"

#include <QDialog>
#include <QPushButton>

namespace config {

class SeasonsDialog final : public QDialog {
    Q_OBJECT
public:
    explicit SeasonsDialog(widgets::Ui& ui, QWidget* parent = nullptr);
    ~SeasonsDialog() override;

    // Refills the list and selects its line at `selectId`, which shows that month's season; with
    // no line there nothing is selected.
    void Setup(int selectId);

    widgets::ListBox* lstList;
    widgets::ComboBox* cboHighLow;  // "Low" at 0, "High" at 1
    QPushButton* cmdOK;

private:
    void lstList_Click();
    void lstList_DblClick();
    void cboHighLow_Click();

    widgets::Ui& ui_;
    // Set while the list puts the month's season into the combo, which then writes nothing.
    bool showingSeason_ = false;
    qint16 trapInstanceID = 0;
};

// Shows the seasons dialog modally over `parent`.
void showSeasonsDialog(widgets::Ui& ui, QWidget* parent);

}  // namespace config
