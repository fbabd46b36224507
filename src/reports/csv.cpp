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

}  // namespace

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

char* copyDoubled(char* p, QByteArrayView cell) {
    const char* from = cell.data();
    const char* const end = from + cell.size();
    while (from != end) {
        const auto* quote = static_cast<const char*>(std::memchr(from, '"', static_cast<size_t>(end - from)));
        const char* const upTo = quote ? quote + 1 : end;
        std::memcpy(p, from, static_cast<size_t>(upTo - from));
        p += upTo - from;
        if (quote) *p++ = '"';
        from = upTo;
    }
    return p;
}

namespace {

void appendCell(std::string& to, QByteArrayView utf8, bool apostrophe) {
    const size_t at = to.size();
    to.resize(at + static_cast<size_t>(2 * utf8.size() + 4));
    to.resize(static_cast<size_t>(putCell(to.data() + at, utf8, apostrophe, at > 0) - to.data()));
}

}  // namespace

void appendText(std::string& to, QByteArrayView utf8) {
    appendCell(to, utf8, mayStartFormula(utf8) && startsLikeFormula(utf8));
}

void appendValue(std::string& to, QByteArrayView utf8) { appendCell(to, utf8, false); }

namespace {

QString quoted(const QString& text, bool guard) {
    const QByteArray utf8 = text.toUtf8();
    QByteArray cell(2 * utf8.size() + 3, Qt::Uninitialized);
    char* p = cell.data();
    *p++ = '"';
    if (guard && startsLikeFormula(utf8)) *p++ = '\'';
    p = copyDoubled(p, utf8);
    *p++ = '"';
    return QString::fromUtf8(cell.constData(), p - cell.constData());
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
    if (good_) sync_.emplace(file_.handle());
    piece_ = std::make_unique_for_overwrite<char[]>(static_cast<size_t>(kPiece));
    capacity_ = kPiece;
    used_ = 0;
    return good_;
}

char* Writer::makeRoom(qsizetype bytes) {
    flushPiece();
    if (bytes > capacity_) {
        piece_ = std::make_unique_for_overwrite<char[]>(static_cast<size_t>(bytes));
        capacity_ = bytes;
    }
    return piece_.get();
}

void Writer::append(QByteArrayView bytes) {
    char* p = room(bytes.size());
    if (!bytes.isEmpty()) std::memcpy(p, bytes.data(), static_cast<size_t>(bytes.size()));
    used_ += bytes.size();
}

void Writer::line(const QStringList& cells) {
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (i > 0) append(",");
        append(cells[i].toUtf8());
    }
    endLine();
}

void Writer::raw(QStringView text) { append(text.toUtf8()); }

void Writer::text(QStringView cell) { text(QByteArrayView(cell.toUtf8())); }

void Writer::value(QStringView cell) { value(QByteArrayView(cell.toUtf8())); }

void Writer::flushPiece() {
    if (good_ && used_ > 0) {
        good_ = file_.write(piece_.get(), used_) == used_ && file_.flush();
        // The disk takes the pieces while the next are made, and the wait for it at the commit is short.
        if (good_) sync_->more();
    }
    used_ = 0;
}

bool Writer::commit() {
    flushPiece();
    if (sync_ && !sync_->wait()) good_ = false;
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
    used_ = 0;
    sync_.reset();
    file_.cancelWriting();
    file_.commit();
}

}  // namespace reports::csv
