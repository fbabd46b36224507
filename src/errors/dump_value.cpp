#include "errors/dump_value.h"

#include <QLocale>

namespace errors {

DumpValue DumpValue::ofKind(Kind kind, QString text) {
    DumpValue v;
    v.kind = kind;
    v.text = std::move(text);
    return v;
}

DumpValue DumpValue::scalar(QString text) { return ofKind(Kind::Scalar, std::move(text)); }
DumpValue DumpValue::object(QString typeName) { return ofKind(Kind::Object, std::move(typeName)); }

DumpValue DumpValue::collection(std::vector<DumpValue> members) {
    DumpValue v = ofKind(Kind::Object);
    v.enumerable = true;
    v.members = std::move(members);
    return v;
}

DumpValue DumpValue::structure(QString typeName) { return ofKind(Kind::Structure, std::move(typeName)); }

DumpValue DumpValue::dataObject(bool set) {
    DumpValue v = ofKind(Kind::DataObject);
    v.dataObjectSet = set;
    return v;
}

DumpValue DumpValue::array(std::vector<Bound> bounds, std::vector<DumpValue> elements) {
    DumpValue v = ofKind(Kind::Array);
    v.bounds = std::move(bounds);
    v.members = std::move(elements);
    return v;
}

DumpValue DumpValue::unallocatedArray() {
    DumpValue v = ofKind(Kind::Array);
    v.allocated = false;
    return v;
}

namespace {

const QString kBreak = QStringLiteral("\r\n");

QString escaped(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
            case '&': out += QLatin1String("&amp;"); break;
            case '<': out += QLatin1String("&lt;"); break;
            case '>': out += QLatin1String("&gt;"); break;
            case 0: out += QLatin1String("{Null}"); break;
            default: out += c;
        }
    }
    return out;
}

QString tagName(const QString& name) {
    const qsizetype blank = name.indexOf(QLatin1Char(' '));
    return blank < 0 ? name : name.left(blank);
}

QString blanks(int indent) { return QString(indent, QLatin1Char(' ')); }

qint64 extent(const DumpValue::Bound& b) { return b.upper >= b.lower ? b.upper - b.lower + 1 : 0; }

QString format(const QString& name, const DumpValue& value, int indent, int depth);

QString formatArray(const QString& name, const QString& tag, const DumpValue& value, int indent, int depth) {
    QString out = blanks(indent) + QLatin1Char('<') + escaped(name) + QLatin1Char('>') + kBreak;
    const auto dims = value.bounds.size();
    if (!value.allocated || dims == 0) {
        out += QLatin1String("{UnInitialised Array}");
    } else if (dims > 3) {
        out += QStringLiteral("{Dump truncated at %1 dimensions}").arg(dims) + kBreak;
    } else if (depth >= kMaxDepth) {
        out += QStringLiteral("{Dump truncated at depth %1}").arg(kMaxDepth) + kBreak;
    } else {
        // Elements are stored with the first subscript varying slowest.
        std::vector<qint64> sub(dims);
        for (size_t d = 0; d < dims; ++d) sub[d] = value.bounds[d].lower;
        qint64 total = 1;
        for (const auto& b : value.bounds) total *= extent(b);
        for (qint64 i = 0; i < total && i < static_cast<qint64>(value.members.size()); ++i) {
            QStringList index;
            for (const auto s : sub) index << QString::number(s);
            const QString elementName = name + QStringLiteral(" Index=\"") + index.join(QLatin1Char(',')) +
                                        QLatin1Char('"');
            out += format(elementName, value.members[static_cast<size_t>(i)], indent + 2, depth + 1);
            for (size_t d = dims; d-- > 0;) {
                if (++sub[d] <= value.bounds[d].upper) break;
                sub[d] = value.bounds[d].lower;
            }
        }
    }
    return out + blanks(indent) + QLatin1String("</") + escaped(tag) + QLatin1Char('>') + kBreak;
}

