#include "shell/tip_dialog.h"

#include "errors/framework.h"
#include "errors/guard.h"
#include "widgets/colours.h"
#include "widgets/layout.h"
#include "widgets/svg_icon.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QSignalBlocker>

namespace shell {

using namespace widgets;
using errors::on;

TipDialog::TipDialog(core::Context& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("frmTip"));
    setWindowTitle(tr("Tip of the Day"));
    widgets::fixedFrame(*this);

    Label1 = plainLabel(tr("Did you know..."), QStringLiteral("Label1"));
    QFont heading(QStringLiteral("Times New Roman"));
    heading.setPointSizeF(14.25);
    heading.setBold(true);
    Label1->setFont(heading);
    lblTipText = plainLabel(QString(), QStringLiteral("lblTipText"));
    lblTipText->setWordWrap(true);
    lblTipText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblTipText->setMinimumHeight(120);
    Picture1 = new QLabel;
    Picture1->setObjectName(QStringLiteral("Picture1"));
    setPicture(Picture1, svgIcon(QStringLiteral(":/icons/bulb.svg")), QSize(23, 31) * 2);
    Picture1->setAlignment(Qt::AlignTop);

    auto* paper = new QFrame;
    paper->setObjectName(QStringLiteral("TipPaper"));
    paper->setAutoFillBackground(true);
    // The paper is drawn as the desktop draws a text box: white, or dark in a dark palette.
    paper->setBackgroundRole(QPalette::Base);
    for (QLabel* l : {Label1, lblTipText}) l->setForegroundRole(QPalette::Text);
    paper->setFrameShape(QFrame::StyledPanel);
    // The bulb keeps its own width at the left; the heading and the tip take all the rest.
    auto* text = column({Label1, lblTipText, Stretch{}}, 12);
    auto* paperRow = row({column({Picture1, Stretch{}})});
    paperRow->addLayout(text, 1);
    paper->setLayout(paperRow);

    chkLoadTipsAtStartup = new QCheckBox(tr("&Show Tips at Startup"));
    chkLoadTipsAtStartup->setObjectName(QStringLiteral("chkLoadTipsAtStartup"));
    cmdNextTip = button(tr("&Next Tip"), QStringLiteral("cmdNextTip"));
    cmdOK = button(tr("OK"), QStringLiteral("cmdOK"));

    setLayout(column({paper, row({chkLoadTipsAtStartup, Stretch{}, cmdNextTip, cmdOK})}));
    makeDefault(cmdOK);
    setFixedSize(540, 310);

    on(chkLoadTipsAtStartup, &QCheckBox::toggled, this, &TipDialog::chkLoadTipsAtStartup_Click);
    on(cmdNextTip, &QPushButton::clicked, this, &TipDialog::DoNextTip);
    on(cmdOK, &QPushButton::clicked, this, [this] { accept(); });

    errors::registerModuleDump("frmTip", [this] {
        return errors::FormatVariable(QStringLiteral("Tips"), errors::dumpValue(Tips)) +
               errors::FormatVariable(QStringLiteral("CurrentTip"), errors::dumpValue(CurrentTip));
    });
}

TipDialog::~TipDialog() { errors::unregisterModuleDump("frmTip"); }

QDialog& TipDialog::prepare() {
    errors::loadNotice("frmTip", errors::kKindWindow, trapInstanceID);
    const errors::Trap trap{"frmTip", {}, "Form_Load"};
    {
        // Every opening starts from the box as designed: cleared.
        const QSignalBlocker quiet(chkLoadTipsAtStartup);
        chkLoadTipsAtStartup->setChecked(false);
    }
    lblTipText->clear();
    const qint64 show = ctx_.settings.get(core::setting::ShowTipsAtStartup);
    chkLoadTipsAtStartup->setChecked(show != 0);
    CurrentTip = ctx_.settings.get(core::setting::CurrentTip);
    const QString file = QDir(ctx_.paths.programFolder).filePath(QString::fromLatin1(kTipsFile));
    if (!LoadTips(file)) {
        lblTipText->setText(tr("That the ") + QString::fromLatin1(kTipsFile) + tr(" file was not found? ") +
                            QStringLiteral("\r\n\r\n") + tr("Create a text file named ") +
                            QString::fromLatin1(kTipsFile) + tr(" using NotePad with 1 tip per line. ") +
                            tr("Then place it in the same directory as the application. "));
    }
    return *this;
}

bool TipDialog::LoadTips(const QString& file) {
    const errors::Trap trap{"frmTip", NAMED(file)};
    if (file.isEmpty() || !QFileInfo::exists(file)) return false;
    QFile tips(file);
    if (!tips.open(QIODevice::ReadOnly)) errors::raise(75, QStringLiteral("Path/File access error: ") + file);
    // The list holds the file's lines once, however often the dialog opens.
    Tips.clear();
    QString text = QString::fromUtf8(tips.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    if (!text.isEmpty()) Tips = text.split(QLatin1Char('\n'));
    DoNextTip();
    return true;
}

void TipDialog::DoNextTip() {
    const errors::Trap trap{"frmTip"};
    ++CurrentTip;
    if (CurrentTip > Tips.size()) CurrentTip = 1;
    ctx_.settings.set(core::setting::CurrentTip, CurrentTip);
    DisplayCurrentTip();
}

void TipDialog::DisplayCurrentTip() {
    const errors::Trap trap{"frmTip"};
    if (Tips.isEmpty()) return;
    if (CurrentTip < 1 || CurrentTip > Tips.size()) CurrentTip = 1;
    lblTipText->setText(Tips[static_cast<qsizetype>(CurrentTip - 1)]);
}

void TipDialog::chkLoadTipsAtStartup_Click() {
    const errors::Trap trap{"frmTip"};
    ctx_.settings.set(core::setting::ShowTipsAtStartup, chkLoadTipsAtStartup->isChecked() ? 1 : 0);
}

}  // namespace shell
