#include "tours/tour_notes_dialog.h"

#include "errors/framework.h"
#include "errors/guard.h"
#include "store/tours.h"
#include "tours/entry.h"
#include "widgets/layout.h"

#include <QEvent>
#include <QFrame>

namespace tours {

using namespace widgets;
using errors::on;

TourNotesDialog::TourNotesDialog(Ui& ui, QWidget* parent) : QDialog(parent), ui_(ui) {
    errors::loadNotice("frmRoomNotes", errors::kKindWindow, trapInstanceID);
    const errors::Trap trap{"frmRoomNotes", {}, "Form_Load"};
    const auto [singular, plural] = core::commodityWords(ui.ctx.settings);
    setObjectName(QStringLiteral("frmRoomNotes"));
    setWindowTitle(plural + tr(" Notes"));
    widgets::fixedFrame(*this);
    Label1_2 = plainLabel(tr("Add notes to ") + plural, QStringLiteral("Label1_2"));
    lstRooms = new ComboBox(QStringLiteral("lstRooms"));
    lstRooms->setMinimumWidth(200);
    Label1_9 = new QLabel(literal(tr("Available ") + plural));
    Label1_9->setObjectName(QStringLiteral("Label1_9"));
    Label1_9->setBuddy(lstRooms);
    txtNotes = new NotesBox(QStringLiteral("txtNotes"));
    Label1_0 = new QLabel(literal(singular + tr(" Notes:")));
    Label1_0->setObjectName(QStringLiteral("Label1_0"));
    Label1_0->setBuddy(txtNotes);
    cmdOk = button(tr("Close"), QStringLiteral("cmdOk"));
    cmdOk->setMinimumWidth(96);
    auto* rule = new QFrame;
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    setLayout(column({Label1_2, Label1_9, row({lstRooms, Stretch{}}), Label1_0, txtNotes, rule, buttons({cmdOk})}));
    makeDefault(cmdOk);
    tabOrder({cmdOk, lstRooms, txtNotes});
    on(cmdOk, &QPushButton::clicked, this, [this] { accept(); });
    on(lstRooms, &ComboBox::clicked, this, &TourNotesDialog::lstRooms_Click);
    txtNotes->installEventFilter(this);

    Setup();
    if (lstRooms->count() == 0) {
        lstRooms->setEnabled(false);
        txtNotes->setEnabled(false);
    } else {
        lstRooms->select(0);
    }
    setFixedSize(QSize(360, 300).expandedTo(sizeHint()));
    cmdOk->setFocus();
}

TourNotesDialog::~TourNotesDialog() { errors::NotifyObjectUnload("frmRoomNotes", trapInstanceID); }

void TourNotesDialog::Setup() {
    const errors::Trap trap{"frmRoomNotes"};
    errors::Recordset rs;
    QString s;
    trap.locals(NAMED(rs, s));
    const auto tours = store::tourNames(ui_.ctx.db());
    rs.open = true;
    for (const auto& t : tours) {
        s = t.name;
        lstRooms->addEntry(s, t.id);
    }
}

void TourNotesDialog::lstRooms_Click() {
    const errors::Trap trap{"frmRoomNotes"};
    errors::Recordset rs;
    trap.locals(NAMED(rs));
    if (lstRooms->currentIndex() < 0) return;
    const core::Id id = lstRooms->selectedData();
    const auto notes = store::tourNotes(ui_.ctx.db(), id);
    rs.open = true;
    if (!notes) return;
    shown_ = id;
    loaded_ = *notes;
    txtNotes->setPlainText(*notes);
}

void TourNotesDialog::writeNotes() {
    const errors::Trap trap{"frmRoomNotes", {}, "txtNotes_LostFocus"};
    if (shown_ == 0) return;
    loaded_ = txtNotes->toPlainText();
    store::setTourNotes(ui_.ctx.db(), shown_, loaded_);
}

bool TourNotesDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtNotes && event->type() == QEvent::FocusOut) errors::guarded([this] { writeNotes(); });
    return QDialog::eventFilter(watched, event);
}

void TourNotesDialog::done(int result) {
    // Closed by Esc or its frame, the box keeps the focus: changed notes are written all the same.
    errors::guarded([this] {
        if (shown_ != 0 && txtNotes->toPlainText() != loaded_) writeNotes();
    });
    QDialog::done(result);
}

}  // namespace tours
