#include "reports/csv.h"

#include <cstring>

namespace reports::csv {

namespace {

constexpr qsizetype kPiece = 1 << 20;  // bytes gathered before a piece is written

// A number or a telephone number: digits, with only blanks and "+ - ( ) . /" among them. A
// spreadsheet can compute nothing from it but the number itself.
bool onlyNumber(QByteArrayView utf8) {
    bool digit = false;
    for (const char c : utf8) {
        if (c >= '0' && c <= '9') digit = true;
        else if (!std::strchr(" +-()./", c) || c == 0) return false;
    }
    return digit;
}

// The characters that start a formula are ASCII: the first byte of UTF-8 text tells. A number or
// a telephone number that starts with a sign is not guarded, so that readers show it as stored.
bool startsLikeFormula(QByteArrayView utf8) {
    if (utf8.isEmpty()) return false;
    switch (utf8.front()) {
    case '=': case '@': case '\t': case '\r': return true;
    case '+': case '-': return !onlyNumber(utf8);
    default: return false;
    }
}

// Appends the cell in quotes with its quotes doubled, after `separator` (none when 0) and with an
// apostrophe before the text when asked. A cell without quotes, the common case, grows the text
// once and is copied in one piece.
void appendQuoted(QByteArray& to, QByteArrayView cell, bool apostrophe, char separator = 0) {
    if (!cell.contains('"')) {
        const qsizetype at = to.size();
        to.resize(at + cell.size() + 2 + (apostrophe ? 1 : 0) + (separator ? 1 : 0));
        char* p = to.data() + at;
        if (separator) *p++ = separator;
        *p++ = '"';
        if (apostrophe) *p++ = '\'';
        if (!cell.isEmpty()) std::memcpy(p, cell.data(), static_cast<size_t>(cell.size()));
        p[cell.size()] = '"';
        return;
    }
    if (separator) to += separator;
    to += '"';
    if (apostrophe) to += '\'';
    for (qsizetype at = cell.indexOf('"'); at >= 0; at = cell.indexOf('"')) {
        to += cell.first(at + 1);
        to += '"';
        cell = cell.sliced(at + 1);
    }
    to += cell;
    to += '"';
}

QString quoted(const QString& text, bool guard) {
    const QByteArray utf8 = text.toUtf8();
    QByteArray cell;
    cell.reserve(utf8.size() + 3);
    appendQuoted(cell, utf8, guard && startsLikeFormula(utf8));
    return QString::fromUtf8(cell);
}

}  // namespace

QString quotedValue(const QString& text) { return quoted(text, false); }

QString q(const QString& text) { return quoted(text, true); }

QString quotedHeader(const QStringList& names) {
    QStringList cells;
    cells.reserve(names.size());
    for (const QString& name : names) cells << quotedValue(name);
    return cells.join(QStringLiteral(", "));
}

Writer::Writer(const QString& path) : file_(path) {}

bool Writer::open() {
    good_ = file_.open(QIODevice::WriteOnly);
    pending_.reserve(kPiece + kPiece / 4);
    return good_;
}

void Writer::line(const QStringList& cells) {
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (i > 0) pending_ += ',';
        pending_ += cells[i].toUtf8();
    }
    endLine();
}

void Writer::raw(QStringView text) {
    pending_ += text.toUtf8();
    if (pending_.size() >= kPiece) flushPiece();
}

void Writer::quote(QByteArrayView utf8, bool apostrophe) {
    appendQuoted(pending_, utf8, apostrophe, lineStarted_ ? ',' : 0);
    lineStarted_ = true;
}

void Writer::text(QByteArrayView utf8) { quote(utf8, startsLikeFormula(utf8)); }

void Writer::value(QByteArrayView utf8) { quote(utf8, false); }

void Writer::text(QStringView cell) { text(QByteArrayView(cell.toUtf8())); }

void Writer::value(QStringView cell) { value(QByteArrayView(cell.toUtf8())); }

void Writer::endLine() {
    pending_ += "\r\n";
    lineStarted_ = false;
    if (pending_.size() >= kPiece) flushPiece();
}

void Writer::flushPiece() {
    if (good_ && !pending_.isEmpty()) good_ = file_.write(pending_) == pending_.size();
    // Emptied, not freed: the next piece reuses the room.
    pending_.resize(0);
}

bool Writer::commit() {
    flushPiece();
    // A buffered write that failed shows only at the flush; commit alone would install the
    // truncated file.
    if (!good_ || !file_.flush()) {
        file_.cancelWriting();
        file_.commit();
        return false;
    }
    return file_.commit();
}

void Writer::cancel() {
    pending_.clear();
    file_.cancelWriting();
    file_.commit();
}

}  // namespace reports::csv
