/*
 * Checks how a style code leads to a caption and to a list of picture names, and how such a name
 * becomes a file path. LoadStyleNames looks for the code's block in the names file and replaces
 * the global Views.PictureNameTable, while the caption comes from StyleCaption and does not need a
 * block. The first tests write a small file of their own into a scratch folder, which must exist
 * before anything is written or loaded. The last two read the shipped names and pictures, so they
 * fail when that data no longer matches the program's tables.
 */
#include "platform/ScriptedDialogs.h"
#include "platform/TextSink.h"
#include "support/ScratchFolder.h"
#include "views/Slopers.h"
#include "views/StyleNames.h"

#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <cstdio>

#include <filesystem>
#include <string>
#include <vector>

using Table = std::vector<std::string>;

namespace {

// Two blocks; the second's titles look like a block header and an end.
const char* const Fixture =
    "Style names of the blouse view\r\n"
    "5\r\n"
    "blt0501\r\n"
    "blt0502\r\n"
    "StyleNames\r\n"
    "One shoulder tuck\r\n"
    "END\r\n"
    "  12 semi-fitted tunic\r\n"
    "tun12longname\r\n"
    "tun1202\r\n"
    "stylenames\r\n"
    "Jewel neckline\r\n"
    "end\r\n"
    "25\n"
    "ms2501\n"
    "ms2502";  // the last block lacks its end and its last line end

}  // namespace

TEST(StyleNames, BlockOfTheCodeGivesThePictureNames)
{
    ScratchFolder folder;
    WriteWholeFile(StyleNamesFile, Fixture);
    // Code 12 shows the tolerance of the reader: its header has leading blanks and text after the
    // number, its end marks are in lower case, and "tun12longname" is cut to the eight characters
    // "tun12lon". Code 25 ends with the file.
    const struct {
        int code;
        Table table;
        const char* caption;
    } cases[] = {
        {5, {"blt0501", "blt0502"}, "Long sleeve loose fitted blouses with tucks"},
        {12, {"tun12lon", "tun1202"}, "Sleeveless semi-fitted tunic"},
        {25, {"ms2501", "ms2502"}, "Men's Fitted Dress Shirts - Set-in sleeve"},
        {7, {}, "Long sleeve loose fitted tunic with side seam slit"},  // no block
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Filled with more names than any block has, so that a leftover shows; code 7 has no block
        // and must leave the table empty.
        Views.PictureNameTable = {"old1", "old2", "old3"};
        StringSink caption;
        LoadStyleNames(c.code, &caption);
        EXPECT_EQ(Views.PictureNameTable, c.table);
        EXPECT_EQ(caption.text, c.caption);
    }
    // The caption is optional: with a null sink only the table is loaded.
    LoadStyleNames(25, nullptr);
    // Entries count from 1; 0 and numbers past the end give an empty name.
    EXPECT_EQ(PictureNameEntry(1), "ms2501");
    EXPECT_EQ(PictureNameEntry(2), "ms2502");
    EXPECT_EQ(PictureNameEntry(3), "");
    EXPECT_EQ(PictureNameEntry(0), "");
}

TEST(StyleNames, MissingFileChangesNothing)
{
    ScratchFolder folder;
    Views.PictureNameTable = {"kept"};
    StringSink caption;
    caption.text = "Blouse and Top Patterns";
    LoadStyleNames(1, &caption);
    EXPECT_EQ(Views.PictureNameTable, Table{"kept"});
    EXPECT_EQ(caption.text, "Blouse and Top Patterns");
    // The text alone could not tell an untouched caption from one rewritten with the same words.
    EXPECT_EQ(caption.writes, 0);
}

