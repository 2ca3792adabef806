// The progress dialog of print jobs (template 1917): which page is being
// printed, the piece's title, and Cancel.
#pragma once

#include "platform/Printer.h"
#include "platform/qt/Views.h"

// The dialog shown modeless over `owner`, which stays disabled until the
// dialog is destroyed; null when the dialog cannot be made.
std::unique_ptr<PrintProgress> CreatePrintProgressDialog(WindowHandle owner);
// Makes every print job show the dialog (program start).
void InstallPrintProgressDialog();

// The dialog's procedure: Cancel, Escape and the close box set UserAbort.
int AbortPrintDialog(View view, const ViewMessage& message);
