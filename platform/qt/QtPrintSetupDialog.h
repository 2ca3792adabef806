// The print-setup dialog: which printer (every printer of the system, or a
// PDF file), the paper, the orientation, the margins of PDF pages, and the
// calibration of the printer shown (when the program has a calibration
// window, Printing.CalibrationWindow).
#pragma once

#include "platform/Printer.h"

#include <QDialog>

class QComboBox;
class QDoubleSpinBox;
class QPushButton;
class QRadioButton;

class PrintSetupDialog : public QDialog {
public:
    // Starts from `setup`; a printer that is gone falls back to the PDF file.
    PrintSetupDialog(const PrinterSetup& setup, QWidget* parent = nullptr);
    // The choice shown in the dialog.
    PrinterSetup Result() const;

    QComboBox* PrinterBox() const { return printer_; }
    QComboBox* PaperBox() const { return paper_; }
    QRadioButton* LandscapeButton() const { return landscape_; }
    QDoubleSpinBox* MarginBox() const { return margin_; }
    QPushButton* CalibrateButton() const { return calibrate_; }

private:
    void FillPapers(const std::string& wanted);
    bool PdfChosen() const;

    QComboBox* printer_;
    QComboBox* paper_;
    QRadioButton* portrait_;
    QRadioButton* landscape_;
    QDoubleSpinBox* margin_;
    QPushButton* calibrate_;
    std::string outputFile_;
};