TEST(StyleNames, CaptionsKeepTheirExactTexts)
{
    // The uneven blanks around the dashes are part of the expected texts.
    EXPECT_STREQ(StyleCaption(19), "Loose fitted dress shirt  - Short sleeve");
    EXPECT_STREQ(StyleCaption(22), "Fitted pullover with convertible collar- short sleeve");
    EXPECT_STREQ(StyleCaption(23), StyleCaption(24));
    EXPECT_STREQ(StyleCaption(27), "T-Shirts  - crew neck");
    EXPECT_STREQ(StyleCaption(36), "Men's Loose Dress Shirts - Set-in sleeve");
    EXPECT_EQ(StyleCaption(35), nullptr);  // the vest, which cannot be chosen
    EXPECT_EQ(StyleCaption(0), nullptr);
}

TEST(StyleNames, MainWindowCheckTellsWhenTheFileIsMissing)
{
    ScratchFolder folder;
    ScriptedDialogs dialogs;
    EXPECT_FALSE(StyleNamesFileFound());
    // Something of that name now exists, so a test for mere existence would wrongly succeed.
    std::filesystem::create_directory(StyleNamesFile);  // not a file either
    EXPECT_FALSE(StyleNamesFileFound());
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].text,
              "The file 'names.txt' is missing or damaged. Quillmark needs to be reinstalled. ");
    EXPECT_EQ(dialogs.shown[0].title, "File Error");
    EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::Exclamation);
    std::filesystem::remove(StyleNamesFile);
    WriteWholeFile(StyleNamesFile, Fixture);
    EXPECT_TRUE(StyleNamesFileFound());
    // Still two: each failed check showed one message and the successful one none.
    EXPECT_EQ(dialogs.shown.size(), 2u);
}

TEST(StyleNames, PictureStemNamesAFileInThePictureFolder)
{
    Views.PictureFolder = "/usr/share/quillmark/pictures";
    EXPECT_EQ(StylePicturePath("slo801"), "/usr/share/quillmark/pictures/slo801.svg");
    // A stem that is empty, contains a slash or starts with a dot gives no path at all, which
    // keeps the result inside the picture folder.
    for (const char* stem : {"", "../x", "a/b", ".hidden"})
        EXPECT_EQ(StylePicturePath(stem), "") << stem;
}

namespace {

const std::string ShippedData = QUILLMARK_SOURCE_DIR "/data";

}  // namespace

TEST(ShippedStyleData, EverySloperPieceHasItsPicture)
{
    for (const SloperPiece& piece : SloperPieces()) {
        SCOPED_TRACE(piece.id);
        // A longer stem would not survive the names file uncut.
        EXPECT_LE(std::string(piece.picture).size(), PictureNameCapacity);
        Views.PictureFolder = ShippedData + "/pictures";
        const std::string path = StylePicturePath(piece.picture);
        ASSERT_TRUE(std::filesystem::is_regular_file(path)) << path;
        QSvgRenderer picture(QString::fromStdString(path));
        EXPECT_TRUE(picture.isValid());
        EXPECT_FALSE(picture.viewBoxF().isEmpty());
    }
}

TEST(ShippedStyleData, NamesFileHasABlockForEveryStyleCode)
{
    ScratchFolder folder;
    std::filesystem::copy_file(ShippedData + "/names.txt", StyleNamesFile);
    for (int code = 1; code <= 37; ++code) {
        if (code == 35)
            continue;  // the vest, which cannot be chosen
        SCOPED_TRACE(code);
        StringSink caption;
        LoadStyleNames(code, &caption);
        EXPECT_EQ(caption.text, StyleCaption(code));
        ASSERT_FALSE(Views.PictureNameTable.empty());
        char first[16];
        // Code 5 gives bl0501 and code 36 gives sh3601; the prefix changes at 25.
        std::snprintf(first, sizeof first, "%s%02d01", code < 25 ? "bl" : "sh", code);
        EXPECT_EQ(Views.PictureNameTable.front(), first);
        // Lower-case letters and digits only, so no stem here can be refused by StylePicturePath
        // for a slash or a dot.
        for (const std::string& stem : Views.PictureNameTable)
            EXPECT_EQ(stem.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789"),
                      std::string::npos) << stem;
    }
}
