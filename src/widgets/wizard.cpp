#include "widgets/wizard.h"

#include "errors/framework.h"
#include "errors/guard.h"
#include "widgets/colours.h"
#include "widgets/layout.h"
#include "widgets/svg_icon.h"

#include <QIcon>
#include <QKeyEvent>

namespace widgets {

using errors::on;

WizardPage::WizardPage(Ui& ui, WizardFlow flow, const QString& objectName, const QString& caption, QWidget* parent)
    : QDialog(parent), ui_(ui), flow_(flow), name_(objectName.toUtf8()) {
    errors::loadNotice(name_.constData(), errors::kKindWindow, trapInstanceID);
    setObjectName(objectName);
    setWindowTitle(caption);
    widgets::fixedFrame(*this);
    // A page blocks only the window that opened it: a help window beside it stays usable.
    if (parent) setWindowModality(Qt::WindowModal);
    lblMessage = plainLabel(QString(), QStringLiteral("lblMessage"));
    lblMessage->setWordWrap(true);
    picWizard = new QLabel;
    picWizard->setObjectName(QStringLiteral("picWizard"));
    setPicture(picWizard, svgIcon(QStringLiteral(":/icons/wizard.svg")), QSize(150, 280));
    picWizard->setAlignment(Qt::AlignTop);
    picWizard->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    cmdBack = button(tr("&Back"), QStringLiteral("cmdBack"));
    cmdNext = button(tr("&Next"), QStringLiteral("cmdNext"));
    cmdCancel = button(tr("&Cancel"), QStringLiteral("cmdCancel"));
    for (auto* b : {cmdBack, cmdNext, cmdCancel}) b->setMinimumWidth(90);
    on(cmdNext, &QPushButton::clicked, this, &WizardPage::cmdNext_Click);
    on(cmdBack, &QPushButton::clicked, this, &WizardPage::cmdBack_Click);
    on(cmdCancel, &QPushButton::clicked, this, &WizardPage::cmdCancel_Click);
}

WizardPage::~WizardPage() { errors::NotifyObjectUnload(name_.constData(), trapInstanceID); }

void WizardPage::build(const QString& message, QLayout* fields, bool heading) {
    lblMessage->setText(message);
    if (heading) {
        QFont f = lblMessage->font();
        f.setBold(true);
        f.setPointSizeF(f.pointSizeF() * 1.3);
        lblMessage->setFont(f);
    }
    auto* rule = new QFrame;
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    setLayout(column({
        row({picWizard, Space{12}, column({lblMessage, Space{8}, fields, Stretch{}})}),
        rule,
        row({Stretch{}, cmdBack, cmdNext, Space{12}, cmdCancel}),
    }));
    makeDefault(cmdNext);
    setFixedSize(QSize(620, 400).expandedTo(sizeHint()));
}

void WizardPage::cmdNext_Click() {
    const errors::Trap trap{name_.constData()};
    if (!store()) return;
    flow_.screen += 1;
    accept();
}

void WizardPage::cmdBack_Click() {
    const errors::Trap trap{name_.constData()};
    flow_.screen -= backStep();
    accept();
}

void WizardPage::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void WizardPage::cmdCancel_Click() {
    const errors::Trap trap{name_.constData()};
    flow_.cancel = true;
    reject();
}

bool runWizard(Ui& ui, WizardFlow flow, qint64 end,
               const std::function<std::unique_ptr<WizardPage>(qint64 screen)>& pageFor) {
    while (!flow.cancel && flow.screen < end) {
        // A page closed by its window frame leaves the number as it was: it is shown again, fresh.
        auto page = pageFor(flow.screen);
        if (!page) continue;
        page->load();
        ui.modal.exec(*page);
    }
    return !flow.cancel;
}

WelcomePage::WelcomePage(Ui& ui, WizardFlow flow, bool& showWelcome, const QString& objectName, const QString& caption,
                         const QString& heading, const QString& text, QWidget* parent)
    : WizardPage(ui, flow, objectName, caption, parent), showWelcome_(showWelcome) {
    chkDisplayNext = new QCheckBox(tr("Display this welcome screen at startup."));
    chkDisplayNext->setObjectName(QStringLiteral("chkDisplayNext"));
    chkDisplayNext->setChecked(true);
    auto* body = plainLabel(text, QStringLiteral("lblText"));
    body->setWordWrap(true);
    build(heading, column({body, Stretch{}, chkDisplayNext}), true);
    cmdBack->setEnabled(false);
    cmdBack->hide();
}

bool WelcomePage::store() {
    if (!chkDisplayNext->isChecked()) showWelcome_ = false;
    return true;
}

CompletePage::CompletePage(Ui& ui, WizardFlow flow, const QString& objectName, QWidget* parent)
    : WizardPage(ui, flow, objectName, tr("Finished"), parent) {
    build(tr("Click Finish to complete your configuration."), column({}));
    cmdNext->setText(tr("&Finish"));
}

}  // namespace widgets
