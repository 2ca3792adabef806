// One adapter per kind of control: how it is recognised in a layout, what it
// reports, which text it shows and which variables it binds.
#include "platform/qt/FieldText.h"
#include "platform/qt/ViewControls.h"
#include "platform/qt/ViewInternals.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>

namespace {

// The copy through memcpy puts no demand on the address's alignment or declared type; it only has
// to hold sizeof(float) bytes. The type is not checked here, so callers test var.type for Float
// first.
float LoadFloat(const FieldVar& var)
{
    float value = 0;
    std::memcpy(&value, var.address, sizeof value);
    return value;
}

// Same copy for int. Number fields come here after ruling out Float, and checkable buttons rely on
// their Binds, which admits Int alone.
int LoadInt(const FieldVar& var)
{
    int value = 0;
    std::memcpy(&value, var.address, sizeof value);
    return value;
}

// Writes raw bytes without any range check, so the conversion to the variable's type must be
// finished before the call.
void StoreFloat(const FieldVar& var, float value) { std::memcpy(var.address, &value, sizeof value); }
void StoreInt(const FieldVar& var, int value) { std::memcpy(var.address, &value, sizeof value); }

// Values the variable cannot hold become 0, like text that is no number.
void StoreReal(const FieldVar& var, double value)
{
    // NaN fails the comparison and so becomes 0 as well; 1e39, which is above FLT_MAX, does the
    // same. The real and integer adapters refuse Text in Binds, which leaves Int for the other
    // branch.
    if (var.type == FieldVar::Type::Float) {
        StoreFloat(var, std::fabs(value) <= FLT_MAX ? static_cast<float>(value) : 0.0f);
    } else {
        // The fraction goes toward zero before the range test: 2.9 gives 2, -2.9 gives -2, and 3e9
        // gives 0. The test is made on the double because casting an out-of-range double to int is
        // undefined.
        const double whole = std::trunc(value);
        StoreInt(var, whole >= INT_MIN && whole <= INT_MAX ? static_cast<int>(whole) : 0);
    }
}

// A Float variable accepts the whole range of long long but rounds to the nearest float, so
// 16777217 is stored as 16777216. An Int variable takes only what fits: 5000000000 is stored as 0.
void StoreInteger(const FieldVar& var, long long value)
{
    if (var.type == FieldVar::Type::Float)
        StoreFloat(var, static_cast<float>(value));
    else
        StoreInt(var, value >= INT_MIN && value <= INT_MAX ? static_cast<int>(value) : 0);
}

// Lets an integer field show a Float variable: -7.9 becomes -7, while NaN and infinities become 0.
long long WholePart(float value)
{
    if (!std::isfinite(value))
        return 0;
    const double whole = std::trunc(static_cast<double>(value));
    // The limit of 9.0e18 lies a little below the largest long long, about 9.22e18, which keeps
    // the cast defined. A variable holding 1e19 shows as 0.
    return whole >= -9.0e18 && whole <= 9.0e18 ? static_cast<long long>(whole) : 0;
}

// An unchecked cast: W must be the class, or a base of the class, that the adapter's Serves has
// recognised for this widget. AdapterFor makes that test before it hands an adapter out.
template <typename W>
W* As(const Control& control)
{
    return static_cast<W*>(control.widget);
}

// Real, integer and edit fields: a line edit.
class LineAdapter : public ControlAdapter {
public:
    bool Serves(const QWidget* widget) const override { return qobject_cast<const QLineEdit*>(widget); }
    void Connect(Control& control, std::function<void(Notify)> command) const override
    {
        // textEdited fires for the user's typing but not for setText, so text written by SetText
        // or VarToScreen does not come back as Changed. The widget is also the context object,
        // which ends the connection when it is destroyed.
        QObject::connect(As<QLineEdit>(control), &QLineEdit::textEdited, control.widget,
                         [command] { command(Notify::Changed); });
    }
    bool SetText(Control& control, const std::string& text) const override
    {
        As<QLineEdit>(control)->setText(QString::fromStdString(text));
        return true;
    }
    std::string GetText(const Control& control) const override
    {
        return As<QLineEdit>(control)->text().toStdString();
    }
    bool ReportsFocus() const override { return true; }
};

// Converts between the field's text and a double, whatever number type the variable has. Both
// directions use the line edit through the inherited GetText and SetText.
class RealAdapter : public LineAdapter {
public:
    const char* KindName() const override { return "real"; }
    bool Binds(FieldVar::Type type) const override { return type != FieldVar::Type::Text; }
    void ScreenToVar(const Control& control) const override
    {
        // ParseReal turns unusable text into 0 and StoreReal then fits the number to the variable:
        // "12.75" is stored as 12 in an Int, and "abc" as 0.
        StoreReal(*control.var, ParseReal(GetText(control)));
    }
    void VarToScreen(Control& control) const override
    {
        const FieldVar& var = *control.var;
        const double value = var.type == FieldVar::Type::Float ? static_cast<double>(LoadFloat(var))
                                                               : static_cast<double>(LoadInt(var));
        // The text carries only control.decimals digits, so a later ScreenToVar stores the rounded
        // number: with 3 decimals, 0.12345 shows as "0.123" and reads back as 0.123.
        SetText(control, FormatReal(value, control.decimals));
    }
};

// Shares the line edit with RealAdapter but works in long long, so whole numbers are not rounded
// through a double on their way to an Int variable.
class IntegerAdapter : public LineAdapter {
public:
    const char* KindName() const override { return "integer"; }
    bool Binds(FieldVar::Type type) const override { return type != FieldVar::Type::Text; }
    void ScreenToVar(const Control& control) const override
    {
        // Parsing stops at the decimal point, so "3.7" stores 3.
        StoreInteger(*control.var, ParseInteger(GetText(control)));
    }
    void VarToScreen(Control& control) const override
    {
        // A Float variable loses its fraction on screen: 4.8 shows as "4", and reading the field
        // back stores 4.
        const FieldVar& var = *control.var;
        SetText(control, FormatInteger(var.type == FieldVar::Type::Float ? WholePart(LoadFloat(var))
                                                                         : LoadInt(var)));
    }
};

// Binds a char buffer holding NUL-terminated UTF-8. Its capacity counts bytes including the
// terminator and must be at least 1.
class EditAdapter : public LineAdapter {
public:
    bool Binds(FieldVar::Type type) const override { return type == FieldVar::Type::Text; }
    void ScreenToVar(const Control& control) const override
    {
        const FieldVar& var = *control.var;
        const QByteArray text = As<QLineEdit>(control)->text().toUtf8();
        // One byte stays free for the terminator written below; longer text is cut rather than
        // refused.
        std::size_t length = std::min(static_cast<std::size_t>(text.size()), var.capacity - 1);
        // A byte of the form 10xxxxxx continues a character, so the cut moves back until the first
        // byte left out starts one. With capacity 3, "aé" is 61 C3 A9: length starts at 2, byte 2
        // is A9, so it drops to 1, where C3 ends the loop, and "a" is stored.
        while (length > 0 && length < static_cast<std::size_t>(text.size()) &&
               (static_cast<unsigned char>(text[static_cast<qsizetype>(length)]) & 0xC0) == 0x80)
            --length;  // never cut a character in two
        std::memcpy(var.address, text.constData(), length);
        static_cast<char*>(var.address)[length] = '\0';
    }
    void VarToScreen(Control& control) const override
    {
        const FieldVar& var = *control.var;
        // The line edit counts UTF-16 units, not bytes, so this limit only stops plainly excessive
        // typing; accented text can still exceed the buffer, and ScreenToVar makes the exact cut.
        // It comes before SetText so that it also applies to the text being shown.
        As<QLineEdit>(control)->setMaxLength(
            static_cast<int>(std::min<std::size_t>(var.capacity - 1, 32767)));
        const char* text = static_cast<const char*>(var.address);
        // The bounded length keeps a buffer that has no terminator from being read past its end.
        SetText(control, std::string(text, strnlen(text, var.capacity)));
    }
};

class StaticAdapter : public ControlAdapter {
public:
    bool Serves(const QWidget* widget) const override { return qobject_cast<const QLabel*>(widget); }
    bool SetText(Control& control, const std::string& text) const override
    {
        As<QLabel>(control)->setText(QString::fromStdString(text));
        return true;
    }
    std::string GetText(const Control& control) const override
    {
        return As<QLabel>(control)->text().toStdString();
    }
};

class TickerAdapter : public ControlAdapter {
public:
    bool Serves(const QWidget* widget) const override { return dynamic_cast<const TickerControl*>(widget); }
    bool SetText(Control& control, const std::string& text) const override
    {
        As<TickerControl>(control)->SetText(QString::fromStdString(text));
        return true;
    }
    std::string GetText(const Control& control) const override
    {
        return As<TickerControl>(control)->Text().toStdString();
    }
};

class PictureAdapter : public ControlAdapter {
public:
    bool Serves(const QWidget* widget) const override { return dynamic_cast<const PictureControl*>(widget); }
    bool SetText(Control& control, const std::string& text) const override
    {
        // Text that is not of the "@BITMAP(file)" form leads to an empty picture, as does a file
        // that cannot be loaded. The full text is handed over in either case.
        const std::optional<std::string> file = BitmapFile(text);
        As<PictureControl>(control)->SetPicture(file ? Picture::Load(*file) : Picture(),
                                                QString::fromStdString(text));
        return true;
    }
    std::string GetText(const Control& control) const override
    {
        return As<PictureControl>(control)->Source().toStdString();
    }
};

// What every kind of button shares: Clicked, a text or a picture.
class ButtonAdapter : public ControlAdapter {
public:
    // clicked follows a user's press but not setChecked, so states set through SetChecked or
    // VarToScreen are not reported as commands.
    void Connect(Control& control, std::function<void(Notify)> command) const override
    {
        QObject::connect(As<QAbstractButton>(control), &QAbstractButton::clicked, control.widget,
                         [command] { command(Notify::Clicked); });
    }
    bool SetText(Control& control, const std::string& text) const override
    {
        auto* button = As<QAbstractButton>(control);
        // Each branch clears what the other one sets, so a button changed from picture to text, or
        // back, never shows both. The icon is rendered for the button's current iconSize, which
        // therefore has to be set beforehand.
        if (const std::optional<std::string> file = BitmapFile(text)) {
            button->setText(QString());
            button->setIcon(Picture::Load(*file).Icon(button->iconSize()));
        } else {
            button->setIcon(QIcon());
            button->setText(QString::fromStdString(text));
        }
        return true;
    }
    std::string GetText(const Control& control) const override
    {
        return As<QAbstractButton>(control)->text().toStdString();
    }
};

// Push buttons and toggles are both QPushButton; isCheckable tells them apart, so this class and
// ToggleAdapter never serve the same widget.
class PushAdapter : public ButtonAdapter {
public:
    bool Serves(const QWidget* widget) const override
    {
        const auto* button = qobject_cast<const QPushButton*>(widget);
        return button && !button->isCheckable();
    }
};

// Check boxes and toggles hold 0 or 1.
class CheckableAdapter : public ButtonAdapter {
public:
    bool Binds(FieldVar::Type type) const override { return type == FieldVar::Type::Int; }
    void ScreenToVar(const Control& control) const override
    {
        StoreInt(*control.var, IsChecked(control) ? 1 : 0);
    }
    // Any non-zero value shows as checked, but ScreenToVar writes exactly 1: a variable holding 5
    // becomes 1 after a round trip.
    void VarToScreen(Control& control) const override { SetChecked(control, LoadInt(*control.var) != 0); }
    bool SetChecked(Control& control, bool checked) const override
    {
        As<QAbstractButton>(control)->setChecked(checked);
        return true;
    }
    bool IsChecked(const Control& control) const override
    {
        return As<QAbstractButton>(control)->isChecked();
    }
};

class ToggleAdapter : public CheckableAdapter {
public:
    bool Serves(const QWidget* widget) const override
    {
        const auto* button = qobject_cast<const QPushButton*>(widget);
        return button && button->isCheckable();
    }
};

class CheckAdapter : public CheckableAdapter {
public:
    bool Serves(const QWidget* widget) const override { return qobject_cast<const QCheckBox*>(widget); }
};

// A radio button binds the variable of its whole button group.
class RadioAdapter : public CheckableAdapter {
public:
    bool Serves(const QWidget* widget) const override { return qobject_cast<const QRadioButton*>(widget); }
    // Asks the group rather than this button, so each control of the group stores the same result:
    // the "value" property of the checked button, not 0 or 1.
    void ScreenToVar(const Control& control) const override
    {
        // Nothing checked leaves the variable as it was.
        if (QAbstractButton* checked = As<QAbstractButton>(control)->group()->checkedButton())
            StoreInt(*control.var, checked->property("value").toInt());
    }
    // Sets the whole group from one control. With button values 1, 2 and 3, a variable of 2 checks
    // the second button and unchecks the others; a variable of 9 leaves none checked.
    void VarToScreen(Control& control) const override
    {
        const int value = LoadInt(*control.var);
        for (QAbstractButton* button : As<QAbstractButton>(control)->group()->buttons())
            Check(button, button->property("value").toInt() == value);
    }
    // Replaces the inherited version because a plain setChecked(false) has no effect on the
    // checked button of an exclusive group.
    bool SetChecked(Control& control, bool checked) const override
    {
        Check(As<QAbstractButton>(control), checked);
        return true;
    }

private:
    // The button must belong to a group, since the pointer is used untested. When checking, the
    // group stays exclusive and Qt unchecks the previous button. When unchecking, exclusivity is
    // lifted for that one call and then restored, so that later clicks exclude each other again.
    static void Check(QAbstractButton* button, bool checked)
    {
        QButtonGroup* group = button->group();
        // An exclusive group would refuse to uncheck its checked button.
        group->setExclusive(checked);
        button->setChecked(checked);
        group->setExclusive(true);
    }
};

class FrameAdapter : public ControlAdapter {
public:
    bool Serves(const QWidget* widget) const override { return qobject_cast<const QGroupBox*>(widget); }
    bool SetText(Control& control, const std::string& text) const override
    {
        As<QGroupBox>(control)->setTitle(QString::fromStdString(text));
        return true;
    }
    std::string GetText(const Control& control) const override
    {
        return As<QGroupBox>(control)->title().toStdString();
    }
};

// Filling and choosing by the program is not reported back to it.
class DropdownAdapter : public ControlAdapter {
public:
    bool Serves(const QWidget* widget) const override { return qobject_cast<const QComboBox*>(widget); }
    void Connect(Control& control, std::function<void(Notify)> command) const override
    {
        // activated reports a choice made by the user, even of the entry already shown;
        // setCurrentIndex does not emit it.
        QObject::connect(As<QComboBox>(control), &QComboBox::activated, control.widget,
                         [command] { command(Notify::SelectionChanged); });
    }
    std::string GetText(const Control& control) const override
    {
        return As<QComboBox>(control)->currentText().toStdString();
    }
    bool ClearList(Control& control) const override
    {
        QSignalBlocker quiet(control.widget);
        As<QComboBox>(control)->clear();
        return true;
    }
    // Qt selects the first item added to an empty box, hence the reset to -1. The reset also drops
    // an earlier selection, so choose an entry only after the last item has been added.
    bool AddListItem(Control& control, const QString& text) const override
    {
        QSignalBlocker quiet(control.widget);
        As<QComboBox>(control)->addItem(text);
        As<QComboBox>(control)->setCurrentIndex(-1);  // adding chooses nothing
        return true;
    }
    bool SetListSelection(Control& control, int index) const override
    {
        auto* box = As<QComboBox>(control);
        // -1 is valid and means no selection; with three items, -1 to 2 are accepted. Any other
        // index returns false and leaves the box as it was.
        if (index < -1 || index >= box->count())
            return false;
        QSignalBlocker quiet(box);
        box->setCurrentIndex(index);
        return true;
    }
    int ListSelection(const Control& control) const override { return As<QComboBox>(control)->currentIndex(); }
};

class ListAdapter : public ControlAdapter {
public:
    bool Serves(const QWidget* widget) const override { return qobject_cast<const QListWidget*>(widget); }
    void Connect(Control& control, std::function<void(Notify)> command) const override
    {
        auto* list = As<QListWidget>(control);
        // Unlike a combo box's activated, currentRowChanged also fires when the program changes
        // the row, which is why the methods below block signals while they work.
        QObject::connect(list, &QListWidget::currentRowChanged, list,
                         [command] { command(Notify::SelectionChanged); });
        QObject::connect(list, &QListWidget::itemDoubleClicked, list,
                         [list, command](QListWidgetItem* item) {
                             // Makes the clicked item current before the command runs, so that a
                             // handler asking for ListSelection or GetText gets that item. If the
                             // row changes here, SelectionChanged is sent ahead of DoubleClicked.
                             list->setCurrentItem(item);
                             command(Notify::DoubleClicked);
                         });
    }
    std::string GetText(const Control& control) const override
    {
        // There may be no current item, for example after ClearList; the result is then an empty
        // string.
        const QListWidgetItem* item = As<QListWidget>(control)->currentItem();
        return item ? item->text().toStdString() : std::string();
    }
    bool ClearList(Control& control) const override
    {
        QSignalBlocker quiet(control.widget);
        As<QListWidget>(control)->clear();
        return true;
    }
    bool AddListItem(Control& control, const QString& text) const override
    {
        QSignalBlocker quiet(control.widget);
        As<QListWidget>(control)->addItem(text);
        return true;
    }
    // Takes the same range as the drop-down list: -1 for none, up to count - 1, otherwise false
    // with nothing changed. The change is not reported as SelectionChanged.
    bool SetListSelection(Control& control, int index) const override
    {
        auto* list = As<QListWidget>(control);
        if (index < -1 || index >= list->count())
            return false;
        QSignalBlocker quiet(list);
        list->setCurrentRow(index);
        // The current row and the highlighted items are separate states in Qt, so choosing nothing
        // has to reset both.
        if (index == -1)
            list->clearSelection();
        return true;
    }
    int ListSelection(const Control& control) const override { return As<QListWidget>(control)->currentRow(); }
};

// Only recognises its widget; text, lists and variables stay with the behaviour inherited from
// ControlAdapter.
class CanvasAdapter : public ControlAdapter {
public:
    bool Serves(const QWidget* widget) const override { return dynamic_cast<const CanvasControl*>(widget); }
};

}  // namespace

