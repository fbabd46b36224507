#include "widgets/modal.h"

#include <QDialog>

namespace widgets {

int ExecModal::exec(QDialog& dialog) {
    // Dialogs open centred on the window that opened them, at the size they chose, else at the
    // size their contents ask for.
    if (QWidget* parent = dialog.parentWidget()) {
        if (!dialog.testAttribute(Qt::WA_Resized)) dialog.adjustSize();
        const QRect over = parent->window()->frameGeometry();
        dialog.move(over.center() - QPoint(dialog.width() / 2, dialog.height() / 2));
    }
    return dialog.exec();
}

}  // namespace widgets
