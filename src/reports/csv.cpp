#include "reports/csv.h"

namespace reports::csv {

namespace {

constexpr qsizetype kPiece = 1 << 20;  // characters gathered before a piece is written

bool startsLikeFormula(QStringView text) {
    if (text.isEmpty()) return false;
    switch (text.front().unicode()) {
    case '=': case '+': case '-': case '@': case '\t': case '\r': return true;
    default: return false;
    }
}

// Appends the cell in quotes with its quotes doubled, after an apostrophe when asked. Whole runs
// between quotes are copied at once.
void appendQuoted(QString& to, QStringView cell, bool apostrophe) {
    to += u'"';
    if (apostrophe) to += u'\'';
    for (qsizetype at = cell.indexOf(u'"'); at >= 0; at = cell.indexOf(u'"')) {
        to += cell.first(at + 1);
        to += u'"';
        cell = cell.sliced(at + 1);
    }
    to += cell;
    to += u'"';
}

}  // namespace

QString quotedValue(const QString& text) {
    QString cell;
    cell.reserve(text.size() + 2);
    appendQuoted(cell, text, false);
    return cell;
}

QString q(const QString& text) {
    QString cell;
    cell.reserve(text.size() + 3);
    appendQuoted(cell, text, startsLikeFormula(text));
    return cell;
}

QString quotedHeader(const QStringList& names) {
    QStringList cells;
    cells.reserve(names.size());
    for (const QString& name : names) cells << quotedValue(name);
    return cells.join(QStringLiteral(", "));
}

Writer::Writer(const QString& path) : file_(path) {}

bool Writer::open() {
    good_ = file_.open(QIODevice::WriteOnly);
    return good_;
}

void Writer::line(const QStringList& cells) {
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (i > 0) pending_ += u',';
        pending_ += cells[i];
    }
    pending_ += kLineEnd;
    if (pending_.size() >= kPiece) flushPiece();
}

void Writer::raw(QStringView text) {
    pending_ += text;
    if (pending_.size() >= kPiece) flushPiece();
}

void Writer::quote(QStringView cell, bool apostrophe) {
    if (lineStarted_) pending_ += u',';
    lineStarted_ = true;
    appendQuoted(pending_, cell, apostrophe);
}

void Writer::text(QStringView cell) { quote(cell, startsLikeFormula(cell)); }

void Writer::value(QStringView cell) { quote(cell, false); }

void Writer::endLine() {
    pending_ += kLineEnd;
    lineStarted_ = false;
    if (pending_.size() >= kPiece) flushPiece();
}

void Writer::flushPiece() {
    if (good_ && !pending_.isEmpty()) {
        const QByteArray bytes = pending_.toUtf8();
        good_ = file_.write(bytes) == bytes.size();
    }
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