// Returns the first adapter whose kind name equals `kind` and whose Serves accepts the widget.
// Both tests are needed: real, integer and edit fields are all QLineEdit and differ only by name,
// while Serves guarantees the class that As casts to.
const ControlAdapter* AdapterFor(const QWidget* widget, const QString& kind)
{
    // One shared instance of each adapter serves all controls. The adapters have no fields, since
    // everything that varies is kept in the Control passed in, and the returned pointers stay
    // valid until the program exits.
    static const RealAdapter real;
    static const IntegerAdapter integer;
    static const EditAdapter edit;
    static const StaticAdapter label;
    static const TickerAdapter ticker;
    static const PictureAdapter picture;
    static const PushAdapter push;
    static const ToggleAdapter toggle;
    static const CheckAdapter check;
    static const RadioAdapter radio;
    static const FrameAdapter frame;
    static const DropdownAdapter dropdown;
    static const ListAdapter list;
    static const CanvasAdapter canvas;
    // Kinds named in the layout come before those the class alone selects.
    static const ControlAdapter* const adapters[] = {&real,  &integer, &edit,  &label, &ticker,
                                                     &picture, &push,  &toggle, &check, &radio,
                                                     &frame, &dropdown, &list, &canvas};
    for (const ControlAdapter* adapter : adapters) {
        if (kind == QLatin1String(adapter->KindName()) && adapter->Serves(widget))
            return adapter;
    }
    // No adapter fits the widget and kind; the caller has to handle null.
    return nullptr;
}
