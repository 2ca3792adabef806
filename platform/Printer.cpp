/*
 * Carries a print job from the chosen printer to a started document, with all shared state in
 * Printing. OpenPrinterDC makes the device from the current setup, StartDocument settles the
 * output file before starting it, and AbortProc lets the user interface run while pages are made.
 * Without a backend there is no device, and the setup functions do nothing.
 */
#include "platform/Printer.h"

#include "platform/Files.h"

#include <unistd.h>

#include <cctype>
#include <climits>
#include <string>

PrinterState Printing;

void UseDefaultPrinter()
{
    if (Printing.Backend)
        Printing.Setup = Printing.Backend->DefaultSetup();
}

void PrinterSetupDialog(WindowHandle owner)
{
    if (!Printing.Backend)
        return;
    // The dialog works on a copy, so backing out leaves the chosen printer as it was.
    PrinterSetup setup = Printing.Setup;
    if (Printing.Backend->ChooseSetup(owner, setup))
        Printing.Setup = setup;
}

std::unique_ptr<PrinterDevice> OpenPrinterDC()
{
    if (!Printing.Backend || !Printing.Setup.chosen)
        return nullptr;
    return Printing.Backend->Open(Printing.Setup);
}

int AbortProc()
{
    // Handling messages may itself set UserAbort, which is why it is read again for the result.
    // Once it is set, no more messages are handled here.
    if (!Printing.UserAbort && Printing.Backend)
        Printing.Backend->ProcessPendingMessages();
    return Printing.UserAbort ? 0 : 1;
}

namespace {

class NoProgress : public PrintProgress {
public:
    void SetText(int, std::string_view) override {}
};

std::string WorkingDirectory()
{
    char buffer[PATH_MAX];
    return ::getcwd(buffer, sizeof buffer) ? buffer : ".";
}

// A file name made of the title: path separators and control characters
// become blanks, and an empty title gives "Quillmark".
std::string FileNameOf(const std::string& title)
{
    std::string name;
    for (char c : title)
        name += (c == '/' || std::iscntrl(static_cast<unsigned char>(c))) ? ' ' : c;
    const auto first = name.find_first_not_of(" .");
    if (first == std::string::npos)
        return "Quillmark";
    // Leading dots go as well as blanks, so the name is not a hidden file: " ..Coat/front "
    // becomes "Coat front".
    name.erase(0, first);
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

bool EndsWithPdf(const std::string& path)
{
    if (path.size() < 4)
        return false;
    std::string end = path.substr(path.size() - 4);
    // Compares in lower case, so a name ending in .PDF gets no second ending.
    for (char& c : end)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return end == ".pdf";
}

// The PDF file the user chooses; false when they back out.
bool AskPdfFile(const std::string& fileTitle, std::string& path)
{
    FileDialogRequest request;
    request.owner = Platform.MainWindow;
    request.save = true;
    request.filterDescription = "PDF files (*.pdf)";
    request.filterPattern = "*.pdf";
    request.title = "Print to PDF file";
    request.helpButton = false;
    request.initialPath = WorkingDirectory() + "/" + FileNameOf(fileTitle) + ".pdf";
    const FileDialogResult result = ShowFileDialog(request);
    if (!result.chosen || result.path.empty())
        return false;
    // The ending is added before the existence check, so the question concerns the file really
    // written: for "coat" that is "coat.pdf".
    path = EndsWithPdf(result.path) ? result.path : result.path + ".pdf";
    if (FileExists(path) &&
        MessageBox(Platform.MainWindow,
                   "A file with this name already exists.  Do you want to overwrite it?",
                   "Quillmark", MsgButtons::YesNo, MsgIcon::Question) != MsgAnswer::Yes)
        return false;
    return true;
}

}  // namespace

std::unique_ptr<PrintProgress> ShowPrintProgress(WindowHandle owner)
{
    // A factory may also return null; the silent dialog then stands in, so callers always get an
    // object.
    if (Printing.ProgressDialog)
        if (std::unique_ptr<PrintProgress> dialog = Printing.ProgressDialog(owner))
            return dialog;
    return std::make_unique<NoProgress>();
}

StartResult StartDocument(PrinterDevice& device, const std::string& docName,
                          const std::string& fileTitle)
{
    DocInfo info{docName, {}};
    if (device.WritesFile()) {
        info.outputFile = Printing.Setup.outputFile;
        // The chosen name goes only into this job's info, not back into the setup, so the next job
        // asks again.
        if (info.outputFile.empty() && !AskPdfFile(fileTitle, info.outputFile))
            return StartResult::Cancelled;
    }
    return device.StartDoc(info) ? StartResult::Started : StartResult::Failed;
}

void ReportPrintFailure(const PrinterDevice& device, const std::string& fallback)
{
    const std::string reason = device.ErrorText();
    if (reason.empty())
        MessageBox(Platform.MainWindow, fallback, "");
    else
        MessageBox(Platform.MainWindow, reason, "File Error", MsgButtons::Ok, MsgIcon::Stop);
}
