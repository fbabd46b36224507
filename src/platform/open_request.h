#pragma once
// Hands a document, a web address or a mail message to the program the desktop opens it with.

#include <QUrl>

#include <vector>

namespace platform {

class OpenRequest {
public:
    virtual ~OpenRequest() = default;
    // False when the desktop refused the request.
    virtual bool open(const QUrl& url) = 0;
};

class DesktopOpenRequest final : public OpenRequest {
public:
    bool open(const QUrl& url) override;
};

// Remembers what it was asked to open and opens nothing.
class RecordingOpenRequest final : public OpenRequest {
public:
    bool open(const QUrl& url) override {
        opened.push_back(url);
        return answer;
    }
    std::vector<QUrl> opened;
    bool answer = true;
};

// A web address; an address of another scheme or a malformed one gives an empty URL.
QUrl webAddress(const QString& text);
// A mail message to one address; empty when the text is not one plain address (no blank, line
// break, "?" or "&", so that nothing can be added to the message).
QUrl mailAddress(const QString& address);
// A new mail message: to `address` as `mailAddress` takes it, and to nobody ("mailto:" alone) for
// an empty text.
QUrl mailMessage(const QString& address);

}  // namespace platform
