#include "platform/card_seal.h"

#include "platform/files.h"

#include "errors/trap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sodium.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {
const QString kPrefix = QStringLiteral("sealed:");
constexpr int kIdBytes = 4;

void ensureSodium() {
    if (sodium_init() < 0) errors::raise(errors::number::kInternal, QStringLiteral("The sealing library did not start"));
}

const unsigned char* bytes(const QByteArray& b) { return reinterpret_cast<const unsigned char*>(b.constData()); }

QString idOfKey(const QByteArray& key) {
    static constexpr char kText[] = "card key identifier";
    unsigned char hash[crypto_generichash_BYTES_MIN];
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(kText), sizeof kText - 1, bytes(key),
                       static_cast<size_t>(key.size()));
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(hash), kIdBytes).toHex());
}

// The identifier and the base64 body of a sealed text; the identifier is empty in the older form.
std::pair<QString, QString> parts(const QString& sealed) {
    const QString rest = sealed.mid(kPrefix.size());
    const qsizetype colon = rest.indexOf(QLatin1Char(':'));
    if (colon < 0) return {QString(), rest};
    return {rest.left(colon), rest.mid(colon + 1)};
}

// Makes the missing folders of `folder`, each for the user alone; folders that exist are left as
// they are.
bool makeMissingFolders(const QString& folder) {
    QFileInfo info(folder);
    if (info.exists()) return info.isDir();
    const QString parent = info.absolutePath();
    if (parent != info.absoluteFilePath() && !makeMissingFolders(parent)) return false;
    return ::mkdir(QFile::encodeName(info.absoluteFilePath()).constData(), 0700) == 0 || errno == EEXIST;
}

void syncFolder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

QString errorText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }
}  // namespace

void wipe(void* data, std::size_t size) {
    if (size > 0) sodium_memzero(data, size);
}

// Only a buffer of its own is overwritten, to its allocated end: a shared one would only be copied.
void wipe(QString& text) {
    if (text.isDetached()) {
        auto& d = text.data_ptr();
        wipe(d.data(), static_cast<size_t>(d.size + d.freeSpaceAtEnd()) * sizeof(QChar));
    }
    text.clear();
}

void wipe(QByteArray& bytes) {
    if (bytes.isDetached()) {
        auto& d = bytes.data_ptr();
        wipe(d.data(), static_cast<size_t>(d.size + d.freeSpaceAtEnd()));
    }
    bytes.clear();
}

CardSeal::CardSeal(QString keyFile) : keyFile_(std::move(keyFile)) {}

bool CardSeal::isSealed(const QString& text) { return text.startsWith(kPrefix); }

QString CardSeal::keyIdOf(const QString& sealed) { return isSealed(sealed) ? parts(sealed).first : QString(); }

std::optional<QByteArray> CardSeal::readKey(CardKeyState* state) const {
    CardKeyState found = CardKeyState::NotAKey;
    std::optional<QByteArray> key;
    // Opened without waiting, so that a pipe or a device named as the key cannot hold the program.
    const int fd = ::open(QFile::encodeName(keyFile_).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) found = CardKeyState::Missing;
    } else {
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size == crypto_secretbox_KEYBYTES &&
            (st.st_mode & 077) == 0 && st.st_uid == ::geteuid()) {
            QByteArray k(crypto_secretbox_KEYBYTES, '\0');
            qsizetype done = 0;
            while (done < k.size()) {
                const ssize_t n = ::read(fd, k.data() + done, static_cast<size_t>(k.size() - done));
                if (n < 0 && errno == EINTR) continue;
                if (n <= 0) break;
                done += n;
            }
            if (done == k.size()) {
                found = CardKeyState::Key;
                key = std::move(k);
            } else {
                wipe(k);
            }
        }
        ::close(fd);
    }
    if (state) *state = found;
    return key;
}

CardKeyState CardSeal::state() const {
    CardKeyState state = CardKeyState::Missing;
    auto key = readKey(&state);
    if (key) wipe(*key);
    return state;
}

