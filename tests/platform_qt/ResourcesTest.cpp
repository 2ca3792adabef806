/*
 * Parses menus from XML text and from files, and works out where resource files are found. The
 * parser is first tried on strings, good and bad, then through loading by name from a temporary
 * directory. The last test takes the environment variable away to reach the build's own resources.
 * Failures are judged by the error text as well as by the missing result.
 */
#include "platform/qt/Resources.h"

#include "ViewTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(Resources, ParsesNestedMenus)
{
    std::string error;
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
    // Only the outermost entries count here: the popup and the item after it. The popup's own list
    // has three, as a separator is an entry too.
    ASSERT_EQ(menu->entries.size(), 2u);
    const MenuEntry& file = menu->entries[0];
    EXPECT_EQ(file.type, MenuEntry::Type::Popup);
    // The XML escape is resolved, and the ampersand that marks the shortcut letter stays in the
    // text.
    EXPECT_EQ(file.text, "&File");
    ASSERT_EQ(file.entries.size(), 3u);
    EXPECT_EQ(file.entries[0].id, 1001);
    EXPECT_EQ(file.entries[1].type, MenuEntry::Type::Separator);
    ASSERT_EQ(file.entries[2].entries.size(), 1u);
    EXPECT_EQ(file.entries[2].entries[0].id, 7);
    EXPECT_EQ(menu->entries[1].type, MenuEntry::Type::Item);
    EXPECT_EQ(menu->entries[1].id, 417);
}

TEST(Resources, RefusesMalformedMenus)
{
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
        // Only a part of the message is looked for, so it may also say where the error lies.
        EXPECT_NE(error.find(expected), std::string::npos) << xml << "\n  gave: " << error;
    }
}

TEST(Resources, LoadsMenusFromTheResourceDirectory)
{
    TempResources resources;
    // The file is not written yet: a path is worked out without asking whether the file exists.
    EXPECT_EQ(ResourcePath("menus/Main.xml"), resources.Path("menus/Main.xml"));
    resources.Write("menus/Main.xml", R"(<menu><item id="1" text="a"/></menu>)");
    resources.Write("menus/Bad.xml", R"(<menu><item text="a"/></menu>)");

    std::string error;
    const auto menu = LoadMenu("Main", error);
    ASSERT_TRUE(menu) << error;
    // The XML holds no name; the menu takes it from the file.
    EXPECT_EQ(menu->name, "Main");
    EXPECT_FALSE(LoadMenu("Missing", error));
    // The message must name the file, as the caller passed only the menu's name.
    EXPECT_NE(error.find("Missing.xml: cannot be read"), std::string::npos) << error;
    EXPECT_FALSE(LoadMenu("Bad", error));
    EXPECT_NE(error.find("Bad.xml: line 1: <item> needs 'id'"), std::string::npos) << error;
}

TEST(Resources, ResourceDirectoryFallsBackToTheBuildsOwn)
{
    // Kept so that later tests in this process find the variable as it was. It has to be gone
    // before the calls below, which would otherwise use its directory.
    const QByteArray saved = qgetenv("QUILLMARK_RESOURCES");
    qunsetenv("QUILLMARK_RESOURCES");
    EXPECT_EQ(ResourceDirectory(), QUILLMARK_SOURCE_DIR "/resources");
    EXPECT_EQ(ResourcePath("layouts/9901.ui"), QUILLMARK_SOURCE_DIR "/resources/layouts/9901.ui");
    // An absolute path is returned as it is, without the resource directory in front.
    EXPECT_EQ(ResourcePath("/elsewhere/x.bmp"), "/elsewhere/x.bmp");
    std::string error;
    EXPECT_TRUE(LoadMenu("TestMenu", error)) << error;
    // A variable that was not set before stays unset.
    if (!saved.isEmpty())
        qputenv("QUILLMARK_RESOURCES", saved);
}

}  // namespace
