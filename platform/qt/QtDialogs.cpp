/*
 * Turns the program's message-box and file-dialog requests into modal Qt dialogs and their outcome
 * back into the program's own result types. For a message box, the icon and buttons are mapped on
 * the way in and the clicked button on the way out. For a file dialog, the request sets the mode,
 * name filter and starting place, and an accepted choice comes back as an absolute path. Nothing
 * is kept between calls: a dialog lives on the stack of the call that shows it.
 */
#include "platform/qt/QtDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace {

QMessageBox::Icon IconFor(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::None: return QMessageBox::NoIcon;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Stop: return QMessageBox::Critical;
    }
    // An enum can hold a value outside the cases above; that one gets a box without an icon.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ButtonsFor(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok: return QMessageBox::Ok;
    case MsgButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// A box closed without a button (window closed, Escape) gives the answer
// that changes nothing.
MsgAnswer AnswerFor(QMessageBox::StandardButton button, MsgButtons buttons)
{
    switch (button) {
    case QMessageBox::Ok: return MsgAnswer::Ok;
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    default: break;
    }
    // Reached when the box reports no standard button, so the set of buttons shown decides: YesNo
    // gives No, YesNoCancel gives Cancel.
    switch (buttons) {
    case MsgButtons::Ok: return MsgAnswer::Ok;
    case MsgButtons::YesNo: return MsgAnswer::No;
    case MsgButtons::YesNoCancel: return MsgAnswer::Cancel;
    }
    return MsgAnswer::Cancel;
}

}  // namespace

MsgAnswer QtDialogs::ShowMessageBox(const MessageRequest& request)
{
    QMessageBox box(IconFor(request.icon), QString::fromStdString(request.title),
                    QString::fromStdString(request.text), ButtonsFor(request.buttons),
                    WidgetOf(request.owner));
    // Qt's default guesses the format, and a text that looks like HTML would be shown as markup.
    box.setTextFormat(Qt::PlainText);
    if (request.systemModal)
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
    return AnswerFor(box.standardButton(box.clickedButton()), request.buttons);
}

void QtDialogs::Beep() { QApplication::beep(); }

FileDialogResult QtDialogs::ShowFileDialog(const FileDialogRequest& request)
{
    QFileDialog dialog(WidgetOf(request.owner), QString::fromStdString(request.title));
    const std::string filter = FileDialogFilter(request.filterDescription, request.filterPattern);
    if (!filter.empty())
        dialog.setNameFilter(QString::fromStdString(filter));
    if (request.save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(request.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    }
    // "/tmp/a.txt" opens /tmp with a.txt filled in, while an existing directory is opened itself.
    const QFileInfo initial(QString::fromStdString(request.initialPath));
    if (request.initialPath.empty()) {
        dialog.setDirectory(QDir::currentPath());
    } else if (initial.isDir()) {
        dialog.setDirectory(initial.absoluteFilePath());
    } else {
        dialog.setDirectory(initial.absolutePath());
        dialog.selectFile(initial.fileName());
    }
    FileDialogResult result;
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        result.chosen = true;
        result.path = QFileInfo(dialog.selectedFiles().first()).absoluteFilePath().toStdString();
    }
    return result;
}

// Cuts the description at its first "(" and appends the trimmed, non-blank patterns: "Text files
// (*.txt" with "*.txt; *.md;" gives "Text files (*.txt *.md)". Without patterns the result is
// empty, and ShowFileDialog then sets no filter.
std::string FileDialogFilter(const std::string& description, const std::string& patterns)
{
    QStringList list;
    for (const QString& pattern : QString::fromStdString(patterns).split(';')) {
        if (!pattern.trimmed().isEmpty())
            list << pattern.trimmed();
    }
    if (list.isEmpty())
        return {};
    QString label = QString::fromStdString(description);
    label = label.left(label.indexOf('(')).trimmed();  // indexOf -1: the whole text
    const QString joined = "(" + list.join(' ') + ")";
    return (label.isEmpty() ? joined : label + " " + joined).toStdString();
}