QString CardSeal::keyId() const {
    auto key = readKey();
    if (!key) return {};
    ensureSodium();
    const QString id = idOfKey(*key);
    wipe(*key);
    return id;
}

std::optional<QString> CardSeal::makeKey() {
    const errors::Trap trap{"modCardSeal", NAMED(keyFile_)};
    ensureSodium();
    const QFileInfo info(keyFile_);
    const QString folder = info.absolutePath();
    if (!makeMissingFolders(folder)) return QStringLiteral("its folder could not be made (%1)").arg(errorText(errno));
    QByteArray key(crypto_secretbox_KEYBYTES, '\0');
    randombytes_buf(key.data(), static_cast<size_t>(key.size()));
    const QByteArray target = QFile::encodeName(info.absoluteFilePath());
    // Written whole under a name of its own, then linked to the key's name, which fails where that
    // name exists: nothing that is there is ever written over, and a stop halfway leaves no
    // short key behind.
    QByteArray temporary = QFile::encodeName(QDir(folder).filePath(QStringLiteral(".card.key.XXXXXX")));
    int error = 0;
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        error = errno;
    } else {
        const bool written = platform::writeWhole(fd, key);
        if (!written) error = errno != 0 ? errno : EIO;
        ::close(fd);
        if (written && ::link(temporary.constData(), target.constData()) != 0) {
            error = errno;
            // Where the file system has no links, the file is made at its name, never over one.
            if (error != EEXIST) {
                const int direct = ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
                if (direct >= 0) {
                    error = platform::writeWhole(direct, key) ? 0 : (errno != 0 ? errno : EIO);
                    ::close(direct);
                    if (error != 0) ::unlink(target.constData());
                } else {
                    error = errno;
                }
            }
        }
        ::unlink(temporary.constData());
    }
    wipe(key);
    if (error != 0) return error == EEXIST ? QStringLiteral("a file of that name exists") : errorText(error);
    syncFolder(folder);
    if (state() != CardKeyState::Key) return QStringLiteral("the key written could not be read back");
    return std::nullopt;
}

std::optional<QString> CardSeal::seal(const QString& number) const {
    if (number.isEmpty()) return QString();
    auto k = readKey();
    if (!k) return std::nullopt;
    ensureSodium();
    QByteArray plain = number.toUtf8();
    QByteArray box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(), '\0');
    auto* nonce = reinterpret_cast<unsigned char*>(box.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, bytes(plain), static_cast<unsigned long long>(plain.size()),
                          nonce, bytes(*k));
    const QString id = idOfKey(*k);
    wipe(plain);
    wipe(*k);
    return kPrefix + id + QLatin1Char(':') + QString::fromLatin1(box.toBase64());
}

std::optional<QString> CardSeal::open(const QString& sealed) const {
    if (!isSealed(sealed)) return std::nullopt;
    const auto [id, body] = parts(sealed);
    const QByteArray box = QByteArray::fromBase64(body.toLatin1());
    if (box.size() < static_cast<qsizetype>(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES))
        return std::nullopt;
    auto k = readKey();
    if (!k) return std::nullopt;
    ensureSodium();
    std::optional<QString> number;
    if (id.isEmpty() || id == idOfKey(*k)) {
        const auto* nonce = bytes(box);
        const qsizetype cipherSize = box.size() - crypto_secretbox_NONCEBYTES;
        QByteArray plain(cipherSize - crypto_secretbox_MACBYTES, '\0');
        if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()), nonce + crypto_secretbox_NONCEBYTES,
                                       static_cast<unsigned long long>(cipherSize), nonce, bytes(*k)) == 0)
            number = QString::fromUtf8(plain);
        wipe(plain);
    }
    wipe(*k);
    return number;
}

bool CardSeal::opens(const QString& sealed) const {
    auto number = open(sealed);
    if (!number) return false;
    wipe(*number);
    return true;
}

}  // namespace platform
