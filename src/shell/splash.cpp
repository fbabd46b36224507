#include "shell/splash.h"

#include "errors/framework.h"
#include "errors/guard.h"
#include "shell/brand.h"
#include "widgets/colours.h"
#include "widgets/layout.h"
#include "widgets/svg_icon.h"

#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>

namespace shell {

using namespace widgets;
using errors::on;

Splash::Splash(std::function<void()> loadMain, QWidget* parent) : QDialog(parent), loadMain_(std::move(loadMain)) {
    errors::loadNotice("frmSplash", errors::kKindWindow, trapInstanceID);
    const errors::Trap trap{"frmSplash", {}, "Form_Load"};
    setObjectName(QStringLiteral("frmSplash"));
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setFixedSize(492, 290);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    Frame1->setGeometry(10, 4, 472, 274);
    Frame1->installEventFilter(this);

    const auto brand = brandLabels();
    lblCompanyProduct = brand.company;
    lblProductName = brand.product;
    lblPlatform = plainLabel(tr("98/2000/XP"), QStringLiteral("lblPlatform"));
    lblPlatform->setFont(lblProductName->font());
    Label1 = plainLabel(shortVersionText(), QStringLiteral("Label1"));
    Label2 = plainLabel(productAddress(), QStringLiteral("Label2"));
    QFont small(QStringLiteral("Arial"));
    small.setPointSizeF(8.25);
    Label2->setFont(small);
    lblCopyright = plainLabel(copyrightLine(), QStringLiteral("lblCopyright"));
    Picture1 = new QLabel;
    Picture1->setObjectName(QStringLiteral("Picture1"));
    widgets::setPicture(Picture1, widgets::svgIcon(QStringLiteral(":/icons/logo-large.svg")), QSize(113, 140));
    Picture2 = new QLabel;
    Picture2->setObjectName(QStringLiteral("Picture2"));
    widgets::setPicture(Picture2, widgets::svgIcon(QStringLiteral(":/icons/map.svg")), QSize(146, 97));

    Frame1->setLayout(column({
        row({Space{12}, Picture1, Space{28},
             column({Stretch{}, lblCompanyProduct, lblProductName, lblPlatform, Label1, Stretch{}}), Stretch{}}),
        row({column({Stretch{}, Label2, lblCopyright}), Stretch{}, Picture2}),
    }));

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(200);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1500);
    Timer1->setSingleShot(true);
    on(Timer2, &QTimer::timeout, this, &Splash::Timer2_Timer);
    on(Timer1, &QTimer::timeout, this, [this] { accept(); });
    Timer2->start();
    Timer1->start();
}

void Splash::Timer2_Timer() {
    const errors::Trap trap{"frmSplash"};
    if (loadMain_) loadMain_();
}

Splash::~Splash() { errors::NotifyObjectUnload("frmSplash", trapInstanceID); }

void Splash::keyPressEvent(QKeyEvent*) { accept(); }

bool Splash::eventFilter(QObject* watched, QEvent* event) {
    // Only the free area of the frame closes the splash: a press on a label or a picture comes
    // up to the frame as well, and is let pass.
    if (watched == Frame1 && event->type() == QEvent::MouseButtonPress &&
        !Frame1->childAt(static_cast<QMouseEvent*>(event)->position().toPoint())) {
        accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace shell
