// The help is a set of HTML pages installed with the data; each window's Help
// button opens the page about that window, Help > Contents the first page.
#pragma once

#include <string>

extern const char* const HelpContentsPage;  // "index.html"

// The page (with its section, after "#") about the window built from the
// layout `layoutId`; the contents for a window without a page of its own.
const char* HelpPageFor(int layoutId);
// The file of a page: DataFolder/help/page, the section kept after "#".
std::string HelpPagePath(const char* page);
