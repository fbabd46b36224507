#pragma once
// The notes of each tour: pick a tour, edit its notes. The notes are written when their box loses
// the focus, and when the dialog closes with changed notes.

#include "widgets/selection.h"
#include "widgets/ui.h"

#include <QDialog>
#include <QLabel>
#include "widgets/notes_box.h"
#include <QPushButton>

namespace tours {

class TourNotesDialog : public QDialog {
    Q_OBJECT
public:
    TourNotesDialog(widgets::Ui& ui, QWidget* parent = nullptr);
    ~TourNotesDialog() override;
    // Adds every tour to the list.
    void Setup();
    void done(int result) override;

    QLabel* Label1_2;
    QLabel* Label1_9;
    widgets::ComboBox* lstRooms;
    QLabel* Label1_0;
    widgets::NotesBox* txtNotes;
    QPushButton* cmdOk;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void lstRooms_Click();
    void writeNotes();
    widgets::Ui& ui_;
    core::Id shown_ = 0;    // the tour whose notes the box holds
    QString loaded_;        // its notes as they were shown or last written
    qint16 trapInstanceID = 0;
};

}  // namespace tours
