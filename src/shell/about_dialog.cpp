#include "shell/about_dialog.h"

#include "errors/framework.h"
#include "errors/guard.h"
#include "shell/brand.h"
#include "widgets/colours.h"
#include "widgets/layout.h"

#include <QIcon>
#include <QMouseEvent>

namespace shell {

using namespace widgets;
using errors::on;

namespace {
QLabel* picture(const QString& icon, QSize size, const QString& name) {
    auto* label = new QLabel;
    label->setObjectName(name);
    setPicture(label, QIcon(icon), size);
    label->setFixedSize(size);
    return label;
}
QFrame* rule(const QString& name) {
    auto* line = new QFrame;
    line->setObjectName(name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}
}  // namespace

AboutDialog::AboutDialog(core::Context& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    errors::loadNotice("frmAbout", errors::kKindWindow, trapInstanceID);
    const errors::Trap trap{"frmAbout", {}, "Form_Load"};
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About"));
    widgets::fixedFrame(*this);

    const auto brand = brandLabels();
    lblCompanyProduct = brand.company;
    lblProductName = brand.product;
    Label1 = plainLabel(shortVersionText(), QStringLiteral("Label1"));
    lblDescription = plainLabel(tr("The fully flexible and easy to use reservation system."),
                                QStringLiteral("lblDescription"));
    lblDescription->setWordWrap(true);
    Label2 = plainLabel(productAddress(), QStringLiteral("Label2"));
    QFont small(QStringLiteral("Arial"));
    small.setPointSizeF(8.25);
    Label2->setFont(small);
    showAsLink(Label2);
    Label2->installEventFilter(this);
    Picture4 = picture(QStringLiteral(":/icons/logo.svg"), QSize(57, 70), QStringLiteral("Picture4"));
    Picture4->setCursor(Qt::PointingHandCursor);
    Picture4->installEventFilter(this);
    Picture2 = picture(QStringLiteral(":/icons/map.svg"), QSize(146, 97), QStringLiteral("Picture2"));
    lblDisclaimer = plainLabel(copyrightNotice(), QStringLiteral("lblDisclaimer"));
    lblDisclaimer->setWordWrap(true);
    QFont fine = lblDisclaimer->font();
    fine.setPointSizeF(fine.pointSizeF() * 0.9);
    lblDisclaimer->setFont(fine);

    cmdOK = button(tr("OK"), QStringLiteral("cmdOK"));
    cmdSysInfo = button(tr("&System Info..."), QStringLiteral("cmdSysInfo"));

    setLayout(column({
        row({column({Picture4, Stretch{}}), Space{12},
             column({lblCompanyProduct, lblProductName, Label1, Space{8}, lblDescription, Label2, Stretch{}}),
             column({Picture2, Stretch{}})}),
        rule(QStringLiteral("Line1_0")),
        row({lblDisclaimer, Space{16}, column({cmdOK, cmdSysInfo, Stretch{}})}),
    }));
    makeDefault(cmdOK);
    for (auto* b : {cmdOK, cmdSysInfo}) {
        b->setMinimumWidth(120);
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    lblDisclaimer->setMinimumWidth(330);
    setFixedSize(sizeHint());

    on(cmdOK, &QPushButton::clicked, this, [this] { accept(); });
    on(cmdSysInfo, &QPushButton::clicked, this, &AboutDialog::StartSysInfo);
}

AboutDialog::~AboutDialog() { errors::NotifyObjectUnload("frmAbout", trapInstanceID); }

void AboutDialog::StartSysInfo() {
    ctx_.prompts.tell(tr("System Information Is Unavailable At This Time"));
}

void AboutDialog::openProductAddress() { ctx_.open.open(platform::webAddress(productAddress())); }

bool AboutDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease && (watched == Label2 || watched == Picture4)) {
        errors::guarded([this] { openProductAddress(); });
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace shell
