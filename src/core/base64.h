#pragma once
// Base64 of RFC 4648 (standard alphabet, "=" padding) over text, bytes and files, with encoded
// text broken into lines of 76 characters.

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

namespace core {

class Base64 {
public:
    Base64();

    // Text is converted to bytes one byte a character (Latin-1).
    QString Encode(const QString& input) const;
    // Empty text when the file cannot be read or is empty.
    QString EncodeFromFile(const QString& fileName) const;
    QString EncodeArr(const QByteArray& input) const;

    QString Decode(const QString& input) const;
    // Raises "File already exists." when the file exists, and the file's own errors.
    void DecodeToFile(const QString& input, const QString& fileName) const;
    // Line breaks, blanks and "=" are skipped; none for text with any other character outside
    // the alphabet.
    std::optional<QByteArray> DecodeArr(const QString& input) const;

    // The object's variables for the error report.
    QString DumpModuleVariables() const;

private:
    std::array<unsigned char, 64> m_bytIndex{};
    std::array<unsigned char, 256> m_bytReverseIndex{};
    std::array<bool, 256> inAlphabet_{};
};

}  // namespace core
