// Printing on Qt's print support: system printers and PDF files. A PDF is
// written to a temporary file beside its target that replaces the target
// only when the whole document is done, so a cancelled or failed job leaves
// no partial PDF behind (and an older file of that name as it was).
#pragma once

#include "platform/Printer.h"

#include <string>
#include <vector>

class QtPrinterBackend : public PrinterBackend {
public:
    PrinterSetup DefaultSetup() override;
    bool ChooseSetup(WindowHandle owner, PrinterSetup& setup) override;
    std::unique_ptr<PrinterDevice> Open(const PrinterSetup& setup) override;
    void ProcessPendingMessages() override;
};

// The paper of the user's locale: "Letter" or "A4".
std::string LocaleDefaultPaper();
// Canonical paper name for `name` in any letter case ("a4" -> "A4"); empty
// when Qt knows no such paper.
std::string PaperName(const std::string& name);
// The papers offered for PDF files.
std::vector<std::string> PdfPapers();
// A PDF printer choice: `paper` (empty: the locale's), the default margins,
// writing `file` (empty: ask at each job).
PrinterSetup PdfSetup(const std::string& paper, const std::string& file);
