/*
 * Finds the help page for a window by searching a small table of layout numbers, and joins a page
 * name to the data folder to make its path.
 */
#include "app/HelpPages.h"

#include "app/Shell.h"

const char* const HelpContentsPage = "index.html";

namespace {

struct WindowPage {
    int layoutId;
    const char* page;
};

// Several layouts may share a page, as 1901 and 1500 do. The order of the rows matters only if a
// number is listed twice, when the first one is used.
const WindowPage WindowPages[] = {
    {1912, "getting-started.html#main-window"},
    {1913, "getting-started.html#startup"},
    {1905, "preferences.html"},
    {600, "measuring.html#front"},
    {700, "measuring.html#back"},
    {800, "measuring.html#sleeve"},
    {900, "measuring.html#skirt-pants"},
    {1914, "interactive.html"},
    {1911, "slopers.html"},
    {1906, "blouses.html"},
    {1910, "shirts.html"},
    {1915, "pants.html"},
    {1916, "pants.html#elastic-only"},
    {1901, "printing.html#print-window"},
    {1500, "printing.html#print-window"},
    {1917, "printing.html#progress"},
    {1920, "printing.html#calibration"},
    {1600, "editor.html"},
    {1918, "editor.html#printing"},
    {1919, "editor.html#dxf"},
};

}  // namespace

const char* HelpPageFor(int layoutId)
{
    for (const WindowPage& w : WindowPages)
        if (w.layoutId == layoutId)
            return w.page;
    return HelpContentsPage;
}

std::string HelpPagePath(const char* page) { return Shell.DataFolder + "/help/" + page; }
