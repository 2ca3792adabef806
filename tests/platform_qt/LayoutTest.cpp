/*
 * Checks the reading of the XML that describes views and menus. ParseLayout and ParseMenu turn
 * text into a tree of specs, or return nothing and fill `error`; LoadLayout and LoadMenu do the
 * same for files found under the resource directory. The tests cover values and defaults, the
 * refusal of malformed input with a message that says what is wrong, and how the resource
 * directory is chosen.
 */
#include "platform/qt/Layout.h"

#include "ViewTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(Layout, ParsesViewAndControls)
{
    std::string error;
    // The first radio button and the static control leave out attributes, so that the checks below
    // can see the defaults. The comment ahead of the root element must be skipped.
    const auto layout = ParseLayout(R"(<?xml version="1.0"?>
        <!-- a comment -->
        <view id="600" caption="Front &amp; back" width="300" height="200" resizable="true">
          <control kind="real" id="301" x="1" y="2" w="3" h="4" decimals="2"/>
          <control kind="radio" id="208" group="unit" x="0" y="0" w="10" h="10" text="Use &amp;Inches"/>
          <control kind="radio" id="209" group="unit" value="2" x="0" y="0" w="10" h="10"/>
          <control kind="static" x="0" y="0" w="0" h="0" text="label"/>
        </view>)",
                                    error);
    ASSERT_TRUE(layout) << error;
    EXPECT_EQ(layout->id, 600);
    EXPECT_EQ(layout->caption, "Front & back");
    EXPECT_EQ(layout->width, 300);
    EXPECT_EQ(layout->height, 200);
    EXPECT_TRUE(layout->resizable);
    // An ASSERT, since the indexing below would run past the end if a control were missing.
    ASSERT_EQ(layout->controls.size(), 4u);
    const ControlSpec& real = layout->controls[0];
    EXPECT_EQ(real.kind, ControlKind::Real);
    EXPECT_EQ(real.id, 301);
    EXPECT_EQ(real.x, 1);
    EXPECT_EQ(real.y, 2);
    EXPECT_EQ(real.w, 3);
    EXPECT_EQ(real.h, 4);
    EXPECT_EQ(real.decimals, 2);
    // The XML entity becomes a plain ampersand, and that ampersand stays in the text: the parser
    // does not strip it as a shortcut mark.
    EXPECT_EQ(layout->controls[1].text, "Use &Inches");
    EXPECT_EQ(layout->controls[1].group, "unit");
    EXPECT_EQ(layout->controls[1].value, 208) << "a radio button's value defaults to its id";
    EXPECT_EQ(layout->controls[2].value, 2);
    EXPECT_EQ(layout->controls[3].id, -1) << "controls without an id are not addressable";
    // The static control gives no decimals, so 3 is the default, whatever the kind.
    EXPECT_EQ(layout->controls[3].decimals, 3);
}

TEST(Layout, EveryKindHasAName)
{
    const std::pair<const char*, ControlKind> kinds[] = {
        {"real", ControlKind::Real},       {"integer", ControlKind::Integer},
        {"edit", ControlKind::Edit},       {"static", ControlKind::Static},
        {"text3d", ControlKind::Text3D},   {"ticker", ControlKind::Ticker},
        {"picture", ControlKind::Picture}, {"button", ControlKind::Button},
        {"toggle", ControlKind::Toggle},   {"check", ControlKind::Check},
        {"radio", ControlKind::Radio},     {"frame", ControlKind::Frame},
        {"dropdown", ControlKind::Dropdown}, {"list", ControlKind::List},
        {"canvas", ControlKind::Canvas},
    };
    for (const auto& [name, kind] : kinds) {
        std::string error;
        // Wraps each name in the smallest view that parses, so a failure can only be about the
        // kind.
        const auto layout = ParseLayout(std::string(R"(<view id="1" width="1" height="1"><control kind=")") +
                                            name + R"(" x="0" y="0" w="1" h="1"/></view>)",
                                        error);
        ASSERT_TRUE(layout) << name << ": " << error;
        EXPECT_EQ(layout->controls.at(0).kind, kind) << name;
    }
}

