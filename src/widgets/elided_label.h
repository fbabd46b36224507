#pragma once
// A one-line label for a text that a user typed (a name, a heading): where the text is wider than
// the label, it is cut at the end with an ellipsis and the whole text is the label's tool tip.
// The text is shown as it stands: no markup, no access key.

#include <QLabel>

namespace widgets {

class ElidedLabel final : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(const QString& text = {}, const QString& name = {}, QWidget* parent = nullptr);

    // The whole text; `QLabel::text()` holds what is shown.
    QString fullText() const { return full_; }
    void setFullText(const QString& text);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void elide();
    QString full_;
};

// A tool tip that shows `text` as it stands, where a tag in it would otherwise be taken for markup.
QString plainToolTip(const QString& text);

// An elided label; set its text with `setFullText`.
ElidedLabel* elidedLabel(const QString& text, const QString& name = {});

}  // namespace widgets
