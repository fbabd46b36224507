#include "widgets/svg_icon.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <memory>
#include <utility>

namespace widgets {

namespace {

class SvgIconEngine final : public QIconEngine {
public:
    explicit SvgIconEngine(QString file) : file_(std::move(file)) {}

    QIconEngine* clone() const override { return new SvgIconEngine(file_); }
    QString key() const override { return QStringLiteral("pellor-svg"); }
    // The pictures are the program's own: one that is there is drawn.
    bool isNull() override { return !QFile::exists(file_); }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        QSize natural = renderer().defaultSize();
        if (natural.isNull()) return {};
        natural.scale(size, Qt::KeepAspectRatio);
        return natural;
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const QString key = QStringLiteral("%1x%2/%3/%4").arg(size.width()).arg(size.height()).arg(mode).arg(state);
        if (const auto it = drawn_.constFind(key); it != drawn_.cend()) return *it;
        const QSize actual = actualSize(size, mode, state);
        if (actual.isEmpty()) return {};
        QImage image(actual, QImage::Format_ARGB32_Premultiplied);
        image.fill(0x00000000);
        {
            QPainter painter(&image);
            renderer().render(&painter);
        }
        QPixmap drawn = QPixmap::fromImage(image);
        // A disabled or selected icon is the style's version of the normal one.
        if (mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QStyleOption option(0);
            option.palette = QGuiApplication::palette();
            const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, drawn, &option);
            if (!generated.isNull()) drawn = generated;
        }
        drawn_.insert(key, drawn);
        return drawn;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        QSize size = rect.size();
        if (painter->device()) size *= painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(size, mode, state));
    }

private:
    QSvgRenderer& renderer() {
        if (!renderer_) renderer_ = std::make_unique<QSvgRenderer>(file_);
        return *renderer_;
    }

    QString file_;
    std::unique_ptr<QSvgRenderer> renderer_;
    QHash<QString, QPixmap> drawn_;
};

}  // namespace

QIcon svgIcon(const QString& file) { return QIcon(new SvgIconEngine(file)); }

}  // namespace widgets
