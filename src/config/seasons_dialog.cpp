#include "config/seasons_dialog.h"

#include "core/text_helpers.h"
#include "errors/framework.h"
#include "errors/guard.h"
#include "store/seasons.h"
#include "widgets/layout.h"

namespace config {

using errors::on;
using namespace widgets;

SeasonsDialog::SeasonsDialog(Ui& ui, QWidget* parent) : QDialog(parent), ui_(ui) {
    errors::loadNotice("frmConfigHighLowSeason", errors::kKindWindow, trapInstanceID);
    const errors::Trap trap{"frmConfigHighLowSeason", {}, "Form_Load"};
    setObjectName(QStringLiteral("frmConfigHighLowSeason"));
    setWindowTitle(tr("Configure High and Low Seasons"));
    widgets::fixedFrame(*this);

    auto* text = instructions(tr("Instructions - select your high and low season months. Select a month and then "
                                 "choose the High or Low season. Click Close to finish."),
                              QStringLiteral("lblInstructions"));
    lstList = new ListBox(QStringLiteral("lstList"));
    auto* lblMonths = new QLabel(tr("Months:"));
    lblMonths->setBuddy(lstList);
    cboHighLow = new ComboBox(QStringLiteral("cboHighLow"));
    cboHighLow->addEntry(tr("Low"));
    cboHighLow->addEntry(tr("High"));
    cboHighLow->setCurrentIndex(-1);
    cboHighLow->setMinimumWidth(120);
    auto* lblHighLow = new QLabel(tr("Low or High Season:"));
    lblHighLow->setBuddy(cboHighLow);
    cmdOK = button(tr("&Close"), QStringLiteral("cmdOK"));
    cmdOK->setMinimumWidth(96);

    setLayout(column({
        text,
        row({column({lblMonths, lstList}), column({lblHighLow, cboHighLow, Stretch{}}), Stretch{}}),
        buttons({cmdOK}),
    }));
    lstList->setFixedWidth(150);

    on(lstList, &ListBox::clicked, this, &SeasonsDialog::lstList_Click);
    on(lstList, &QListWidget::itemDoubleClicked, this, &SeasonsDialog::lstList_DblClick);
    on(cboHighLow, &ComboBox::clicked, this, &SeasonsDialog::cboHighLow_Click);
    on(cmdOK, &QPushButton::clicked, this, [this] { accept(); });

    Setup(0);
    // Tall enough for the twelve months.
    const int line = lstList->count() > 0 ? lstList->sizeHintForRow(0) : lstList->fontMetrics().height();
    lstList->setFixedHeight(line * 12 + 2 * lstList->frameWidth() + 4);
    fixSizeToContentAndTitle(*this);
}

SeasonsDialog::~SeasonsDialog() { errors::NotifyObjectUnload("frmConfigHighLowSeason", trapInstanceID); }

void SeasonsDialog::Setup(int selectId) {
    const errors::Trap trap{"frmConfigHighLowSeason", NAMED(selectId)};
    lstList->clear();
    for (const auto& season : store::seasons(ui_.ctx.db()))
        lstList->addEntry(core::GetMonthName(season.month) + QStringLiteral(" - ") + (season.high ? tr("High") : tr("Low")),
                          season.month);
    if (selectId >= 0 && selectId < lstList->count()) lstList->setCurrentRow(selectId);
}

void SeasonsDialog::lstList_Click() {
    const errors::Trap trap{"frmConfigHighLowSeason"};
    const int line = lstList->currentRow();
    if (line < 0) return;
    const auto high = store::seasonIsHigh(ui_.ctx.db(), static_cast<int>(lstList->entryData(line)));
    if (!high) return;
    showingSeason_ = true;
    cboHighLow->select(*high ? 1 : 0);
    showingSeason_ = false;
}

void SeasonsDialog::lstList_DblClick() {
    const errors::Trap trap{"frmConfigHighLowSeason"};
    cboHighLow->select(cboHighLow->currentIndex() == 0 ? 1 : 0);
}

void SeasonsDialog::cboHighLow_Click() {
    const errors::Trap trap{"frmConfigHighLowSeason"};
    const int line = lstList->currentRow();
    // Showing a month's season writes nothing, and with no month selected there is nothing to write.
    if (showingSeason_ || line < 0) return;
    store::setSeason(ui_.ctx.db(), static_cast<int>(lstList->entryData(line)), cboHighLow->currentIndex() == 1);
    Setup(line);
}

void showSeasonsDialog(Ui& ui, QWidget* parent) {
    const errors::Trap trap{"frmConfigHighLowSeason"};
    SeasonsDialog dialog(ui, parent);
    ui.modal.exec(dialog);
}

}  // namespace config
