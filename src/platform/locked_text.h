#pragma once
// A fixed buffer of characters for text that must leave no copy behind, a card number typed. It
// lives in memory of its own, locked out of swap and left out of core dumps, and never grows or
// moves: every change is made in place, what a change frees is overwritten, and the whole buffer
// is wiped when it is freed.

#include <QString>
#include <QStringView>

namespace platform {

class LockedText {
public:
    explicit LockedText(qsizetype capacity);
    ~LockedText();
    LockedText(const LockedText&) = delete;
    LockedText& operator=(const LockedText&) = delete;

    qsizetype capacity() const { return capacity_; }
    qsizetype size() const { return size_; }
    QStringView view() const { return {data_, size_}; }
    // The text as a string over the buffer itself, with no copy: for reading at once, never for
    // keeping, since it changes with the buffer. A change made to the string is made to a copy.
    QString borrowed() const { return QString::fromRawData(data_, size_); }
    // The whole buffer, the text and then the rest, which holds zeros.
    QStringView storage() const { return {data_, capacity_}; }

    // Puts `text` in place of the `count` characters at `from`, as much of it as fits, without
    // splitting a pair of surrogates; the number of characters put in.
    qsizetype replace(qsizetype from, qsizetype count, QStringView text);
    void clear();

private:
    QChar* data_;
    qsizetype capacity_;
    qsizetype size_ = 0;
};

}  // namespace platform
