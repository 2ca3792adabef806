/*
 * Shows a PrinterSetup as a form and reads the user's choice back from the widgets. The data
 * behind the current printer entry steers the rest: a name means a system printer, an invalid
 * QVariant means the PDF file. PdfChosen tests this, and FillPapers and Result depend on it.
 * Changing the printer refills the paper box, keeping the paper if the new list has it. The output
 * file has no widget and passes through unchanged.
 */
#include "platform/qt/QtPrintSetupDialog.h"

#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtPrinter.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QIcon>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPageSize>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char* const PdfFileText = "PDF file";

}  // namespace

// The calibrate button gets the dialog as parent at once, because it may stay out of the form; the
// other widgets get theirs from the layout.
PrintSetupDialog::PrintSetupDialog(const PrinterSetup& setup, QWidget* parent)
    : QDialog(parent), printer_(new QComboBox), paper_(new QComboBox),
      portrait_(new QRadioButton("&Portrait")), landscape_(new QRadioButton("&Landscape")),
      margin_(new QDoubleSpinBox), calibrate_(new QPushButton("&Calibrate...", this)),
      outputFile_(setup.outputFile)
{
    setWindowTitle("Print Setup");
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        printer_->addItem(name, name);
    printer_->addItem(PdfFileText, QVariant());
    // A PDF setup and a printer that is not found both give -1, which selects the last entry, the
    // PDF one. With two printers that is index 2.
    const int current = setup.pdf ? -1 : printer_->findData(QString::fromStdString(setup.printerName));
    printer_->setCurrentIndex(current >= 0 ? current : printer_->count() - 1);

    (setup.landscape ? landscape_ : portrait_)->setChecked(true);
    margin_->setRange(0.0, 2.0);
    margin_->setDecimals(2);
    margin_->setSingleStep(0.05);
    margin_->setSuffix(" in");
    // The spin box clamps and rounds what it is given: 3 becomes 2.00 and 0.333 becomes 0.33.
    margin_->setValue(setup.pdf ? setup.marginInches : PrinterSetup{}.marginInches);
    FillPapers(setup.paper);

    // Connected after the first fill, so filling the printer box above sets off no refills. The
    // current key is copied to a string first, since FillPapers begins by clearing the box.
    connect(printer_, &QComboBox::currentIndexChanged, this, [this] {
        FillPapers(paper_->currentData().toString().toStdString());
    });

    // The calibration is of the printer and paper shown here, chosen or not.
    calibrate_->setToolTip("Print a page of rulers on this printer, measure them, and make every "
                           "later print on it come out true to size");
    // Push buttons in a dialog are auto-default, so Enter could otherwise press this one instead
    // of OK.
    calibrate_->setAutoDefault(false);
    connect(calibrate_, &QPushButton::clicked, this, [this] {
        if (Printing.CalibrationWindow)
            Printing.CalibrationWindow(HandleOf(this), Result());
    });

    auto* orientation = new QHBoxLayout;
    orientation->addWidget(portrait_);
    orientation->addWidget(landscape_);
    auto* form = new QFormLayout;
    form->addRow("P&rinter:", printer_);
    form->addRow("Pap&er:", paper_);
    form->addRow("Orientation:", orientation);
    form->addRow("&Margins of PDF pages:", margin_);
    if (Printing.CalibrationWindow)
        form->addRow("Calibration:", calibrate_);
    else
        calibrate_->hide();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    for (QAbstractButton* button : buttons->buttons())
        button->setIcon(QIcon());  // plain, as the program's other buttons
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

bool PrintSetupDialog::PdfChosen() const { return !printer_->currentData().isValid(); }

// The papers of the chosen printer (or those offered for PDF), keeping
// `wanted` when it is among them.
void PrintSetupDialog::FillPapers(const std::string& wanted)
{
    paper_->clear();
    if (PdfChosen()) {
        for (const std::string& name : PdfPapers())
            paper_->addItem(QString::fromStdString(name), QString::fromStdString(name));
    } else {
        // The empty key reaches Open as an empty paper name, which leaves the printer's page size
        // alone.
        paper_->addItem("The printer's own", QString());
        const QPrinterInfo info = QPrinterInfo::printerInfo(printer_->currentData().toString());
        for (const QPageSize& size : info.supportedPageSizes())
            paper_->addItem(size.name(), size.key());
    }
    // Keys must match exactly, including case. Without a match, PDF takes the locale's paper and a
    // printer takes entry 0, its own.
    int index = paper_->findData(QString::fromStdString(wanted));
    if (index < 0 && PdfChosen())
        index = paper_->findData(QString::fromStdString(LocaleDefaultPaper()));
    paper_->setCurrentIndex(std::max(index, 0));
    margin_->setEnabled(PdfChosen());
}

// Builds a fresh setup, so fields that are not set here have their defaults, not the values the
// dialog was opened with.
PrinterSetup PrintSetupDialog::Result() const
{
    PrinterSetup setup;
    setup.chosen = true;
    setup.pdf = PdfChosen();
    if (!setup.pdf)
        setup.printerName = printer_->currentData().toString().toStdString();
    setup.paper = paper_->currentData().toString().toStdString();
    setup.landscape = landscape_->isChecked();
    setup.marginInches = margin_->value();
    setup.outputFile = outputFile_;
    return setup;
}
