// The help window and the Help buttons that open it.
#include "platform/qt/HelpViewer.h"

#include "ViewTestSupport.h"

#include <QAction>
#include <QPushButton>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace {

// A help folder of two pages. The heading with the id "waist" is the place that the fragment in
// "measure.html#waist" leads to.
struct HelpFolder {
    TempResources dir;
    HelpFolder()
    {
        dir.Write("help/index.html", "<html><head><title>Contents</title></head><body>"
                                     "<a href=\"measure.html\">Measuring</a></body></html>");
        dir.Write("help/measure.html", "<html><head><title>Measuring</title></head><body>"
                                       "<h1 id=\"waist\">Waist</h1></body></html>");
    }
    std::string Folder() const { return dir.Path("help"); }
};

// Wraps the widget behind a help window's handle and closes it at the end of the test, so that it
// does not stay open for the next one. The browser and the actions are looked up among its
// children on each call.
struct HelpWindow {
    QWidget* window;
    explicit HelpWindow(WindowHandle handle) : window(WidgetOf(handle)) {}
    ~HelpWindow() { window->close(); }
    QTextBrowser* Browser() const { return window->findChild<QTextBrowser*>(); }
    // The file name alone, without folder or fragment, so "measure.html#waist" compares as
    // "measure.html".
    QString Page() const { return QFileInfo(Browser()->source().toLocalFile()).fileName(); }
    QAction* Action(const char* name) const { return window->findChild<QAction*>(name); }
};

}  // namespace

TEST(HelpViewer, ShowsPagesWithContentsBackAndForward)
{
    HelpFolder help;
    HelpWindow shown(ShowHelp(help.Folder(), "measure.html#waist"));
    ASSERT_TRUE(shown.window && shown.window->isVisible());
    EXPECT_EQ(shown.Page(), "measure.html");
    EXPECT_EQ(shown.Browser()->source().fragment(), "waist");
    EXPECT_TRUE(shown.window->windowTitle().contains("Measuring"));
    // The first page shown has nothing before it in the history.
    EXPECT_FALSE(shown.Action("back")->isEnabled());

    shown.Action("contents")->trigger();
    EXPECT_EQ(shown.Page(), "index.html");
    ASSERT_TRUE(shown.Action("back")->isEnabled());
    // Going back is what fills the forward history, so "forward" can be checked only after this
    // step.
    shown.Action("back")->trigger();
    EXPECT_EQ(shown.Page(), "measure.html");
    ASSERT_TRUE(shown.Action("forward")->isEnabled());
    shown.Action("forward")->trigger();
    EXPECT_EQ(shown.Page(), "index.html");

    // Asking again reuses the window.
    EXPECT_EQ(WidgetOf(ShowHelp(help.Folder())), shown.window);
    EXPECT_EQ(shown.Page(), "index.html");
}

TEST(HelpViewer, AMissingPageIsSaidSo)
{
    HelpFolder help;
    HelpWindow shown(ShowHelp(help.Folder(), "nosuch.html"));
    // The notice is shown as the page's own text and names the page that was asked for.
    EXPECT_TRUE(shown.Browser()->toPlainText().contains("This help page is missing"));
    EXPECT_TRUE(shown.Browser()->toPlainText().contains("nosuch.html"));
}

TEST(HelpViewer, TheHelpButtonOpensTheViewersTopic)
{
    HelpFolder help;
    TempResources layouts;
    layouts.CopyLayout(9901);
    // The handler gets the view whose Help button was clicked and picks the page by that view's
    // template id. It holds `help` by reference.
    vwSetHelpHandler([&](View view) {
        ShowHelp(help.Folder(), vwGetViewTemplate(view) == 9901 ? "measure.html" : "");
    });
    OwnedView view(vwCreateView(9901, nullptr, {}));
    ASSERT_TRUE(vwShowView(view));
    FieldWidget<QPushButton>(view, IdHelp)->click();
    // The handler is not tied to this view, so it must be cleared before `help` goes out of scope.
    vwSetHelpHandler({});
    QWidget* window = nullptr;
    // The handle that ShowHelp returned stayed inside the handler, so the window is found by its
    // traits: a visible top-level widget with a text browser in it.
    for (QWidget* top : QApplication::topLevelWidgets())
        window = top->findChild<QTextBrowser*>() && top->isVisible() ? top : window;
    ASSERT_TRUE(window);
    // Wrapped so that the window is closed when the test ends.
    HelpWindow shown(HandleOf(window));
    EXPECT_EQ(shown.Page(), "measure.html");
}
