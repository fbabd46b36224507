#pragma once
// The value of one variable as the error report shows it, and the formatter that turns a named
// value into one element of the report.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <type_traits>
#include <vector>

namespace errors {

// What a variable held when the report was made. Built by `dumpValue` from the program's own
// types; the report never reaches back into the variable.
struct DumpValue {
    enum class Kind {
        Empty,       // never assigned
        Null,        // a database null
        Missing,     // an optional argument that was not passed
        Nothing,     // an object reference to no object
        Object,      // an object: enumerable with members, or shown by its type name
        DataObject,  // a reference to a data object (a connection, a recordset)
        Structure,   // a record: shown by its type name
        Array,       // an array of one or more dimensions
        Scalar,      // a number, date, Boolean or text, already in its regional text form
        Unformattable,  // a value whose conversion to text failed with `error`
    };
    struct Bound {
        qint64 lower = 0;
        qint64 upper = -1;
    };

    Kind kind = Kind::Empty;
    QString text;                    // Scalar: the text; Object and Structure: the type name
    bool enumerable = false;         // Object: lists its members
    bool allocated = true;           // Array: false when its storage was never allocated
    bool dataObjectSet = true;       // DataObject: false when it refers to no object
    std::vector<Bound> bounds;       // Array: one per dimension
    std::vector<DumpValue> members;  // Object members, or Array elements with the first subscript slowest
    int error = 0;                   // Unformattable: the error number

    static DumpValue scalar(QString text);
    static DumpValue ofKind(Kind kind, QString text = {});
    static DumpValue object(QString typeName);
    static DumpValue collection(std::vector<DumpValue> members);
    static DumpValue structure(QString typeName);
    static DumpValue dataObject(bool set);
    static DumpValue array(std::vector<Bound> bounds, std::vector<DumpValue> elements);
    static DumpValue unallocatedArray();
};

// One element of the report: indent blanks, the name's tags around the value, a line break.
// Names and texts are escaped, so the report is well-formed; nesting stops at `kMaxDepth`.
QString FormatVariable(const QString& name, const DumpValue& value, int indent = 4);

// The depth at which nested objects and arrays stop being expanded.
inline constexpr int kMaxDepth = 8;

// Variables that hold a card number or its expiry are never written into a report.
bool isSecretName(const QString& name);

// A query's result as a procedure holds it: a data object once the query has run, none before.
struct Recordset {
    bool open = false;
    DumpValue dump() const { return DumpValue::dataObject(open); }
};

// Conversions from the program's types. Numbers use the regional format of the default locale.
DumpValue dumpValue(const QString& v);
DumpValue dumpValue(const char* v);
DumpValue dumpValue(bool v);
DumpValue dumpValue(double v);
DumpValue dumpValue(const QDate& v);
DumpValue dumpValue(const QDateTime& v);
DumpValue dumpValue(const QStringList& v);
// Bytes as an array of their values; an empty one was never allocated.
DumpValue dumpValue(const QByteArray& v);
template <class T>
    requires std::is_integral_v<T> && (!std::is_same_v<T, bool>)
DumpValue dumpValue(T v) {
    return DumpValue::scalar(QString::number(static_cast<qint64>(v)));
}
template <class T>
DumpValue dumpValue(const std::optional<T>& v) {
    return v ? dumpValue(*v) : DumpValue::ofKind(DumpValue::Kind::Null);
}
template <class T>
DumpValue dumpValue(const std::vector<T>& v) {
    std::vector<DumpValue> elements;
    elements.reserve(v.size());
    for (const auto& e : v) elements.push_back(dumpValue(e));
    return DumpValue::array({{0, static_cast<qint64>(v.size()) - 1}}, std::move(elements));
}
// A type of the program's own that the report names by its type only.
template <class T>
    requires requires(const T& t) { t.dumpTypeName(); }
DumpValue dumpValue(const T& v) {
    return DumpValue::structure(v.dumpTypeName());
}
// A type of the program's own that knows how to show itself.
template <class T>
    requires requires(const T& t) {
        { t.dump() } -> std::same_as<DumpValue>;
    }
DumpValue dumpValue(const T& v) {
    return v.dump();
}

}  // namespace errors
