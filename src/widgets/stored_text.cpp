#include "widgets/stored_text.h"

#include "core/text_helpers.h"
#include "widgets/layout.h"

#include <QCoreApplication>

namespace widgets {

namespace {
// The whole text of a box that shows it cut.
constexpr const char* kWhole = "storedWholeText";

struct Words {
    Q_DECLARE_TR_FUNCTIONS(StoredText)
};
}  // namespace

void showStored(QLineEdit* box, const QString& text) {
    const qsizetype most = box->maxLength();
    if (text.size() <= most) {
        box->setProperty(kWhole, QVariant());
        box->setText(text);
        return;
    }
    box->setProperty(kWhole, text);
    box->setText(core::leftCharacters(text, most).toString());
}

qsizetype cutLength(const QLineEdit* box) {
    const QVariant whole = box->property(kWhole);
    if (!whole.isValid()) return 0;
    const QString text = whole.toString();
    return core::leftCharacters(text, box->maxLength()) == box->text() ? text.size() : 0;
}

QString storedText(const QLineEdit* box) {
    return cutLength(box) > 0 ? box->property(kWhole).toString() : box->text();
}

QString cutNotice(const std::vector<QLineEdit*>& boxes, const core::Regional& regional) {
    QStringList lines;
    for (const QLineEdit* box : boxes)
        if (const qsizetype length = box ? cutLength(box) : 0; length > 0)
            lines << Words::tr("%1: %2 characters, of which the box shows the first %3")
                         .arg(captionOf(box), regional.number(qint64{length}),
                              regional.number(qint64{box->text().size()}));
    if (lines.isEmpty()) return {};
    return Words::tr(
               "Some stored texts are longer than their boxes take, and are shown cut:\n\n%1\n\nEach is kept "
               "whole when you save, unless you change its box.")
        .arg(lines.join(QLatin1Char('\n')));
}

}  // namespace widgets
