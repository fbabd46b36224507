#include "shell/help_viewer.h"

#include "widgets/colours.h"

#include "errors/guard.h"
#include "widgets/layout.h"
#include "widgets/svg_icon.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>
#include <QUrl>

namespace shell {

namespace {

// The help pages are written in the colours of a light page; on a dark palette their text, paper
// and headings take the palette's colours, kept readable on its paper.
class HelpBrowser final : public QTextBrowser {
public:
    QVariant loadResource(int type, const QUrl& name) override {
        QVariant resource = QTextBrowser::loadResource(type, name);
        if (type != QTextDocument::HtmlResource || !widgets::isDark(palette())) return resource;
        QString html = resource.typeId() == QMetaType::QByteArray ? QString::fromUtf8(resource.toByteArray())
                                                                   : resource.toString();
        const QPalette& p = palette();
        const QColor paper = p.color(QPalette::Base);
        const QColor text = p.color(QPalette::Text);
        const std::pair<const char*, QColor> colours[] = {
            {"#ffffff", paper},
            {"#202020", text},
            {"#1f4e79", widgets::readableOn(QColor(0x1f, 0x4e, 0x79), paper)},
            {"#505050", widgets::readableOn(QColor(0x50, 0x50, 0x50), paper)},
            {"#dde7f0", p.color(QPalette::AlternateBase)},
        };
        for (const auto& [page, shown] : colours)
            html.replace(QLatin1String(page), shown.name(), Qt::CaseInsensitive);
        return html;
    }
};

}  // namespace

namespace {
QStringList lines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
}  // namespace

HelpViewer::HelpViewer(const QString& folder, QWidget* parent) : QWidget(parent, Qt::Window), folder_(folder) {
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(tr("Quorvel Pellor Reservation Help"));
    setWindowIcon(widgets::svgIcon(QStringLiteral(":/icons/pellor.svg")));

    for (const QString& line : lines(QDir(folder).filePath(QStringLiteral("topics.txt")))) {
        const QStringList f = line.split(QLatin1Char('\t'));
        if (f.size() >= 3) topics_[f[0].toInt()] = {f[1], f[2]};
    }
    for (const QString& line : lines(QDir(folder).filePath(QStringLiteral("index.txt")))) {
        const QStringList f = line.split(QLatin1Char('\t'));
        if (f.size() >= 2) index_.emplace_back(f[0], f[1]);
    }
    for (const auto& [number, topic] : topics_) {
        QFile file(QDir(folder).filePath(topic.page));
        if (file.open(QIODevice::ReadOnly)) {
            QTextDocument document;
            document.setHtml(QString::fromUtf8(file.readAll()));
            pageText_[topic.page] = document.toPlainText();
        }
    }

    lstContents = new widgets::ListBox(QStringLiteral("lstContents"));
    for (const auto& [number, topic] : topics_) {
        auto* item = new QListWidgetItem(topic.title, lstContents);
        item->setData(Qt::UserRole, topic.page);
    }
    txtIndex = new QLineEdit;
    txtIndex->setObjectName(QStringLiteral("txtIndex"));
    txtIndex->setPlaceholderText(tr("Type the first letters of a word"));
    lstIndex = new widgets::ListBox(QStringLiteral("lstIndex"));
    txtSearch = new QLineEdit;
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    txtSearch->setPlaceholderText(tr("Words to find"));
    lstResults = new widgets::ListBox(QStringLiteral("lstResults"));

    auto* contentsTab = new QWidget;
    contentsTab->setLayout(widgets::column({lstContents}));
    auto* indexTab = new QWidget;
    indexTab->setLayout(widgets::column({txtIndex, lstIndex}));
    auto* searchTab = new QWidget;
    searchTab->setLayout(widgets::column({txtSearch, lstResults}));
    tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("tabs"));
    tabs->addTab(contentsTab, tr("Contents"));
    tabs->addTab(indexTab, tr("Index"));
    tabs->addTab(searchTab, tr("Search"));
    tabs->setMaximumWidth(300);

