#pragma once
// The about box: the program's name, version and address, the maker's logo and the copyright.

#include "core/context.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace shell {

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    AboutDialog(core::Context& ctx, QWidget* parent = nullptr);
    ~AboutDialog() override;

    // There is no system-information program to start here: says so.
    void StartSysInfo();

    QLabel* lblCompanyProduct;
    QLabel* lblProductName;
    QLabel* Label1;
    QLabel* lblDescription;
    QLabel* Label2;
    QLabel* Picture4;
    QLabel* Picture2;
    QLabel* lblDisclaimer;
    QPushButton* cmdOK;
    QPushButton* cmdSysInfo;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openProductAddress();
    core::Context& ctx_;
    qint16 trapInstanceID = 0;
};

}  // namespace shell
