#pragma once
// Filling a document template: an RTF text with tags in angle brackets ("<firstname>") and row
// blocks that are repeated once per row of a list ("<itemlist>" ... "</itemlist>").
//
// The fill is one pass over the template: each tag that the fill knows is replaced by its value,
// escaped for RTF, and text that was put in is never read for tags again, so a customer whose
// business name is "<lastname>" shows that text. Text in angle brackets that the fill does not
// know stays as it is; the template's own bytes are never changed.

#include <QByteArray>
#include <QString>

#include <map>
#include <vector>

namespace documents {

// The values of a fill by tag, the angle brackets included ("<firstname>"). A tag that has no
// value is given an empty text, so that no tag reaches the document.
using Values = std::map<QByteArray, QString>;

// A block of the template repeated once per row: its markers, the row tags that the fill knows,
// and the rows' values. The row template is the text between the markers, less the line end and
// paragraph mark that follow the start marker where it ends a line of the template. A row tag
// that a row gives no value, and every row tag when there are no rows (the block's text then
// appears once), is put in empty. Tags of the fill's `Values` that stand inside the block show
// in every row.
struct RowBlock {
    QByteArray start;
    QByteArray end;
    std::vector<QByteArray> tags;
    std::vector<Values> rows;
};

// `text` as RTF text: "\", "{" and "}" escaped, line breaks as \line, tabs as \tab, other
// control characters dropped, and every character beyond ASCII as \uN? (a surrogate pair for one
// beyond the basic plane).
QByteArray rtfText(const QString& text);

// Fills `rtf` with `values` and expands the first block of each of `blocks`. A start marker
// without an end marker after it is no block: it stays as text, and so do the row tags after it.
QByteArray fillTemplate(const QByteArray& rtf, const Values& values, const std::vector<RowBlock>& blocks = {});

}  // namespace documents
