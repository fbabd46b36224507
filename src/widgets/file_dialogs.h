#pragma once
// The save-file and page-setup dialogs, and moving a window by its surface.

#include <QMarginsF>
#include <QString>

class QPrinter;
class QWidget;

namespace widgets {

// What the save dialog is asked and what it answers.
struct SaveFileRequest {
    QString fileName;       // in: proposed name; out: the chosen path
    QString fileTitle;      // out: the chosen file's name without its folder
    bool overwritePrompt = true;
    QString filter;         // in: "CSV(*.CSV)|*.CSV"; out: the pair in use, as description, code 0, pattern
    int filterIndex = 1;    // in and out: the pair in use, from 1
    QString initialFolder;
    QString title;          // empty: the dialog's own title
    QString defaultExtension;
    int placement = 2;      // 1 to 9: where on the screen the dialog stands
};

// False, with the names and the filter emptied and the index 0, when the user cancels.
bool VBGetSaveFileName(QWidget* owner, SaveFileRequest& request);

// Asks for the printer and paper. False when there is no printer or the user cancels; then the
// printer and the margins stay as they were. Margins are in thousandths of an inch.
bool PageSetup(QWidget* owner, QPrinter& printer, QMarginsF& margins);

// Lets the window system move the window as if its title bar had been pressed.
void StartMove(QWidget* window);

}  // namespace widgets
