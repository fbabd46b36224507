#pragma once
// Comma-separated text as a spreadsheet reads it cell for cell: every cell quoted with its quotes
// doubled, lines ended by CR LF, UTF-8 without a byte-order mark. A cell of the user's own text
// that a spreadsheet would take for a formula, other than a plain number or telephone number, is
// written with a leading apostrophe.

#include "platform/files.h"

#include <QSaveFile>
#include <QString>
#include <QStringList>

#include <cstring>
#include <memory>
#include <optional>
#include <string>

namespace reports::csv {

inline constexpr QStringView kLineEnd = u"\r\n";

// A cell of text that a user typed: quoted, quotes doubled, and an apostrophe put before a text
// that starts with "=", "+", "-", "@", a tab or a carriage return, unless it holds only a number
// or a telephone number (digits, blanks and "+ - ( ) . /"), which is written as stored.
QString q(const QString& text);
// A cell of a value the program computed (a number, a date): quoted and doubled, never guarded.
QString quotedValue(const QString& text);
// The names of a header, each quoted, separated by a comma and a blank.
QString quotedHeader(const QStringList& names);

// Copies `cell` to `p` with its quotes doubled; gives the end. `p` has room for twice the cell.
char* copyDoubled(char* p, QByteArrayView cell);

// The rule of `q`: true when the text, as UTF-8, starts like a formula and is no number.
bool startsLikeFormula(QByteArrayView utf8);
// The first byte of every formula is one of these; most cells start otherwise.
inline bool mayStartFormula(QByteArrayView utf8) {
    if (utf8.isEmpty()) return false;
    const char c = utf8.front();
    return c == '=' || c == '@' || c == '\t' || c == '\r' || c == '+' || c == '-';
}

// Writes the cell at `p` in quotes, its quotes doubled, after a comma when asked and with an
// apostrophe before it when asked; gives the end. `p` has room for twice the cell and four more.
// A short cell is copied byte by byte, writing a second quote after each byte and keeping it only
// after a quote.
inline char* putCell(char* p, QByteArrayView cell, bool apostrophe, bool comma) {
    if (comma) *p++ = ',';
    *p++ = '"';
    if (apostrophe) *p++ = '\'';
    if (cell.size() <= 32) {
        for (const char c : cell) {
            p[0] = c;
            p[1] = '"';
            p += 1 + (c == '"');
        }
    } else {
        p = copyDoubled(p, cell);
    }
    *p++ = '"';
    return p;
}

// Appends cells of a user's text (`text`) or of computed values (`value`) to `to`, as a Writer
// writes them, each after a comma but the first of `to`; `Writer::cells` writes them into a line.
void appendText(std::string& to, QByteArrayView utf8);
void appendValue(std::string& to, QByteArrayView utf8);

// Builds the lines of a file and writes them in pieces through a QSaveFile, which replaces the
// file at `path` only once every piece is written: a failure or a cancel leaves the old file whole.
class Writer {
public:
    explicit Writer(const QString& path);
    // False when the file cannot be made.
    bool open();
    // Appends a line made of `cells` (already quoted) separated by single commas, then CR LF.
    void line(const QStringList& cells);
    // Appends text as it stands.
    void raw(QStringView text);
    // Appends one cell of the current line, as `q` or `quotedValue` would write it, with the comma
    // before it where it is not the line's first; `endLine` ends the line with CR LF.
    void text(QStringView cell);
    void value(QStringView cell);
    // The same for text given as UTF-8 bytes.
    void text(QByteArrayView utf8) { quote(utf8, mayStartFormula(utf8) && startsLikeFormula(utf8)); }
    void value(QByteArrayView utf8) { quote(utf8, false); }
    // Appends cells as `appendText` and `appendValue` wrote them, with the comma before them where
    // they do not start the line.
    void cells(QByteArrayView written) {
        char* p = room(written.size() + 1);
        if (lineStarted_) *p++ = ',';
        if (!written.isEmpty()) std::memcpy(p, written.data(), static_cast<size_t>(written.size()));
        used_ += written.size() + (lineStarted_ ? 1 : 0);
        lineStarted_ = true;
    }
    void endLine() {
        char* p = room(2);
        p[0] = '\r';
        p[1] = '\n';
        used_ += 2;
        lineStarted_ = false;
    }
    // False once a piece failed to write.
    bool good() const { return good_; }
    // Writes what is left and replaces the old file; false when any step failed.
    bool commit();
    // Drops what was written; the old file stays as it was.
    void cancel();

private:
    // Room for `bytes` more at the end of the piece.
    char* room(qsizetype bytes) { return capacity_ - used_ >= bytes ? piece_.get() + used_ : makeRoom(bytes); }
    // Writes out what the piece holds, and makes it larger when `bytes` would still not fit.
    char* makeRoom(qsizetype bytes);
    void append(QByteArrayView bytes);
    // The cell after a comma unless it starts the line.
    void quote(QByteArrayView cell, bool apostrophe) {
        char* const p = room(2 * cell.size() + 4);
        used_ += putCell(p, cell, apostrophe, lineStarted_) - p;
        lineStarted_ = true;
    }
    void flushPiece();
    QSaveFile file_;
    std::optional<platform::SyncAside> sync_;  // of file_, so declared after it
    std::unique_ptr<char[]> piece_;  // UTF-8, of which the first `used_` bytes are to be written
    qsizetype capacity_ = 0;
    qsizetype used_ = 0;
    bool good_ = true;
    bool lineStarted_ = false;
};

}  // namespace reports::csv