QString format(const QString& name, const DumpValue& value, int indent, int depth) {
    using Kind = DumpValue::Kind;
    const QString tag = tagName(name);
    if (value.kind == Kind::Unformattable)
        return QStringLiteral("{Error %1 formatting for output}").arg(value.error);
    if (isSecretName(tag)) {
        return blanks(indent) + QLatin1Char('<') + escaped(name) + QLatin1String(">{redacted}</") + escaped(tag) +
               QLatin1Char('>') + kBreak;
    }
    if (value.kind == Kind::Array) return formatArray(name, tag, value, indent, depth);

    QString out = blanks(indent) + QLatin1Char('<') + escaped(name) + QLatin1Char('>');
    switch (value.kind) {
        case Kind::Empty: out += QLatin1String("{Empty}"); break;
        case Kind::Null: out += QLatin1String("{Null}"); break;
        case Kind::Missing: break;
        case Kind::Nothing: out += QLatin1String("{Nothing}"); break;
        case Kind::DataObject:
            out += value.dataObjectSet ? QLatin1String("{DataObject}") : QLatin1String("{Nothing}");
            break;
        case Kind::Structure: out += QLatin1String("{UDT - ") + escaped(value.text) + QLatin1Char('}'); break;
        case Kind::Scalar: out += escaped(value.text); break;
        case Kind::Object:
            if (!value.enumerable) {
                out += QLatin1Char('{') + escaped(value.text) + QLatin1Char('}');
            } else {
                out += kBreak;
                if (depth >= kMaxDepth) {
                    out += QStringLiteral("{Dump truncated at depth %1}").arg(kMaxDepth) + kBreak;
                } else {
                    int position = 1;
                    for (const auto& member : value.members)
                        out += format(name + QLatin1Char('[') + QString::number(position++) + QLatin1Char(']'),
                                      member, indent + 2, depth + 1);
                }
                out += blanks(indent);
            }
            break;
        case Kind::Array:
        case Kind::Unformattable: break;
    }
    return out + QLatin1String("</") + escaped(tag) + QLatin1Char('>') + kBreak;
}

}  // namespace

QString FormatVariable(const QString& name, const DumpValue& value, int indent) {
    return format(name, value, indent, 0);
}

bool isSecretName(const QString& name) {
    static const QStringList secrets{QStringLiteral("sCardNo"),          QStringLiteral("anDigits"),
                                     QStringLiteral("CreditCardNo"),     QStringLiteral("CreditCardExpiry"),
                                     QStringLiteral("txtCreditCardNo"),  QStringLiteral("txtCreditCardExpiry"),
                                     QStringLiteral("sCreditCardNo"),    QStringLiteral("sCreditCardExpiry"),
                                     // one digit of a card number, and the digit doubled
                                     QStringLiteral("CurrentCharacter"), QStringLiteral("DigitValue")};
    return secrets.contains(name);
}

DumpValue dumpValue(const QString& v) { return DumpValue::scalar(v); }
DumpValue dumpValue(const char* v) { return DumpValue::scalar(QString::fromUtf8(v)); }
DumpValue dumpValue(bool v) { return DumpValue::scalar(v ? QStringLiteral("True") : QStringLiteral("False")); }
DumpValue dumpValue(double v) { return DumpValue::scalar(QLocale().toString(v, 'g', 15)); }
// The short formats of the locale with four-digit years, so that no year is read back in the wrong century.
static QString fourDigitYears(QString format) {
    if (!format.contains(QLatin1String("yyyy"))) format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}
DumpValue dumpValue(const QDate& v) {
    if (!v.isValid()) return DumpValue::ofKind(DumpValue::Kind::Empty);
    return DumpValue::scalar(v.toString(fourDigitYears(QLocale().dateFormat(QLocale::ShortFormat))));
}
DumpValue dumpValue(const QDateTime& v) {
    if (!v.isValid()) return DumpValue::ofKind(DumpValue::Kind::Empty);
    return DumpValue::scalar(v.toString(fourDigitYears(QLocale().dateTimeFormat(QLocale::ShortFormat))));
}
DumpValue dumpValue(const QStringList& v) {
    std::vector<DumpValue> members;
    for (const auto& s : v) members.push_back(DumpValue::scalar(s));
    return DumpValue::collection(std::move(members));
}

DumpValue dumpValue(const QByteArray& v) {
    if (v.isEmpty()) return DumpValue::unallocatedArray();
    std::vector<DumpValue> elements;
    elements.reserve(static_cast<size_t>(v.size()));
    for (const char c : v) elements.push_back(dumpValue(static_cast<unsigned char>(c)));
    return DumpValue::array({{0, v.size() - 1}}, std::move(elements));
}

}  // namespace errors
