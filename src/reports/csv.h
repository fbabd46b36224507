#pragma once
// Comma-separated text as a spreadsheet reads it cell for cell: every cell quoted with its quotes
// doubled, lines ended by CR LF, UTF-8 without a byte-order mark. A cell of the user's own text
// that a spreadsheet would take for a formula, other than a plain number or telephone number, is
// written with a leading apostrophe.

#include <QSaveFile>
#include <QString>
#include <QStringList>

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
    void text(QByteArrayView utf8);
    void value(QByteArrayView utf8);
    void endLine();
    // False once a piece failed to write.
    bool good() const { return good_; }
    // Writes what is left and replaces the old file; false when any step failed.
    bool commit();
    // Drops what was written; the old file stays as it was.
    void cancel();

private:
    void flushPiece();
    QSaveFile file_;
    void quote(QByteArrayView utf8, bool apostrophe);
    QByteArray pending_;  // UTF-8
    bool good_ = true;
    bool lineStarted_ = false;
};

}  // namespace reports::csv
