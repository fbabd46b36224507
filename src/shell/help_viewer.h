#pragma once
// The program's help: pages that it ships, with their contents, an index and a search.

#include "widgets/selection.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QTextBrowser>
#include <QWidget>

#include <map>

namespace shell {

class HelpViewer : public QWidget {
    Q_OBJECT
public:
    // `folder` holds the pages, "topics.txt" (number, page, title a line) and "index.txt"
    // (keyword and page a line).
    explicit HelpViewer(const QString& folder, QWidget* parent = nullptr);

    // Opens the topic with this number; an unknown number opens the contents.
    void showTopic(int number);
    void showIndex();
    void showSearch();
    // The pages whose text holds every word of `query`, by title.
    QStringList search(const QString& query) const;
    QString currentPage() const;

    QTabWidget* tabs;
    widgets::ListBox* lstContents;
    QLineEdit* txtIndex;
    widgets::ListBox* lstIndex;
    QLineEdit* txtSearch;
    widgets::ListBox* lstResults;
    QTextBrowser* browser;

private:
    // Shows the viewer; the first time sized to fit the screen and placed in its middle.
    void present();
    void open(const QString& page);
    void filterIndex(const QString& text);
    void runSearch();
    struct Topic {
        QString page;
        QString title;
    };
    QString folder_;
    bool placed_ = false;
    std::map<int, Topic> topics_;
    std::vector<std::pair<QString, QString>> index_;  // keyword, page
    std::map<QString, QString> pageText_;             // page, plain text
};

}  // namespace shell
