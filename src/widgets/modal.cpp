#include "widgets/modal.h"

#include <QDialog>

namespace widgets {

int ExecModal::exec(QDialog& dialog) {
    // Dialogs open centred on the window that opened them.
    if (QWidget* parent = dialog.parentWidget()) {
        dialog.adjustSize();
        const QRect over = parent->window()->frameGeometry();
        dialog.move(over.center() - QPoint(dialog.width() / 2, dialog.height() / 2));
    }
    return dialog.exec();
}

}  // namespace widgets
