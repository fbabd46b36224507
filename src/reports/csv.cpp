#include "reports/csv.h"

namespace reports::csv {

namespace {

constexpr qsizetype kPiece = 1 << 20;  // characters gathered before a piece is written

bool startsLikeFormula(const QString& text) {
    if (text.isEmpty()) return false;
    switch (text.front().unicode()) {
    case '=': case '+': case '-': case '@': case '\t': case '\r': return true;
    default: return false;
    }
}

}  // namespace

QString quotedValue(const QString& text) {
    QString cell;
    cell.reserve(text.size() + 2);
    cell += u'"';
    for (const QChar c : text) {
        if (c == u'"') cell += u'"';
        cell += c;
    }
    cell += u'"';
    return cell;
}

QString q(const QString& text) {
    return startsLikeFormula(text) ? quotedValue(u'\'' + text) : quotedValue(text);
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

void Writer::flushPiece() {
    if (good_ && !pending_.isEmpty()) {
        const QByteArray bytes = pending_.toUtf8();
        good_ = file_.write(bytes) == bytes.size();
    }
    pending_.clear();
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
