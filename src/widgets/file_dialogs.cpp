#include "widgets/file_dialogs.h"

#include "core/dialog_rules.h"
#include "errors/trap.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QTreeView>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWindow>

namespace widgets {

bool VBGetSaveFileName(QWidget* owner, SaveFileRequest& r) {
    const errors::Trap trap{"modMain", NAMED(r.fileName, r.fileTitle, r.filter, r.filterIndex)};
    QFileDialog dialog(owner, r.title, r.initialFolder);
    dialog.setObjectName(QStringLiteral("SaveFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The program's own dialog, so that it can be placed where the caller asks.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !r.overwritePrompt);
    if (!r.defaultExtension.isEmpty()) dialog.setDefaultSuffix(r.defaultExtension);
    const auto pairs = core::filterPairs(r.filter);
    QStringList nameFilters;
    for (const auto& p : pairs) nameFilters << p.description + QStringLiteral(" (") + p.pattern + QLatin1Char(')');
    if (!nameFilters.isEmpty()) {
        dialog.setNameFilters(nameFilters);
        const int index = std::clamp(r.filterIndex, 1, static_cast<int>(nameFilters.size()));
        dialog.selectNameFilter(nameFilters[index - 1]);
    }
    if (!r.fileName.isEmpty()) dialog.selectFile(r.fileName);
    // Wide enough for the sizes and dates of its list, whose columns fit their texts once read.
    dialog.resize(std::max(dialog.width(), 820), std::max(dialog.height(), 480));
    if (auto* files = dialog.findChild<QFileSystemModel*>()) {
        QObject::connect(files, &QFileSystemModel::directoryLoaded, &dialog, [&dialog] {
            if (auto* list = dialog.findChild<QTreeView*>())
                for (int c = 1; c < list->header()->count(); ++c) list->resizeColumnToContents(c);
        });
    }
    const int placement = r.placement;
    QTimer::singleShot(0, &dialog, [&dialog, placement] {
        if (const QScreen* screen = dialog.screen()) {
            const QRect area = screen->availableGeometry();
            // Before the window manager has framed the dialog its frame is unknown: the title bar
            // it will add is kept inside the screen all the same.
            QSize framed = dialog.frameGeometry().size();
            int titleBar = dialog.geometry().top() - dialog.frameGeometry().top();
            if (titleBar <= 0) {
                titleBar = dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight) + 4;
                framed.rheight() += titleBar;
            }
            const QPoint at = core::dialogPosition(placement, area.size(), framed);
            dialog.move(area.topLeft() + at + QPoint(0, dialog.frameGeometry() == dialog.geometry() ? titleBar : 0));
        }
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        r.fileName.clear();
        r.fileTitle.clear();
        r.filter.clear();
        r.filterIndex = 0;
        return false;
    }
    r.fileName = dialog.selectedFiles().constFirst();
    r.fileTitle = QFileInfo(r.fileName).fileName();
    const int used = static_cast<int>(nameFilters.indexOf(dialog.selectedNameFilter())) + 1;
    r.filterIndex = used;
    r.filter = core::FilterLookup(core::convertFilter(r.filter), used);
    return true;
}

bool PageSetup(QWidget* owner, QPrinter& printer, QMarginsF& margins) {
    const errors::Trap trap{"modMain"};
    if (QPrinterInfo::availablePrinters().isEmpty()) return false;
    QPageSetupDialog dialog(&printer, owner);
    dialog.setObjectName(QStringLiteral("PageSetupDialog"));
    if (dialog.exec() != QDialog::Accepted) return false;
    const QMarginsF inches = printer.pageLayout().margins(QPageLayout::Inch);
    margins = QMarginsF(inches.left() * 1000, inches.top() * 1000, inches.right() * 1000, inches.bottom() * 1000);
    return true;
}

void StartMove(QWidget* window) {
    QWidget* top = window ? window->window() : nullptr;
    if (top && top->windowHandle()) top->windowHandle()->startSystemMove();
}

}  // namespace widgets
