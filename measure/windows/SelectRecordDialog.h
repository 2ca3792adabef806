// The list of the people in an old-version group file (template 1400), from
// which the user picks the record to import.
#pragma once

#include "platform/qt/Views.h"

#include <string>
#include <vector>

constexpr int SelectRecordTemplate = 1400;
constexpr int RecordListControl = 102;

struct RecordChoice {
    const std::vector<std::string>* names = nullptr;
    int chosen = -1;  // index into names; -1: nothing chosen
};

// The index of the name the user chose (OK, or a double click on it); -1
// when cancelled or when the dialog could not be shown.
int SelectRecordDialog(WindowHandle owner, const std::vector<std::string>& names);

int fnSELECTRECORDWndProc(View view, const ViewMessage& message, RecordChoice& choice);
