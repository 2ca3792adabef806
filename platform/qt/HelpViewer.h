// The program's help window: HTML pages with contents, back and forward.
// Help buttons reach it through the handler the program gives
// vwSetHelpHandler.
#pragma once

#include "platform/Dialogs.h"

#include <string>

// Shows `page` (relative to `folder`, "#anchor" allowed; empty: the
// contents) in the help window, which is made on first use and raised
// afterwards. The contents are the folder's index.html. A page that does
// not exist is said so in the window.
WindowHandle ShowHelp(const std::string& folder, const std::string& page = {});