TEST(Layout, RefusesMalformedInput)
{
    // A well-formed control for the unclosed view below, so that the missing end tag is the only
    // thing wrong there.
    const std::string control = R"(<control kind="button" x="0" y="0" w="1" h="1"/>)";
    // A bad view or control has a single defect, so the message must come from the check meant.
    // For example, decimals="10" is just past the upper limit of 9, and w="-1" is refused although
    // the first test accepts a width of 0 for a control.
    const std::pair<std::string, const char*> cases[] = {
        {"", "Premature end of document"},
        {"not xml at all", ""},
        {R"(<dialog id="1" width="1" height="1"/>)", "root element must be <view>"},
        {R"(<view id="1" height="1"/>)", "needs 'width'"},
        {R"(<view id="x" width="1" height="1"/>)", "'id' is not an integer"},
        {R"(<view id="1" width="1" height="0"/>)", "positive width and height"},
        {R"(<view id="1" width="1" height="1" colour="red"/>)", "unknown attribute 'colour'"},
        {R"(<view id="1" width="1" height="1" resizable="maybe"/>)", "true or false"},
        {R"(<view id="1" width="1" height="1"><control kind="buton" x="0" y="0" w="1" h="1"/></view>)",
         "unknown control kind 'buton'"},
        {R"(<view id="1" width="1" height="1"><control x="0" y="0" w="1" h="1"/></view>)", "needs 'kind'"},
        {R"(<view id="1" width="1" height="1"><control kind="real" x="0" y="0" w="1"/></view>)",
         "needs 'h'"},
        {R"(<view id="1" width="1" height="1"><control kind="real" x="1.5" y="0" w="1" h="1"/></view>)",
         "'x' is not an integer"},
        {R"(<view id="1" width="1" height="1"><control kind="real" x="0" y="0" w="-1" h="1"/></view>)",
         "negative control size"},
        {R"(<view id="1" width="1" height="1"><control kind="real" x="0" y="0" w="1" h="1" decimals="10"/></view>)",
         "'decimals' must be 0 ... 9"},
        {R"(<view id="1" width="1" height="1"><button/></view>)", "<button> is not allowed in a view"},
        {R"(<view id="1" width="1" height="1"><control kind="real" x="0" y="0" w="1" h="1"><item/></control></view>)",
         "<item> is not allowed here"},
        {R"(<view id="1" width="1" height="1">)" + control, ""},  // unclosed
        {R"(<view id="1" width="1" height="1"/><view id="2" width="1" height="1"/>)", ""},
    };
    for (const auto& [xml, expected] : cases) {
        std::string error;
        EXPECT_FALSE(ParseLayout(xml, error)) << xml;
        // The message needs only to contain the expected words, so it may carry more, such as the
        // line number.
        EXPECT_NE(error.find(expected), std::string::npos) << xml << "\n  gave: " << error;
        // rfind with position 0 tests for a prefix: the message has to begin with "line ", not
        // just contain it.
        EXPECT_EQ(error.rfind("line ", 0), 0u) << "errors name their line: " << error;
    }
}

TEST(Layout, ParsesNestedMenus)
{
    std::string error;
    // Three levels: the menu, the File popup, and the More popup inside it. A separator counts as
    // an entry, so File has three and More is at index 2.
    const auto menu = ParseMenu(R"(<menu>
          <popup text="&amp;File">
            <item id="1001" text="&amp;New"/>
            <separator/>
            <popup text="More"><item id="7" text="Seven"/></popup>
          </popup>
          <item id="417" text="Metric"/>
        </menu>)",
                                error);
    ASSERT_TRUE(menu) << error;
    ASSERT_EQ(menu->entries.size(), 2u);
    const MenuEntry& file = menu->entries[0];
    EXPECT_EQ(file.type, MenuEntry::Type::Popup);
    EXPECT_EQ(file.text, "&File");
    // Checked before indexing; `file` is a reference into `menu` and is valid as long as that is.
    ASSERT_EQ(file.entries.size(), 3u);
    EXPECT_EQ(file.entries[0].id, 1001);
    EXPECT_EQ(file.entries[1].type, MenuEntry::Type::Separator);
    ASSERT_EQ(file.entries[2].entries.size(), 1u);
    EXPECT_EQ(file.entries[2].entries[0].id, 7);
    EXPECT_EQ(menu->entries[1].type, MenuEntry::Type::Item);
    EXPECT_EQ(menu->entries[1].id, 417);
}

