/*
 * Checks the help pages by reading their HTML as plain text. ReadHelp gathers the ids and links of
 * the pages with regular expressions, and Resolves decides whether one link target leads to
 * something that exists. The tests use this to find broken links, pages that cannot be reached
 * from HelpContentsPage, and window numbers whose page is missing. The last test searches the
 * printing page and its picture for exact wording, so rewording them can fail it. Pages are read
 * from the source tree but pictures are looked up in the build tree, so the help must be built
 * first.
 */
#include "app/HelpPages.h"
#include "app/Shell.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string HelpFolder = QUILLMARK_SOURCE_DIR "/data/help";
// The help as the build puts it in place: the pages with the pictures they show.
const std::string BuiltHelpFolder = QUILLMARK_BINARY_DIR "/share/quillmark/help";

// What ReadHelp gathers from one page. An id that occurs twice counts once here, while links keep
// their order and repeats.
struct Page {
    std::set<std::string> ids;
    std::vector<std::string> links;  // every href and src
};

// Keys are bare file names such as "index.html", because that is how the links name a page.
// Subfolders are not searched.
std::map<std::string, Page> ReadHelp()
{
    std::map<std::string, Page> pages;
    // The group captures what stands between the quotes, so (*m)[1] is the bare value. The \b
    // keeps "grid=" from matching as "id=". Values in single quotes are not seen.
    const std::regex id(R"(\bid="([^"]*)\")");
    const std::regex link(R"(\b(?:href|src)="([^"]*)\")");
    for (const auto& entry : fs::directory_iterator(HelpFolder)) {
        if (entry.path().extension() != ".html")
            continue;
        const std::string text = ReadWholeFile(entry.path().string());
        Page& page = pages[entry.path().filename().string()];
        // The iterator refers into text, so text has to be a named variable that outlives the
        // loop. A default-constructed iterator marks the end.
        for (std::sregex_iterator m(text.begin(), text.end(), id), end; m != end; ++m)
            page.ids.insert((*m)[1]);
        for (std::sregex_iterator m(text.begin(), text.end(), link), end; m != end; ++m)
            page.links.push_back((*m)[1]);
    }
    return pages;
}

// Whether "file#section" (or "#section" within `from`) names an existing page
// and section, or an existing file beside the pages.
bool Resolves(const std::map<std::string, Page>& pages, const std::string& from,
              const std::string& target)
{
    // "printing.html#taping" splits into page and section, and "#taping" takes its page from
    // `from`. Without a '#', hash is npos and substr returns the whole target.
    const std::size_t hash = target.find('#');
    const std::string file = hash == 0 ? from : target.substr(0, hash);
    if (file.empty() || file.find('/') != std::string::npos || file.find(':') != std::string::npos)
        return false;  // the help stays within its folder
    const auto page = pages.find(file);
    // A target without a section may also be a picture. Only pages are in the map, so other files
    // are looked for on disk.
    if (hash == std::string::npos)
        return page != pages.end() || fs::is_regular_file(BuiltHelpFolder + "/" + file);
    return page != pages.end() && page->second.ids.count(target.substr(hash + 1)) == 1;
}

}  // namespace

TEST(Help, EveryLinkBetweenPagesResolves)
{
    const std::map<std::string, Page> pages = ReadHelp();
    // Stops here if nothing was read, since the loop below would pass on an empty map.
    ASSERT_TRUE(pages.count(HelpContentsPage));
    for (const auto& [name, page] : pages) {
        EXPECT_FALSE(page.links.empty()) << name;
        for (const std::string& target : page.links)
            EXPECT_TRUE(Resolves(pages, name, target)) << name << " links to " << target;
    }
}

TEST(Help, EveryPageIsReachableFromTheContents)
{
    const std::map<std::string, Page> pages = ReadHelp();
    // Walks the links from the contents page: reached holds the pages found so far, open those
    // whose links are still to be followed.
    std::set<std::string> reached{HelpContentsPage};
    std::vector<std::string> open{HelpContentsPage};
    while (!open.empty()) {
        // The reference points into the map, not into open, so it stays valid after pop_back.
        const Page& page = pages.at(open.back());
        open.pop_back();
        for (const std::string& target : page.links) {
            const std::string file = target.substr(0, target.find('#'));
            // insert reports true the first time alone, so a page is queued once and links in a
            // circle cannot keep the loop going. Pictures and "#section" links, whose file part is
            // empty, are not in the map and drop out.
            if (pages.count(file) && reached.insert(file).second)
                open.push_back(file);
        }
    }
    for (const auto& [name, page] : pages)
        EXPECT_TRUE(reached.count(name)) << name << " cannot be reached from the contents";
}

TEST(Help, EveryWindowOpensAnExistingPage)
{
    const std::map<std::string, Page> pages = ReadHelp();
    for (int layout : {1912, 1913, 1905, 600, 700, 800, 900, 1914, 1911, 1906, 1910, 1915, 1916,
                       1901, 1500, 1917, 1600, 1918, 1919, 1920}) {
        const std::string page = HelpPageFor(layout);
        // The contents page would resolve too, so falling back to it has to be ruled out
        // separately.
        EXPECT_NE(page, HelpContentsPage) << layout;
        EXPECT_TRUE(Resolves(pages, HelpContentsPage, page)) << layout << ": " << page;
    }
    EXPECT_STREQ(HelpPageFor(1400), HelpContentsPage);  // a window without a page of its own
    // The path expected below begins with this folder, so it is set before the call.
    Shell.DataFolder = "/usr/share/quillmark";
    EXPECT_EQ(HelpPagePath(HelpPageFor(1911)), "/usr/share/quillmark/help/slopers.html");
}

TEST(Help, ThePrintingPageExplainsTheScaleCheckTheCalibrationAndTapingByTheLabels)
{
    const std::string text = ReadWholeFile(HelpFolder + "/printing.html");
    // Cuts out the text from the heading with this id up to the next h2; from + 1 keeps the search
    // from finding the same heading again. For the last section find returns npos, and the huge
    // length makes substr stop at the end of the text. A missing heading gives an empty string, on
    // which the searches below fail.
    auto section = [&](const std::string& id) {
        const std::size_t from = text.find("<h2 id=\"" + id + "\">");
        if (from == std::string::npos)
            return std::string();
        return text.substr(from, text.find("<h2 ", from + 1) - from);
    };
    const std::string scale = section("check-scale"), calibration = section("calibration"),
                      taping = section("taping");
    EXPECT_NE(scale.find("2 inches (5 cm)"), std::string::npos) << scale;
    // The calibration as its window goes, by the window's own words.
    for (const char* step : {"Calibrate...", "Print Calibration Page", "Ruler across", "Ruler down",
                             "Store Factors", "Reset to 1", "0.9", "1.1"})
        EXPECT_NE(calibration.find(step), std::string::npos) << step;
    // Taping by the labels, with the picture of a taped grid of pages.
    EXPECT_NE(taping.find("<img src=\"taped-pages.svg\""), std::string::npos);
    EXPECT_NE(taping.find("A1, A2, A3"), std::string::npos);
    const std::string picture = ReadWholeFile(HelpFolder + "/taped-pages.svg");
    // The angle brackets make the label the whole text of its element, so "A10" would not pass for
    // "A1".
    for (const char* label : {">A1<", ">A2<", ">A3<", ">B1<", ">B2<"})
        EXPECT_NE(picture.find(label), std::string::npos) << label;
}
