// Views built from layouts: their controls, field binding and pictures.
#include "platform/qt/ViewControls.h"
#include "platform/qt/Views.h"

#include "ViewTestSupport.h"
#include "measure/MeasurementRecord.h"
#include "platform/ScriptedDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace {

constexpr int EveryControl = 9901;  // resources/layouts/9901.xml

// A dialog layout around `body` (widgets of a QVBoxLayout's items).
QByteArray DialogLayout(const std::string& body, const std::string& top = "QDialog")
{
    // The raw strings end right where an attribute's quote opens or closes, so `top` lands inside
    // class="...". The top widget is a parameter because one of the tests needs a layout whose top
    // is no dialog.
    return QByteArray::fromStdString(R"(<ui version="4.0"><widget class=")" + top + R"(" name="top">
        <layout class="QVBoxLayout" name="rows">)" + body + "</layout></widget></ui>");
}

// The id goes in twice: as the object name and as the numeric property, so id "4" gives a widget
// named w4 whose id property is 4. `more` is spliced in after that property and can carry further
// properties of the same widget.
std::string Item(const std::string& cls, const std::string& id, const std::string& more = "")
{
    // In Qt's layout format stdset="0" marks a dynamic property, one without a setter in the
    // widget class. QLabel and the others have no `id` of their own, so the attribute is needed.
    return R"(<item><widget class=")" + cls + R"(" name="w)" + id + R"("><property name="id" stdset="0"><number>)" +
           id + "</number></property>" + more + "</widget></item>";
}