    browser = new HelpBrowser;
    browser->setObjectName(QStringLiteral("browser"));
    browser->setSearchPaths({folder});
    browser->setOpenExternalLinks(false);
    browser->setOpenLinks(true);

    setLayout(widgets::row({tabs, browser}));
    filterIndex(QString());

    // A topic chosen in a list, by the mouse or the keys, shows at once; Enter shows it again.
    for (widgets::ListBox* list : {lstContents, lstIndex, lstResults}) {
        const auto openChosen = [this, list] {
            const int row = list->selectedRow();
            if (row >= 0) open(list->item(row)->data(Qt::UserRole).toString());
        };
        errors::on(list, &widgets::ListBox::clicked, this, openChosen);
        errors::on(list, &QListWidget::itemActivated, this, openChosen);
    }
    errors::on(txtIndex, &QLineEdit::textChanged, this, [this](const QString& t) { filterIndex(t); });
    errors::on(txtSearch, &QLineEdit::returnPressed, this, [this] { runSearch(); });
    errors::on(txtSearch, &QLineEdit::textChanged, this, [this] { runSearch(); });
}

void HelpViewer::present() {
    if (!placed_) {
        placed_ = true;
        // Its own size where the screen has room for it with its frame, or else the room there is,
        // and in the middle of the screen.
        const QScreen* at = parentWidget() ? parentWidget()->screen() : screen();
        const QRect area = at->availableGeometry();
        const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight) + 8;
        const QSize size =
            QSize(980, 680).boundedTo(area.size() - QSize(16, titleBar + 16)).expandedTo(minimumSizeHint());
        resize(size);
        move(area.left() + (area.width() - size.width()) / 2,
             area.top() + (area.height() - size.height() - titleBar) / 2 + titleBar);
    }
    show();
    raise();
    activateWindow();
}

void HelpViewer::open(const QString& page) {
    browser->setSource(QUrl::fromLocalFile(QDir(folder_).filePath(page)));
}

QString HelpViewer::currentPage() const { return QFileInfo(browser->source().toLocalFile()).fileName(); }

void HelpViewer::showTopic(int number) {
    auto it = topics_.find(number);
    if (it == topics_.end()) it = topics_.find(1);
    if (it != topics_.end()) open(it->second.page);
    tabs->setCurrentIndex(0);
    present();
}

void HelpViewer::showIndex() {
    if (currentPage().isEmpty()) showTopic(1);
    tabs->setCurrentIndex(1);
    present();
    txtIndex->setFocus();
}

void HelpViewer::showSearch() {
    if (currentPage().isEmpty()) showTopic(1);
    tabs->setCurrentIndex(2);
    present();
    txtSearch->setFocus();
}

void HelpViewer::filterIndex(const QString& text) {
    lstIndex->clear();
    for (const auto& [keyword, page] : index_) {
        if (!text.isEmpty() && !keyword.startsWith(text, Qt::CaseInsensitive)) continue;
        auto* item = new QListWidgetItem(keyword, lstIndex);
        item->setData(Qt::UserRole, page);
    }
}

QStringList HelpViewer::search(const QString& query) const {
    const QStringList words = query.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList titles;
    if (words.isEmpty()) return titles;
    for (const auto& [number, topic] : topics_) {
        const auto text = pageText_.find(topic.page);
        if (text == pageText_.end()) continue;
        bool all = true;
        for (const QString& w : words) all = all && text->second.contains(w, Qt::CaseInsensitive);
        if (all) titles << topic.title;
    }
    return titles;
}

void HelpViewer::runSearch() {
    lstResults->clear();
    const QStringList found = search(txtSearch->text());
    for (const auto& [number, topic] : topics_) {
        if (!found.contains(topic.title)) continue;
        auto* item = new QListWidgetItem(topic.title, lstResults);
        item->setData(Qt::UserRole, topic.page);
    }
}

}  // namespace shell
