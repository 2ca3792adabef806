#include "views/windows/PrintOptionBoxes.h"

void CheckPrintOptionBoxes(View view) {
    const PrintOptions defaults;
    vwCheckField(view, PageMapBox, defaults.pageMap);
    vwCheckField(view, SkipBlankBox, defaults.skipBlank);
}

PrintOptions PrintOptionsFromBoxes(View view) {
    PrintOptions options;
    options.pageMap = vwIsFieldChecked(view, PageMapBox);
    options.skipBlank = vwIsFieldChecked(view, SkipBlankBox);
    return options;
}