TEST(Layout, RefusesMalformedMenus)
{
    // Only popups may hold entries, so an item inside an item is refused. A separator takes no
    // text.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<view/>)", "root element must be <menu>"},
        {R"(<menu><item text="no id"/></menu>)", "needs 'id'"},
        {R"(<menu><popup text="a"><entry/></popup></menu>)", "<entry> is not allowed in a menu"},
        {R"(<menu><separator text="x"/></menu>)", "unknown attribute 'text'"},
        {R"(<menu><item id="1" text="a"><item id="2"/></item></menu>)", "is not allowed here"},
        {R"(<menu><popup text="a"></menu>)", ""},
    };
    for (const auto& [xml, expected] : cases) {
        std::string error;
        EXPECT_FALSE(ParseMenu(xml, error)) << xml;
        EXPECT_NE(error.find(expected), std::string::npos) << xml << "\n  gave: " << error;
    }
}

TEST(Layout, LoadsByTemplateIdFromTheResourceDirectory)
{
    TempResources resources;
    // While a TempResources lives, resource paths lead into its folder. The path is put together
    // before the file exists, so the lookup does not depend on it being there.
    EXPECT_EQ(ResourcePath("layouts/700.xml"), resources.Path("layouts/700.xml"));
    resources.Write("layouts/700.xml", R"(<view id="700" width="5" height="5"/>)");
    // The id inside deliberately differs from the 701 in the file name; loading must refuse it
    // below.
    resources.Write("layouts/701.xml", R"(<view id="799" width="5" height="5"/>)");
    resources.Write("menus/Main.xml", R"(<menu><item id="1" text="a"/></menu>)");

    std::string error;
    const auto layout = LoadLayout(700, error);
    ASSERT_TRUE(layout) << error;
    EXPECT_EQ(layout->width, 5);

    EXPECT_FALSE(LoadLayout(701, error));
    EXPECT_NE(error.find("is not its template id"), std::string::npos) << error;
    // `error` still holds the message about 701, so finding 702 in it shows that the new failure
    // replaced it.
    EXPECT_FALSE(LoadLayout(702, error));
    EXPECT_NE(error.find("702.xml: cannot be read"), std::string::npos) << error;

    const auto menu = LoadMenu("Main", error);
    ASSERT_TRUE(menu) << error;
    // The XML carries no name, so this is the one that LoadMenu was asked for.
    EXPECT_EQ(menu->name, "Main");
    EXPECT_FALSE(LoadMenu("Missing", error));
}

TEST(Layout, ResourceDirectoryFallsBackToTheBuildsOwn)
{
    // The variable overrides the directory, so it is saved and removed to bring out the fallback.
    const QByteArray saved = qgetenv("QUILLMARK_RESOURCES");
    qunsetenv("QUILLMARK_RESOURCES");
    // The macro is a string literal, which the compiler joins with the one after it.
    EXPECT_EQ(ResourceDirectory(), QUILLMARK_SOURCE_DIR "/resources");
    EXPECT_EQ(ResourcePath("layouts/9901.xml"), QUILLMARK_SOURCE_DIR "/resources/layouts/9901.xml");
    // An absolute path comes back unchanged and is not put under the resource directory.
    EXPECT_EQ(ResourcePath("/elsewhere/x.bmp"), "/elsewhere/x.bmp");
    std::string error;
    EXPECT_TRUE(LoadLayout(9901, error)) << error;
    // Put back for the tests that run later in the same process. qgetenv returns an empty array
    // for an unset variable, which then simply stays unset.
    if (!saved.isEmpty())
        qputenv("QUILLMARK_RESOURCES", saved);
}

}  // namespace
