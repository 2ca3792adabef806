// Every layout of the program shows its texts whole: at the default font and
// a large one, at this screen's pixel ratio (CTest runs this again at twice
// the ratio, with QT_SCALE_FACTOR=2).
#include "Mnemonics.h"
#include "ViewTestSupport.h"

#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>
#include <QLabel>

#include <gtest/gtest.h>

#include <map>

namespace {

// The widgets whose text does not fit, as "name: text (width < needed)".
std::vector<std::string> ClippedTexts(QWidget* window)
{
    // Texts gather in a fixed order, labels first, then buttons, then group boxes, so a caller may
    // rely on the position of an entry.
    std::vector<std::string> clipped;
    const auto check = [&](const QWidget* widget, const QString& text, QSize needed) {
        // An empty text has nothing to cut off. isVisibleTo leaves out what the window would not
        // show, a hidden control or one inside a hidden parent.
        if (text.isEmpty() || !widget->isVisibleTo(window))
            return;
        // The size the layout really gave is held against the size Qt asks for. One direction too
        // small is enough to report; an exact fit passes.
        if (widget->width() < needed.width() || widget->height() < needed.height())
            clipped.push_back(QString("%1: \"%2\" (%3x%4 < %5x%6)")
                                  .arg(widget->objectName(), text)
                                  .arg(widget->width())
                                  .arg(widget->height())
                                  .arg(needed.width())
                                  .arg(needed.height())
                                  .toStdString());
    };
    // A label that wraps its words is left out: its size hint is only one of many good shapes, and
    // a narrower, taller one can still show the whole text.
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->wordWrap())
            check(label, label->text(), label->sizeHint());
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        check(button, button->text(), button->sizeHint());
    // The minimum hint of a group box has room for its title, while the plain size hint would also
    // ask for the preferred size of its contents and report boxes whose title fits.
    for (const QGroupBox* box : window->findChildren<QGroupBox*>())
        check(box, box->title(), box->minimumSizeHint());
    return clipped;
}

std::vector<std::string> ClippedIn(int templateId, QSize* size = nullptr)
{
    // A layout that fails to load comes back as one entry, so the callers report it like a clipped
    // text. The size is then left as the caller had it.
    View view = vwCreateView(templateId, nullptr, {});
    if (!view)
        return {"the layout cannot be loaded"};
    OwnedView owned(view);
    vwShowView(view);
    // The events that showing queues must run first, or the widgets would be measured before the
    // layout has placed them.
    QApplication::processEvents();
    if (size)
        *size = ViewWidget(view)->size();
    return ClippedTexts(ViewWidget(view));
}

// Sets the application's font for one scope. The member initialiser of the saved font runs before
// the constructor's body, so it holds the font from before the change; the destructor puts it back
// even when a failed assertion leaves the test early.
struct FontScope {
    QFont saved = QApplication::font();
    explicit FontScope(const QFont& font) { QApplication::setFont(font); }
    ~FontScope() { QApplication::setFont(saved); }
};

}  // namespace

TEST(LayoutText, EveryLayoutShowsItsTextsWholeAtEveryFontSize)
{
    // When the variable is set, the application must really run at that ratio; otherwise the
    // second run would only repeat the first.
    const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
    if (!factor.isEmpty()) {
        ASSERT_EQ(qApp->devicePixelRatio(), factor.toDouble()) << "the run at another pixel ratio";
    }
    const QStringList layouts =
        QDir(QUILLMARK_SOURCE_DIR "/resources/layouts").entryList({"*.ui"}, QDir::Files, QDir::Name);
    // With no layouts the loops below would pass without testing anything.
    ASSERT_FALSE(layouts.isEmpty());
    QFont large = QApplication::font();
    large.setPointSizeF(large.pointSizeF() * 1.75);
    // The first pass, at the default font, fills this map; the second compares with it.
    std::map<QString, QSize> atDefault;
    // Both fonts are copied into the list before the first scope changes the application's font,
    // and each scope ends before the next begins.
    for (const QFont& font : {QApplication::font(), large}) {
        FontScope scope(font);
        for (const QString& file : layouts) {
            // The file's name is the template's number: "1906.ui" gives 1906.
            const int id = QFileInfo(file).baseName().toInt();
            QSize size;
            for (const std::string& clipped : ClippedIn(id, &size))
                ADD_FAILURE() << file.toStdString() << " at " << font.pointSizeF() << " pt, ratio "
                              << qApp->devicePixelRatio() << ": " << clipped;
            // Width and height are added, so a window that grows in only one direction still
            // counts as following the font.
            if (atDefault.count(file))
                EXPECT_GT(size.width() + size.height(), atDefault[file].width() + atDefault[file].height())
                    << file.toStdString() << " follows the font";
            else
                atDefault[file] = size;
        }
    }
}

TEST(LayoutText, AFixedWidthTooSmallForItsTextIsFound)
{
    // Must stand before the view is created, as the layout written below is loaded by its number,
    // 5000.
    TempResources resources;
    resources.Write("layouts/5000.ui", R"(<ui version="4.0"><widget class="QDialog" name="top">
        <layout class="QVBoxLayout" name="rows">
          <item><widget class="QLabel" name="prompt">
            <property name="maximumSize"><size><width>40</width><height>100</height></size></property>
            <property name="text"><string>Select a record from the list below.</string></property>
          </widget></item>
          <item><widget class="QPushButton" name="wide">
            <property name="maximumSize"><size><width>60</width><height>100</height></size></property>
            <property name="text"><string>Basic Bodice w/collar</string></property>
          </widget></item>
          <item><widget class="QPushButton" name="fits"><property name="text"><string>OK</string></property></widget></item>
        </layout></widget></ui>)");
    const std::vector<std::string> clipped = ClippedIn(5000);
    // The button "OK" has no maximum size and must not be listed, so two entries remain.
    ASSERT_EQ(clipped.size(), 2u);
    // A search from the end that may start only at position 0 tests how the string begins. The
    // sizes that follow are not compared, as they depend on the font.
    EXPECT_EQ(clipped[0].rfind("prompt: \"Select a record", 0), 0u) << clipped[0];
    EXPECT_EQ(clipped[1].rfind("wide: \"Basic Bodice w/collar\"", 0), 0u) << clipped[1];
}

// Alt and a letter press one control of each window as its layout shows it,
// with the menu bar the program gives the main window. The blouse and shirt
// views relabel and hide most of their buttons by garment; their tests check
// each garment instead.
TEST(LayoutText, EveryLayoutGivesEachLetterOneControl)
{
    const QStringList layouts =
        QDir(QUILLMARK_SOURCE_DIR "/resources/layouts").entryList({"*.ui"}, QDir::Files, QDir::Name);
    for (const QString& file : layouts) {
        const int id = QFileInfo(file).baseName().toInt();
        if (id == 1906 || id == 1910)
            continue;
        View view = vwCreateView(id, nullptr, {});
        ASSERT_NE(view, nullptr) << file.toStdString();
        OwnedView owned(view);
        if (id == 1912)
            vwSetViewMenu(view, "ZO4");
        // The view is not shown first: isVisibleTo answers as if the window were.
        for (const std::string& clash : MnemonicClashes(ViewWidget(view)))
            ADD_FAILURE() << file.toStdString() << ": " << clash;
    }
}