// A layout that cannot be used must give a null view, with no half-built window and no exception.
// Showing such a null view must then tell the user instead of crashing.
TEST(ViewFields, UnknownOrMalformedLayoutsFailCleanly)
{
    EXPECT_EQ(vwCreateView(424242, nullptr, {}), nullptr);

    TempResources resources;
    // Each entry breaks one thing: the widget class, the file's syntax, the name of the field
    // kind, the missing button group, a negative id, a top widget that is no dialog, a child
    // outside any layout, or a real field with 12 decimals.
    const std::pair<int, QByteArray> layouts[] = {
        {500, DialogLayout(Item("QSlider", "7"))},  // no kind of control
        {501, "\x01\x02 not a layout"},
        {502, DialogLayout(Item("QLineEdit", "8", R"(<property name="kind" stdset="0"><string>wheel</string></property>)"))},
        {503, DialogLayout(Item("QRadioButton", "9"))},  // no button group
        {504, DialogLayout(Item("QLabel", "-3"))},
        {505, DialogLayout(Item("QLabel", "4"), "QWidget")},
        {508, R"(<ui version="4.0"><widget class="QDialog" name="top"><widget class="QLabel" name="loose"/></widget></ui>)"},
        {506, DialogLayout(Item("QLineEdit", "10", R"(<property name="kind" stdset="0"><string>real</string></property>
                                                    <property name="decimals" stdset="0"><number>12</number></property>)"))},
    };
    for (const auto& [id, text] : layouts) {
        // The file has to exist before the view is created, since the view is found by number: id
        // 500 is read from layouts/500.ui.
        resources.Write("layouts/" + std::to_string(id) + ".ui", text);
        EXPECT_EQ(vwCreateView(id, nullptr, {}), nullptr) << id;
    }
    // Built with the same helpers and written to the same folder as the refused layouts, so their
    // null results come from their contents and not from the path or the surrounding XML.
    resources.Write("layouts/507.ui", DialogLayout(Item("QLabel", "4")));
    OwnedView fine(vwCreateView(507, nullptr, {}));
    EXPECT_NE(fine.view, nullptr) << "the case the others spoil";

    // Declared after the failed creations, so the single recorded message belongs to the call
    // below. The result -1 stands apart from the 0 and 1 that Cancel and OK give.
    ScriptedDialogs dialogs;
    EXPECT_EQ(vwShowModalView(nullptr), -1);
    // An ASSERT, because shown[0] below would be out of range if nothing had been recorded.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    const MessageRequest& shown = dialogs.shown[0];
    EXPECT_EQ(shown.text, "Unable to display view");
    EXPECT_EQ(shown.title, "System Error");
    EXPECT_EQ(shown.icon, MsgIcon::Stop);
    EXPECT_EQ(shown.buttons, MsgButtons::Ok);
    EXPECT_TRUE(shown.systemModal);
    EXPECT_EQ(shown.owner, nullptr);
}

// Checks which widget class each id in the layout turns into, then that texts can be read and
// written through the id alone. The view has no procedure and is never shown, so none of this may
// depend on either.
TEST(ViewFields, ControlsComeFromTheLayoutAndAreFoundById)
{
    OwnedView view(vwCreateView(EveryControl, nullptr, {}));
    ASSERT_TRUE(view);
    EXPECT_EQ(vwGetCaption(view), "Every control");
    EXPECT_EQ(vwGetViewTemplate(view), EveryControl);
    auto* window = qobject_cast<QDialog*>(ViewWidget(view));
    ASSERT_TRUE(window) << "a dialog layout makes a dialog";
    EXPECT_EQ(window->size(), window->sizeHint()) << "as large as its layout asks";
    // mapTo turns the control's corner into window coordinates, because its own position is
    // relative to its parent, which may be a group box.
    const QRect field(FieldWidget(view, 360)->mapTo(window, QPoint(0, 0)), FieldWidget(view, 360)->size());
    // QRect::right() is left + width - 1, while ViewRect holds the edge just past the last pixel.
    // A field at left 10 with width 30 has right() 39 and must be reported with right edge 40.
    EXPECT_EQ(vwGetFieldRect(view, 360), (ViewRect{field.left(), field.top(), field.right() + 1, field.bottom() + 1}));
    EXPECT_TRUE(FieldWidget<QLineEdit>(view, 360));
    EXPECT_TRUE(FieldWidget<QLineEdit>(view, 108));
    EXPECT_TRUE(FieldWidget<QLineEdit>(view, 401));
    EXPECT_TRUE(FieldWidget<QRadioButton>(view, 208));
    EXPECT_TRUE(FieldWidget<QCheckBox>(view, 171));
    // An ASSERT, as the next check dereferences the button.
    ASSERT_TRUE(FieldWidget<QPushButton>(view, 102));
    EXPECT_TRUE(FieldWidget<QPushButton>(view, 102)->isCheckable()) << "a toggle stays down";
    EXPECT_FALSE(FieldWidget<QPushButton>(view, 1)->isCheckable());
    EXPECT_TRUE(FieldWidget<QComboBox>(view, 109));
    EXPECT_TRUE(FieldWidget<QListWidget>(view, 110));
    EXPECT_TRUE(FieldWidget<QGroupBox>(view, 128));
    EXPECT_TRUE(dynamic_cast<PictureControl*>(FieldWidget(view, 210)));
    EXPECT_TRUE(dynamic_cast<TickerControl*>(FieldWidget(view, 120)));

    // The ampersand that marks the mnemonic is part of the text handed back; it is not stripped.
    EXPECT_EQ(vwGetFieldString(view, 208), "Use &Inches");
    EXPECT_EQ(vwGetFieldString(view, 128), "&Unit of measure");
    EXPECT_EQ(vwGetFieldString(view, 119), "Nobody");
    EXPECT_EQ(vwGetFieldString(view, 120), "Scrolling text");
    // Labels and tickers take new text too, although a label cannot be bound to a variable.
    EXPECT_TRUE(vwSetFieldString(view, 119, "Anna"));
    EXPECT_EQ(vwGetFieldString(view, 119), "Anna");
    EXPECT_TRUE(vwSetFieldString(view, 120, "Printing page 2"));
    EXPECT_EQ(vwGetFieldString(view, 120), "Printing page 2");

    // The canvas and a button share 902: the first in the layout is found.
    EXPECT_FALSE(FieldWidget<QPushButton>(view, 902));
    // The lookup stops at the canvas and does not go on to the button with the same id, which
    // could have taken the text.
    EXPECT_FALSE(vwSetFieldString(view, 902, "canvases have no text"));

    // The label's mnemonic leads to its field.
    QLabel* label = nullptr;
    // Goes through all labels and keeps the match, so `label` stays null when no label has this
    // text.
    for (QLabel* candidate : window->findChildren<QLabel*>())
        label = candidate->text() == "Seam &allowance:" ? candidate : label;
    ASSERT_TRUE(label);
    EXPECT_EQ(label->buddy(), FieldWidget(view, 360));

    // For an id the layout lacks, each call reports failure in its own way: a null handle, false
    // or an empty string. The pointer passed to vwSetFieldVar is valid, so the refusal can only be
    // due to the id.
    EXPECT_EQ(vwGetFieldWindow(view, 5555), nullptr);
    EXPECT_FALSE(vwSetFieldString(view, 5555, "x"));
    EXPECT_EQ(vwGetFieldString(view, 5555), "");
    int unused = 0;
    EXPECT_FALSE(vwSetFieldVar(view, 5555, FieldVar::Int(&unused)));
}

// Each case goes the whole way: bind a variable, copy it to the screen, compare the text, replace
// the text, copy it back and compare the variable. The type of the variable and the kind of the
// field are varied independently.
TEST(ViewFields, NumericFieldsRoundTripBothWays)
{
    OwnedView view(vwCreateView(EveryControl, nullptr, {}));
    ASSERT_TRUE(view);
    // `start` and `read` are doubles for both types of variable and are converted according to
    // isFloat. `shown` is the text expected after the copy to the screen, `read` the value
    // expected after `typed` is copied back.
    struct Case {
        int field;
        bool isFloat;
        double start;
        const char* shown;
        const char* typed;
        double read;
    };
    // Leading blanks, a plus sign and trailing text are accepted, so " +7.5 in" reads as 7.5. A
    // float ends near 3.4e38 and an int at about 2.1e9 in size, so 1e39 and -3e10 give 0 and are
    // not clamped to the limit. In an integer field 16.75 shows as "16", cut off and not rounded
    // to 17.
    const Case cases[] = {
        {360, true, 12.5, "12.500", "13.25", 13.25},
        {360, true, -0.125, "-0.125", " +7.5 in", 7.5},
        {361, true, 25.4, "25.4", "abc", 0.0},       // no number reads as 0
        {361, true, 0.0, "0.0", "1e39", 0.0},        // beyond a float: 0
        {360, false, 7, "7.000", "8.9", 8},          // an integer in a real field truncates
        {360, false, 7, "7.000", "-3e10", 0},        // beyond an int: 0
        {108, false, 42, "42", "12.7", 12},
        {108, false, 42, "42", "", 0},
        {108, true, 16.75, "16", "-3", -3.0},       // a float in an integer field
    };
    for (const Case& c : cases) {
        float f = static_cast<float>(c.start);
        int i = static_cast<int>(c.start);
        ASSERT_TRUE(vwSetFieldVar(view, c.field, c.isFloat ? FieldVar::Float(&f) : FieldVar::Int(&i)));
        // Copies the variables to the screen; binding by itself is not relied on to show the
        // value.
        vwUpdateScreen(view);
        EXPECT_EQ(vwGetFieldString(view, c.field), c.shown) << c.shown;
        vwSetFieldString(view, c.field, c.typed);
        // Copies this one field, where vwUpdateApp does the whole view. The result is true even
        // for "abc" or an empty text: it says that the field is bound, not that a number was
        // found.
        EXPECT_TRUE(vwDoScrToApp(view, c.field));
        // The floats can be compared exactly, because 13.25, 7.5, 0 and -3 have no rounding error
        // in binary.
        if (c.isFloat)
            EXPECT_EQ(f, static_cast<float>(c.read)) << '"' << c.typed << '"';
        else
            EXPECT_EQ(i, static_cast<int>(c.read)) << '"' << c.typed << '"';
    }
    EXPECT_FALSE(vwDoScrToApp(view, 401)) << "an unbound field copies nothing";
}

// A field of the packed record may lie at an address that is no multiple of a float's alignment.
// Binding must then read and write it without assuming an aligned float.
TEST(ViewFields, BindsUnalignedFloatsOfThePackedRecord)
{
    OwnedView view(vwCreateView(EveryControl, nullptr, {}));
    ASSERT_TRUE(view);
    // The record itself starts at a multiple of 8, so a misaligned member comes from its offset
    // inside the record and not from where the stack happens to put it.
    alignas(8) MeasurementRecord record{};
    record.FrontWaist = 14.25f;
    // The neighbours get values of their own, so a write that is too wide or misplaced shows up in
    // the checks at the end.
    record.BackWaist = 1.0f;
    record.FrontBodyWidth = 2.0f;
    void* address = &record.FrontWaist;
    // Guards the test itself: if the record's layout changed and this member became aligned, the
    // rest would pass without testing anything.
    ASSERT_NE(reinterpret_cast<std::uintptr_t>(address) % alignof(float), 0u) << "the case under test";

    ASSERT_TRUE(vwSetFieldVar(view, 360, FieldVar::Float(address)));
    vwUpdateScreen(view);
    EXPECT_EQ(vwGetFieldString(view, 360), "14.250");
    vwSetFieldString(view, 360, "15.5");
    vwUpdateApp(view);
    // Copies: gtest would bind references to the unaligned members.
    const float frontWaist = record.FrontWaist, backWaist = record.BackWaist,
                bodyWidth = record.FrontBodyWidth;
    EXPECT_EQ(frontWaist, 15.5f);
    EXPECT_EQ(backWaist, 1.0f) << "the slots beside it are untouched";
    EXPECT_EQ(bodyWidth, 2.0f);
}

// A whole group is bound through the id of one of its buttons. The variable holds the value of the
// checked button: in the first group 208 stands for 1 and 209 for 2.
TEST(ViewFields, RadioGroupHoldsTheValueOfItsCheckedButton)
{
    OwnedView view(vwCreateView(EveryControl, nullptr, {}));
    ASSERT_TRUE(view);
    int unit = 2;
    int size = 601;
    ASSERT_TRUE(vwSetFieldVar(view, 208, FieldVar::Int(&unit)));
    ASSERT_TRUE(vwSetFieldVar(view, 600, FieldVar::Int(&size)));  // values default to the ids
    // unit = 2 checks 209 although the binding was made through 208; size = 601 checks the button
    // with that id, as the second group has no values of its own.
    vwUpdateScreen(view);
    EXPECT_FALSE(vwIsFieldChecked(view, 208));
    EXPECT_TRUE(vwIsFieldChecked(view, 209));
    EXPECT_TRUE(vwIsFieldChecked(view, 601));

    // Clicks the Qt button itself, as a user would, so the exclusiveness of the group is tested
    // and not just vwCheckField.
    FieldWidget<QRadioButton>(view, 208)->click();
    EXPECT_TRUE(vwIsFieldChecked(view, 208));
    EXPECT_FALSE(vwIsFieldChecked(view, 209)) << "one group, one checked button";
    EXPECT_TRUE(vwIsFieldChecked(view, 601)) << "other groups keep theirs";
    FieldWidget<QRadioButton>(view, 600)->click();
    vwUpdateApp(view);
    EXPECT_EQ(unit, 1);
    EXPECT_EQ(size, 600);

    unit = 5;  // no button has this value
    // A value that fits no button clears the group; the earlier choice must not stay on the
    // screen, where it would contradict the variable.
    vwUpdateScreen(view);
    EXPECT_FALSE(vwIsFieldChecked(view, 208));
    EXPECT_FALSE(vwIsFieldChecked(view, 209));
    vwUpdateApp(view);
    EXPECT_EQ(unit, 5) << "with nothing checked the variable keeps its value";
}

// Check boxes and toggle buttons copy 1 for checked and 0 for not checked. The two start with
// opposite values, so both directions are covered in one pass.
TEST(ViewFields, CheckBoxesAndTogglesHoldZeroOrOne)
{
    OwnedView view(vwCreateView(EveryControl, nullptr, {}));
    ASSERT_TRUE(view);
    int again = 1;
    int tool = 0;
    ASSERT_TRUE(vwSetFieldVar(view, 171, FieldVar::Int(&again)));
    ASSERT_TRUE(vwSetFieldVar(view, 102, FieldVar::Int(&tool)));
    vwUpdateScreen(view);
    EXPECT_TRUE(vwIsFieldChecked(view, 171));
    EXPECT_FALSE(vwIsFieldChecked(view, 102));
    FieldWidget<QCheckBox>(view, 171)->click();
    FieldWidget<QPushButton>(view, 102)->click();
    vwUpdateApp(view);
    EXPECT_EQ(again, 0);
    EXPECT_EQ(tool, 1);

    float f = 0;
    char text[4] = {};
    // These bindings must be refused at once: a float for a check box or a text field, a text for
    // a numeric field, a variable for a static text, a buffer without room even for the NUL, and a
    // null pointer.
    EXPECT_FALSE(vwSetFieldVar(view, 171, FieldVar::Float(&f)));
    EXPECT_FALSE(vwSetFieldVar(view, 401, FieldVar::Float(&f)));
    EXPECT_FALSE(vwSetFieldVar(view, 360, FieldVar::Text(text, sizeof text)));
    EXPECT_FALSE(vwSetFieldVar(view, 119, FieldVar::Int(&tool))) << "static text binds nothing";
    EXPECT_FALSE(vwSetFieldVar(view, 401, FieldVar::Text(text, 0)));
    EXPECT_FALSE(vwSetFieldVar(view, 171, FieldVar::Int(nullptr)));
}

// Text is copied into a buffer of fixed size owned by the caller. The size passed along includes
// the NUL, which every copy must leave room for.
TEST(ViewFields, EditFieldsFillTheirTextBuffer)
{
    OwnedView view(vwCreateView(EveryControl, nullptr, {}));
    ASSERT_TRUE(view);
    char name[9] = "OLDNAME";
    ASSERT_TRUE(vwSetFieldVar(view, 401, FieldVar::Text(name, sizeof name)));
    vwUpdateScreen(view);
    EXPECT_EQ(vwGetFieldString(view, 401), "OLDNAME");
    // Nine bytes less one for the NUL: binding limits what can be typed to 8 characters.
    EXPECT_EQ(FieldWidget<QLineEdit>(view, 401)->maxLength(), 8);
    vwSetFieldString(view, 401, "JACKET");
    vwUpdateApp(view);
    EXPECT_STREQ(name, "JACKET");

    // Three bytes of room: "a" and the two bytes of "é" do not fit with the NUL.
    char small[3] = {'x', 'x', 'x'};
    // Binding the field again redirects it to the new buffer. That buffer is filled with 'x' and
    // has no NUL, so the comparison below holds only if the copy writes its own terminator.
    ASSERT_TRUE(vwSetFieldVar(view, 401, FieldVar::Text(small, sizeof small)));
    // Two characters but three bytes in UTF-8, so a limit counted in characters would let it
    // through. Cutting at two bytes would leave a lone 0xC3, which is not valid UTF-8; the copy
    // has to drop the whole "é".
    vwSetFieldString(view, 401, "a\xC3\xA9");
    vwUpdateApp(view);
    EXPECT_STREQ(small, "a") << "a character is never cut in two";
}

TEST(ViewFields, ControlOperations)
{
    OwnedView view(vwCreateView(EveryControl, nullptr, {}));
    ASSERT_TRUE(view);
    EXPECT_TRUE(vwEnableField(view, 102, false));
    EXPECT_FALSE(FieldWidget(view, 102)->isEnabled());
    EXPECT_TRUE(vwShowField(view, 361, false));
    // isHidden() and not isVisible(): the window is never shown, so isVisible() would be false for
    // each control whatever vwShowField did.
    EXPECT_TRUE(FieldWidget(view, 361)->isHidden());
    EXPECT_TRUE(vwShowField(view, 361, true));
    EXPECT_FALSE(FieldWidget(view, 361)->isHidden());

    EXPECT_TRUE(vwCheckField(view, 209, true));
    EXPECT_TRUE(vwCheckField(view, 208, true));
    EXPECT_FALSE(vwIsFieldChecked(view, 209));
    // Qt keeps the checked button of an exclusive group checked when asked to uncheck it, so a
    // plain setChecked(false) would not be enough here.
    EXPECT_TRUE(vwCheckField(view, 208, false));
    EXPECT_FALSE(vwIsFieldChecked(view, 208)) << "a group can be left with nothing checked";
    EXPECT_FALSE(vwCheckField(view, 1, true)) << "push buttons do not stay checked";
    EXPECT_FALSE(vwCheckField(view, 360, true));

    vwSetCaption(view, "Measurements of Anna");
    EXPECT_EQ(vwGetCaption(view), "Measurements of Anna");
    // The general window functions work on a view's handle as well, and act on the same widget.
    EnableWindow(vwGetViewWindow(view), false);
    EXPECT_FALSE(ViewWidget(view)->isEnabled());

    EXPECT_EQ(vwGetView(vwGetViewWindow(view)), view.view);
    EXPECT_EQ(vwGetView(vwGetFieldWindow(view, 360)), view.view) << "a control leads to its view";
    // A widget that belongs to no view must give null and not some view found by accident.
    QWidget stranger;
    EXPECT_EQ(vwGetView(HandleOf(&stranger)), nullptr);
    EXPECT_EQ(vwGetView(nullptr), nullptr);
}

// Drop-downs and lists are driven by the same calls and must behave alike, so one body runs for
// both: 109 is the drop-down, 110 the list.
TEST(ViewFields, ListsAndDropDowns)
{
    OwnedView view(vwCreateView(EveryControl, nullptr, {}));
    ASSERT_TRUE(view);
    for (int id : {109, 110}) {
        // 5 to 29 makes 25 items with indexes 0 to 24. Index 7 is therefore "12", and 25 is the
        // first index past the end.
        for (int zoom = 5; zoom <= 29; ++zoom)
            ASSERT_TRUE(vwAddListItem(view, id, std::to_string(zoom)));
        // A QComboBox chooses its first item by itself when it is filled, so -1 here does not come
        // for free.
        EXPECT_EQ(vwGetListSelection(view, id), -1) << id << ": filling chooses nothing";
        EXPECT_TRUE(vwSetListSelection(view, id, 7));
        EXPECT_EQ(vwGetListSelection(view, id), 7);
        EXPECT_EQ(vwGetFieldString(view, id), "12");
        // A refused index leaves the earlier choice alone; it neither clears it nor picks the last
        // item.
        EXPECT_FALSE(vwSetListSelection(view, id, 25)) << id;
        EXPECT_EQ(vwGetListSelection(view, id), 7);
        // -1 is the one index outside the list that is accepted: it means no choice, and the
        // field's text becomes empty.
        EXPECT_TRUE(vwSetListSelection(view, id, -1));
        EXPECT_EQ(vwGetListSelection(view, id), -1);
        EXPECT_EQ(vwGetFieldString(view, id), "");
        EXPECT_TRUE(vwClearList(view, id));
        EXPECT_FALSE(vwSetListSelection(view, id, 0)) << id << ": empty after clearing";
    }
    EXPECT_FALSE(vwAddListItem(view, 360, "fields are no lists"));
    EXPECT_EQ(vwGetListSelection(view, 360), -1);
}

// A text of the form @BITMAP(name) makes a control show a picture. The cases cover how the name
// leads to a file, and what is shown when it leads to none.
TEST(ViewFields, BitmapTextShowsAPicture)
{
    TempResources resources;
    // The view is created while the temporary resources are in use, so the layout has to be there
    // along with the pictures.
    resources.CopyLayout(EveryControl);
    // Width and height differ, so a mix-up of the two would be noticed.
    QImage swatch(4, 3, QImage::Format_RGB32);
    swatch.fill(Qt::red);
    // QImage::save does not create missing folders.
    QDir().mkpath(QString::fromStdString(resources.Path("bitmaps")));
    ASSERT_TRUE(swatch.save(QString::fromStdString(resources.Path("bitmaps/fwaist.png"))));
    resources.Write("bitmaps/broken.bmp", "BM not really");
    // Left half black, right half white: an edge a scaled bitmap would blur.
    resources.Write("bitmaps/neck.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">
                                             <rect width="5" height="10" fill="black"/></svg>)");
    // The contents are junk on purpose: if this file were preferred, the result would be an empty
    // picture instead of 10 by 10.
    resources.Write("bitmaps/neck.bmp", "BM an old bitmap the SVG replaces");

    OwnedView view(vwCreateView(EveryControl, nullptr, {}));
    ASSERT_TRUE(view);
    auto* picture = dynamic_cast<PictureControl*>(FieldWidget(view, 210));
    ASSERT_TRUE(picture);
    struct Case {
        std::string text;
        QSize size;
        bool vector;
    };
    // The extension is only a hint. There is no fwaist.bmp, yet that name finds the PNG; neck.bmp
    // does exist, yet the SVG wins. A text without the marker or without its closing bracket gives
    // no picture.
    const Case cases[] = {
        {"@BITMAP(fwaist.png)", {4, 3}, false},
        {"@BITMAP(missing.bmp)", {0, 0}, false},  // missing: an empty picture, no failure
        {"@BITMAP(fwaist)", {4, 3}, false},       // a name without extension finds the file
        {"@BITMAP(fwaist.bmp)", {4, 3}, false},   // the PNG stands in for the bitmap
        {"@BITMAP(broken.bmp)", {0, 0}, false},
        {"@BITMAP(neck.bmp)", {10, 10}, true},    // an SVG first
        {"@BITMAP(neck.svg)", {10, 10}, true},
        {"@BITMAP(" + resources.Path("bitmaps/fwaist.png") + ")", {4, 3}, false},
        {"plain text", {0, 0}, false},
        {"@BITMAP(", {0, 0}, false},
    };
    // One control serves all cases, so an empty result after a filled one also shows that the
    // previous picture was dropped. The call succeeds even for a missing file, and the text reads
    // back as it was given.
    for (const Case& c : cases) {
        EXPECT_TRUE(vwSetFieldString(view, 210, c.text));
        EXPECT_EQ(picture->Shown().NaturalSize(), c.size) << c.text;
        EXPECT_EQ(picture->Shown().IsVector(), c.vector) << c.text;
        EXPECT_EQ(vwGetFieldString(view, 210), c.text);
    }

    // Drawn at twice the resolution, the SVG's edge stays on a pixel boundary.
    const QImage sharp = Picture::Load("neck.svg").Render(QSize(10, 10), 2.0).toImage();
    ASSERT_EQ(sharp.size(), QSize(20, 20));
    EXPECT_EQ(qAlpha(sharp.pixel(9, 10)), 255);
    EXPECT_EQ(qAlpha(sharp.pixel(10, 10)), 0);

    auto* button = FieldWidget<QPushButton>(view, 102);
    // On a button the picture becomes the icon and the marker must not appear as its label. A
    // plain text set afterwards has to remove the icon again, or both would show.
    vwSetFieldString(view, 102, "@BITMAP(neck)");
    EXPECT_FALSE(button->icon().isNull());
    EXPECT_EQ(button->icon().pixmap(button->iconSize(), 2.0).devicePixelRatio(), 2.0)
        << "a picture button is sharp on high-DPI screens";
    EXPECT_EQ(button->text(), "");
    vwSetFieldString(view, 102, "Select");
    EXPECT_TRUE(button->icon().isNull());
    EXPECT_EQ(button->text(), "Select");
}

}  // namespace
