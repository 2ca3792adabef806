/*
 * Shows HTML help pages in a single window with its own navigation bar. ShowHelp creates the
 * window or reuses the open one, and Open turns folder and page into file URLs. Show then loads
 * the page or puts a notice in its place. The browser's signals keep the buttons and the title in
 * step with the page.
 */
#include "platform/qt/HelpViewer.h"

#include "platform/qt/QtDialogs.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QPointer>
#include <QTextBrowser>
#include <QToolBar>

namespace {

class HelpWindow : public QMainWindow {
public:
    HelpWindow()
    {
        // Closing deletes the window, which resets the QPointer Shown to null, so the next
        // ShowHelp builds a new one.
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowTitle("Quillmark Help");
        setCentralWidget(browser_);
        QToolBar* bar = addToolBar("Navigation");
        bar->setMovable(false);
        QAction* contents = bar->addAction("&Contents", [this] { Show(contents_); });
        QAction* back = bar->addAction("&Back", browser_, &QTextBrowser::backward);
        QAction* forward = bar->addAction("&Forward", browser_, &QTextBrowser::forward);
        contents->setObjectName("contents");
        back->setObjectName("back");
        forward->setObjectName("forward");
        back->setShortcut(QKeySequence::Back);
        forward->setShortcut(QKeySequence::Forward);
        // There is no history yet; from here on the browser's signals switch both actions.
        back->setEnabled(false);
        forward->setEnabled(false);
        connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
        connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
        connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
            const QString title = browser_->documentTitle();
            setWindowTitle(title.isEmpty() ? "Quillmark Help" : "Quillmark Help - " + title);
        });
        browser_->setOpenExternalLinks(true);
        resize(720, 560);
    }

    void Open(const QString& folder, const QString& page)
    {
        // Set on each call, because the folder may differ from the last one.
        contents_ = QUrl::fromLocalFile(QDir(folder).absoluteFilePath("index.html"));
        if (page.isEmpty()) {
            Show(contents_);
            return;
        }
        // "a.html#b" splits into file "a.html" and fragment "b". fromLocalFile would take the "#"
        // as part of the file name.
        const QString file = page.section('#', 0, 0);
        QUrl url = QUrl::fromLocalFile(QDir(folder).absoluteFilePath(file));
        if (page.contains('#'))
            url.setFragment(page.section('#', 1));
        Show(url);
    }

private:
    void Show(const QUrl& url)
    {
        // toLocalFile leaves the fragment out, so pages with an anchor pass this test too.
        if (QFileInfo(url.toLocalFile()).isFile()) {
            browser_->setSource(url);
            return;
        }
        browser_->setHtml("<h2>This help page is missing</h2><p>" + url.toLocalFile().toHtmlEscaped() +
                          " could not be found. Quillmark may need to be reinstalled.</p>");
    }

    QTextBrowser* browser_ = new QTextBrowser(this);
    QUrl contents_;
};

QPointer<HelpWindow> Shown;  // the one help window while it is open

}  // namespace

WindowHandle ShowHelp(const std::string& folder, const std::string& page)
{
    if (!Shown)
        Shown = new HelpWindow;
    Shown->Open(QString::fromStdString(folder), QString::fromStdString(page));
    Shown->show();
    Shown->raise();
    Shown->activateWindow();
    return HandleOf(Shown);
}
