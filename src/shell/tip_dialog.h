#pragma once
// Tip of the day: one tip at a time from the tips file, moving on at every opening.

#include "core/context.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

namespace shell {

class TipDialog : public QDialog {
    Q_OBJECT
public:
    TipDialog(core::Context& ctx, QWidget* parent = nullptr);
    ~TipDialog() override;

    // Prepares the dialog for an opening and moves on to the next tip.
    QDialog& prepare();
    bool LoadTips(const QString& file);
    void DoNextTip();
    void DisplayCurrentTip();

    QStringList Tips;
    qint64 CurrentTip = 0;

    QLabel* Label1;
    QLabel* lblTipText;
    QCheckBox* chkLoadTipsAtStartup;
    QPushButton* cmdNextTip;
    QPushButton* cmdOK;
    QLabel* Picture1;

    static constexpr const char* kTipsFile = "TipOfTheDay.txt";

private:
    void chkLoadTipsAtStartup_Click();
    core::Context& ctx_;
    qint16 trapInstanceID = 0;
};

}  // namespace shell
