#pragma once
// "Reservation Quick View": a grid of the units of the unit-based tables by day, written as
// comma-separated text with an "X" for each day on which a booking holds the unit.

#include "store/exports.h"
#include "widgets/date_picker.h"
#include "widgets/ui.h"

#include <QDialog>
#include <QPushButton>

#include <functional>

namespace reports {

// The text of the file: two header lines, then one line per unit in the order given, each ended
// by CR LF. A start after the end gives no day cells.
QString quickViewText(const core::Regional& regional, const QString& commoditySingular, const QDate& first,
                      const QDate& last, const std::vector<store::QuickViewUnit>& units,
                      const std::vector<store::QuickViewStay>& stays);

class QuickViewDialog : public QDialog {
    Q_OBJECT
public:
    explicit QuickViewDialog(widgets::Ui& ui, QWidget* parent = nullptr);
    ~QuickViewDialog() override;

    widgets::DatePicker* dtArrive;
    widgets::DatePicker* dtDepart;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

    // Asks for the file to write; an empty name when the user cancels. The save dialog by default.
    std::function<QString(QWidget* owner)> chooseFile;

    void cmdOK_Click();

private:
    widgets::Ui& ui_;
    qint16 trapInstanceID = 0;
};

// The command: shows the dialog until it is closed. True when a file was written.
bool mnuFileExportThisMonthView_Click(widgets::Ui& ui, QWidget* owner);

}  // namespace reports
