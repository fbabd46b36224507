#include "widgets/modal.h"

#include <QDialog>

namespace widgets {

int ExecModal::exec(QDialog& dialog) { return dialog.exec(); }

}  // namespace widgets
