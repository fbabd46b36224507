#include "documents/rtf_fill.h"

#include <algorithm>
#include <cctype>

namespace documents {

namespace {

// The longest tag that a fill knows, in bytes: text in angle brackets beyond it is no tag.
constexpr qsizetype kLongestTag = 40;

// Replaces the tags of `text` from `values` (first) and `outer` in one pass.
void fillTags(const QByteArray& text, const Values& values, const Values* outer, QByteArray& out) {
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype open = text.indexOf('<', i);
        if (open < 0) {
            out.append(text.constData() + i, text.size() - i);
            break;
        }
        out.append(text.constData() + i, open - i);
        const qsizetype close = text.indexOf('>', open + 1);
        if (close > open && close - open < kLongestTag) {
            const QByteArray tag = text.mid(open, close - open + 1);
            auto found = values.find(tag);
            bool known = found != values.end();
            if (!known && outer) {
                found = outer->find(tag);
                known = found != outer->end();
            }
            if (known) {
                out += rtfText(found->second);
                i = close + 1;
                continue;
            }
        }
        out += '<';
        i = open + 1;
    }
}

// The length of the line end and paragraph mark (with the blank that ends the control word)
// that follow a marker at the end of a line.
qsizetype lineEndAfter(const QByteArray& text, qsizetype at) {
    for (const char* end : {"\r\n\\par ", "\n\\par ", "\r\n\\par", "\n\\par", "\r\n", "\n"}) {
        const auto n = static_cast<qsizetype>(qstrlen(end));
        // "\\pard" is another control word.
        const bool word = at + n < text.size() && std::isalpha(static_cast<unsigned char>(text[at + n])) &&
                          QByteArray(end).endsWith("par");
        if (text.mid(at, n) == end && !word) return n;
    }
    return 0;
}

}  // namespace

QByteArray rtfText(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += static_cast<char>(u);
        } else if (u == '\r' || u == '\n') {
            // CR LF is one line break, and so is a CR or an LF alone.
            if (u == '\r' && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
            out += "\\line ";
        } else if (u == '\t') {
            out += "\\tab ";
        } else if (u < 0x20 || u == 0x7f) {
            continue;
        } else if (u < 0x80) {
            out += static_cast<char>(u);
        } else {
            // RTF's \u takes a signed 16-bit number; "?" stands in for readers without Unicode.
            out += "\\u" + QByteArray::number(static_cast<qint16>(u)) + '?';
        }
    }
    return out;
}

QByteArray fillTemplate(const QByteArray& rtf, const Values& values, const std::vector<RowBlock>& blocks) {
    // The blocks in the order they stand in the template.
    struct Found {
        qsizetype start, rowsFrom, end, after;
        const RowBlock* block;
    };
    std::vector<Found> found;
    for (const RowBlock& b : blocks) {
        const qsizetype start = rtf.indexOf(b.start);
        if (start < 0) continue;
        const qsizetype rowsFrom = start + b.start.size() + lineEndAfter(rtf, start + b.start.size());
        const qsizetype end = rtf.indexOf(b.end, rowsFrom);
        if (end < 0) continue;
        found.push_back({start, rowsFrom, end, end + b.end.size(), &b});
    }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.start < b.start; });
    // Blocks that overlap an earlier one are left as text.
    std::vector<Found> blocksInOrder;
    for (const Found& f : found)
        if (blocksInOrder.empty() || f.start >= blocksInOrder.back().after) blocksInOrder.push_back(f);

    QByteArray out;
    out.reserve(rtf.size() + rtf.size() / 2);
    qsizetype at = 0;
    for (const Found& f : blocksInOrder) {
        fillTags(rtf.mid(at, f.start - at), values, nullptr, out);
        const QByteArray row = rtf.mid(f.rowsFrom, f.end - f.rowsFrom);
        Values empty;
        for (const QByteArray& tag : f.block->tags) empty.emplace(tag, QString());
        if (f.block->rows.empty()) fillTags(row, empty, &values, out);
        for (const Values& given : f.block->rows) {
            Values r = empty;
            for (const auto& [tag, value] : given) r[tag] = value;
            fillTags(row, r, &values, out);
        }
        at = f.after;
    }
    fillTags(rtf.mid(at), values, nullptr, out);
    return out;
}

}  // namespace documents
