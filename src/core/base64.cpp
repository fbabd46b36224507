#include "core/base64.h"

#include "errors/trap.h"

#include <QFile>
#include <QFileInfo>

namespace core {

Base64::Base64() {
    const errors::Trap trap{"clsBase64", {}, "Class_Initialize"};
    trap.moduleVariables([this] { return DumpModuleVariables(); });
    for (int v = 0; v < 64; ++v) {
        unsigned char code;
        if (v < 26) code = static_cast<unsigned char>(65 + v);
        else if (v < 52) code = static_cast<unsigned char>(97 + v - 26);
        else if (v < 62) code = static_cast<unsigned char>(48 + v - 52);
        else code = v == 62 ? 43 : 47;
        m_bytIndex[static_cast<size_t>(v)] = code;
        m_bytReverseIndex[code] = static_cast<unsigned char>(v);
        inAlphabet_[code] = true;
    }
}

QString Base64::DumpModuleVariables() const {
    const auto bytes = [](const auto& table) {
        std::vector<int> values(table.begin(), table.end());
        return errors::dumpValue(values);
    };
    return errors::FormatVariable(QStringLiteral("m_bytIndex"), bytes(m_bytIndex)) +
           errors::FormatVariable(QStringLiteral("m_bytReverseIndex"), bytes(m_bytReverseIndex));
}

QString Base64::Encode(const QString& input) const {
    const errors::Trap trap{"clsBase64", errors::Watches("sInput", input)};
    QByteArray bytTemp;
    trap.locals(NAMED(bytTemp));
    trap.moduleVariables([this] { return DumpModuleVariables(); });
    if (input.isEmpty()) return {};
    bytTemp = input.toLatin1();
    return EncodeArr(bytTemp);
}

QString Base64::EncodeFromFile(const QString& fileName) const {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    return EncodeArr(bytes);
}

QString Base64::EncodeArr(const QByteArray& input) const {
    if (input.isEmpty()) return {};
    QString encoded;
    encoded.reserve((input.size() + 2) / 3 * 4);
    const auto* b = reinterpret_cast<const unsigned char*>(input.constData());
    const qsizetype n = input.size();
    qsizetype i = 0;
    const auto put = [&](unsigned v) { encoded += QChar(m_bytIndex[v & 63]); };
    for (; i + 2 < n; i += 3) {
        const unsigned group = (unsigned{b[i]} << 16) | (unsigned{b[i + 1]} << 8) | b[i + 2];
        put(group >> 18), put(group >> 12), put(group >> 6), put(group);
    }
    if (n - i == 1) {
        const unsigned group = unsigned{b[i]} << 16;
        put(group >> 18), put(group >> 12);
        encoded += QStringLiteral("==");
    } else if (n - i == 2) {
        const unsigned group = (unsigned{b[i]} << 16) | (unsigned{b[i + 1]} << 8);
        put(group >> 18), put(group >> 12), put(group >> 6);
        encoded += QLatin1Char('=');
    }
    if (encoded.size() <= 76) return encoded;
    QString lines;
    lines.reserve(encoded.size() + encoded.size() / 76 * 2);
    for (qsizetype at = 0; at < encoded.size(); at += 76) {
        const QStringView line = QStringView(encoded).mid(at, 76);
        lines += line;
        if (line.size() == 76) lines += QStringLiteral("\r\n");
    }
    return lines;
}

QString Base64::Decode(const QString& input) const {
    const errors::Trap trap{"clsBase64", errors::Watches("sInput", input)};
    trap.moduleVariables([this] { return DumpModuleVariables(); });
    if (input.isEmpty()) return {};
    const auto bytes = DecodeArr(input);
    return bytes ? QString::fromLatin1(*bytes) : QString();
}

void Base64::DecodeToFile(const QString& input, const QString& fileName) const {
    if (QFileInfo::exists(fileName))
        errors::raise(-2147220504, QStringLiteral("File already exists."), QStringLiteral("Base64.DecodeToFile"));
    const auto bytes = DecodeArr(input);
    if (!bytes) errors::raise(5, QStringLiteral("Invalid procedure call or argument"), QStringLiteral("Base64.DecodeToFile"));
    QFile file(fileName);
    if (!file.open(QIODevice::NewOnly | QIODevice::WriteOnly))
        errors::raise(75, QStringLiteral("Path/File access error"), QStringLiteral("Base64.DecodeToFile"));
    if (file.write(*bytes) != bytes->size() || !file.flush())
        errors::raise(61, QStringLiteral("Disk full"), QStringLiteral("Base64.DecodeToFile"));
}

std::optional<QByteArray> Base64::DecodeArr(const QString& input) const {
    const errors::Trap trap{"clsBase64", errors::Watches("sInput", input)};
    // The input's characters, their six-bit values, the bytes decoded, and where each loop is.
    QByteArray bytInput = input.toLatin1();
    std::vector<unsigned char> bytWorkspace;
    QByteArray bytResult;
    qsizetype lInputCounter = 0;
    size_t lWorkspaceCounter = 0;
    trap.locals(NAMED(bytInput, bytWorkspace, bytResult, lInputCounter, lWorkspaceCounter));
    trap.moduleVariables([this] { return DumpModuleVariables(); });
    auto& values = bytWorkspace;
    values.reserve(static_cast<size_t>(input.size()));
    for (lInputCounter = 0; lInputCounter < input.size(); ++lInputCounter) {
        const char16_t u = input[lInputCounter].unicode();
        if (u == '=' || u == '\r' || u == '\n' || u == ' ' || u == '\t') continue;
        if (u > 255 || !inAlphabet_[u]) return std::nullopt;
        values.push_back(m_bytReverseIndex[u]);
    }
    QByteArray& out = bytResult;
    out.reserve(static_cast<qsizetype>(values.size() / 4 * 3 + 3));
    size_t& i = lWorkspaceCounter;
    for (; i + 3 < values.size(); i += 4) {
        const unsigned group = (unsigned{values[i]} << 18) | (unsigned{values[i + 1]} << 12) |
                               (unsigned{values[i + 2]} << 6) | values[i + 3];
        out += static_cast<char>(group >> 16), out += static_cast<char>(group >> 8), out += static_cast<char>(group);
    }
    const size_t rest = values.size() - i;
    if (rest == 3) {
        const unsigned group = (unsigned{values[i]} << 18) | (unsigned{values[i + 1]} << 12) | (unsigned{values[i + 2]} << 6);
        out += static_cast<char>(group >> 16), out += static_cast<char>(group >> 8);
    } else if (rest == 2) {
        const unsigned group = (unsigned{values[i]} << 18) | (unsigned{values[i + 1]} << 12);
        out += static_cast<char>(group >> 16);
    } else if (rest == 1) {
        out += '\0';
    }
    return out;
}

}  // namespace core
