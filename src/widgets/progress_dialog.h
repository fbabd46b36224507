#pragma once
// Shows how far a long piece of work has gone, with a Cancel button. It appears only once the
// work has taken a second (or is sure to): shorter work shows nothing.

#include <QProgressDialog>

namespace widgets {

class ProgressDialog : public QProgressDialog {
    Q_OBJECT
public:
    ProgressDialog(const QString& caption, const QString& label, qint64 total, QWidget* parent);

    // Moves the bar to `done` of the total and keeps the windows painted; false once the user
    // has pressed Cancel. While the dialog is not shown, nothing that the user does reaches the
    // program, so that no command starts in the middle of the work.
    bool advance(qint64 done);
};

}  // namespace widgets
