// The shirt view driven as the user drives it: the buttons each garment
// offers and allows, the chosen style's picture and name, the piece buttons
// in the preview, Draw into the editor, and a fault told once.
#include "canvas/DraftContext.h"
#include "draft/StyleState.h"
#include "measure/MeasurementFiles.h"
#include "measure/MeasurementRecord.h"
#include "platform/ScriptedDialogs.h"
#include "platform/qt/ViewControls.h"
#include "StyleViewTestSupport.h"
#include "platform_qt/Mnemonics.h"
#include "support/ScratchFolder.h"
#include "views/ShirtView.h"
#include "views/StyleNames.h"
#include "views/windows/ShirtViewWindow.h"

#include <QAbstractButton>
#include <QGroupBox>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using namespace shirt_view;

namespace {

// A missing id fails here but returns from Press alone, so the caller carries on with its next
// step. Qt's click() does nothing on a disabled button, so a sequence must first make the choices
// that enable the button it wants.
void Press(View view, int id)
{
    auto* button = FieldWidget<QAbstractButton>(view, id);
    ASSERT_NE(button, nullptr) << id;
    button->click();
}

// Presses the buttons and paints, as the user's clicks and the repaint
// that follows each one would; what the preview then shows.
QImage PressAll(View view, const std::vector<int>& ids)
{
    // Nothing is painted between the clicks, so only the state after the last one reaches the
    // preview.
    for (int id : ids)
        Press(view, id);
    return PreviewImage(view);  // grabbing the preview paints the view
}

// Runs each test on the measurements of man40.std with the shipped names file in a scratch folder.
// Tests drive the view through WithView, from inside the view's own modal loop.
class ShirtViewWindowTest : public StyleViewTest {
protected:
    ScratchFolder folder;

    ShirtViewWindowTest() : StyleViewTest("man40.std") {}

    void SetUp() override
    {
        StyleViewTest::SetUp();
        // copy_file without options fails when its target already exists, so every test needs a
        // fresh folder; the member above is built before SetUp runs.
        std::filesystem::copy_file(QUILLMARK_SOURCE_DIR "/data/names.txt", StyleNamesFile);
    }

    // Opens the view, runs `steps` in it once it is up, and closes it.
    void WithView(const std::function<void(View)>& steps)
    {
        // ShowShirtView does not return while the view is open, so the steps are queued first and
        // run from the view's event loop. The flag tells a view that was driven from one that
        // closed before its steps were reached.
        bool ran = false;
        WhenLoopRuns([&] {
            View view = vwGetView(HandleOf(QApplication::activeModalWidget()));
            ASSERT_NE(view, nullptr);
            // Painting drafts the piece, so after this first paint the steps can read
            // Draft.PieceTitle and the status line at once.
            PreviewImage(view);
            // An ASSERT that fails inside the steps returns from the steps alone; Cancel is still
            // pressed afterwards, which lets ShowShirtView return.
            steps(view);
            ran = true;
            Press(view, IdCancel);
        });
        EXPECT_EQ(ShowShirtView(nullptr), 0);
        EXPECT_TRUE(ran);
    }
};

// The window's buttons against the model driven by the same clicks.
void ExpectButtonsAsTheModelSays(View view, const ShirtView& model)
{
    for (const int id : ShirtViewButtons()) {
        auto* button = FieldWidget<QAbstractButton>(view, id);
        ASSERT_NE(button, nullptr) << id;
        // isVisible() is true only when every parent is visible too, so this also catches a button
        // that should show but sits in a hidden frame.
        EXPECT_EQ(button->isVisible(), model.Shown(id)) << id;
        EXPECT_EQ(button->isEnabled(), model.Enabled(id)) << id;
        // The mark and the text of a hidden button are not compared, so the window may leave them
        // as an earlier garment set them.
        if (model.Shown(id)) {
            EXPECT_EQ(button->isChecked(), model.Checked(id)) << id;
            EXPECT_EQ(button->text().toStdString(), model.Label(id)) << id;
        }
    }
}

}  // namespace

TEST_F(ShirtViewWindowTest, OpensOnTheFittedShirtFrontWithItsPictureAndName)
{
    WithView([](View view) {
        EXPECT_EQ(vwGetCaption(view), "Men's Fitted Dress Shirts - Set-in sleeve");
        EXPECT_EQ(Style.CurrentStyleIndex, 25);
        EXPECT_EQ(Style.StyleOptionIndex, 1);
        for (int id : {FittedShirt, FirstSleeve, Convertible, NoClosure, NoPocket, CenterTucks, FrontPiece})
            EXPECT_TRUE(vwIsFieldChecked(view, id)) << id;
        // Buttons that other garments use, such as 520 for the T-shirt and 519 for the turtle
        // neck, exist from the start and are merely hidden, so looking them up must succeed.
        for (int id : {Vest, 517, 518, 519, 520, VLine, Crew, VNeck, Zipper})
            EXPECT_FALSE(FieldWidget(view, id)->isVisible()) << id;
        // The field's text proves which file was chosen, and the grab after it proves that the
        // file renders; a right path to an unreadable picture would pass the first check alone.
        EXPECT_EQ(vwGetFieldString(view, StylePictureControl),
                  "@BITMAP(" QUILLMARK_SOURCE_DIR "/data/pictures/sh2501.svg)");
        EXPECT_GT(NonWhitePixels(FieldWidget(view, StylePictureControl)->grab().toImage()), 200)
            << "the picture is drawn";
        EXPECT_GT(NonWhitePixels(PreviewImage(view)), 300) << "the front is drawn";
        EXPECT_STREQ(Draft.PieceTitle, "Front Fitted Dress Shirt Conv. collar");
        EXPECT_FALSE(FieldWidget(view, DrawControl)->isVisible()) << "no editor to draw into";
    });
    EXPECT_EQ(Style.CurrentStyleIndex, 25) << "the last style is kept after closing";
}

TEST_F(ShirtViewWindowTest, EveryGarmentShowsAndAllowsTheButtonsItsChoicesWant)
{
    const std::vector<std::vector<int>> sequences = {
        {Placket, SecondSleeve, Round},  // the round collar takes the placket away
        {LooseShirt, ChestPocket},
        {TShirt},
        {TShirt, Crew, FirstSleeve, 520},
        {TShirt, VLine, VNeck},
        {TShirt, Convertible, Placket},
        {TurtleNeck, Zipper, 519},
        {TankTop, 518, ChestPocket},
        {TShirt, BackPiece, FittedShirt, Darts},
    };
    WithView([&](View view) {
        for (const std::vector<int>& clicks : sequences) {
            SCOPED_TRACE(testing::Message() << "after " << testing::PrintToString(clicks));
            // The model is new for each sequence while the window still holds the choices of the
            // one before. Pressing FittedShirt on both brings them level, which works only as long
            // as that garment resets every choice.
            ShirtView model;
            Press(view, FittedShirt);  // every sequence starts afresh
            model.Click(FittedShirt);
            for (int id : clicks) {
                Press(view, id);
                model.Click(id);
            }
            ExpectButtonsAsTheModelSays(view, model);
        }
        // A few that must hold whatever the model says.
        PressAll(view, {TShirt, VNeck});
        EXPECT_FALSE(FieldWidget(view, ChestPocket)->isEnabled());
        EXPECT_FALSE(FieldWidget(view, Placket)->isEnabled());
        EXPECT_FALSE(FieldWidget(view, FirstSleeve)->isEnabled()) << "the ribbed sleeve needs the crew neck";
        // Labels belong to the garment and not to the button: the same FirstSleeve reads "Ribbed
        // Sleeve" here and "Long Sleeve" after the turtle neck is pressed.
        EXPECT_EQ(vwGetFieldString(view, FirstSleeve), "Ribbed Sleeve");
        PressAll(view, {TurtleNeck});
        EXPECT_EQ(vwGetFieldString(view, 519), "Ribbed bottom");
        EXPECT_EQ(vwGetFieldString(view, FirstSleeve), "Long Sleeve");
        EXPECT_TRUE(FieldWidget(view, Zipper)->isVisible());
        EXPECT_FALSE(FieldWidget(view, ChestPocket)->isVisible());
        EXPECT_FALSE(FieldWidget(view, CenterTucks)->isVisible());
        // A frame whose buttons are all hidden goes with them.
        const auto frameShown = [view](const char* title) {
            for (QGroupBox* frame : ViewWidget(view)->findChildren<QGroupBox*>())
                if (frame->title() == title)
                    return frame->isVisible();
            // A mistyped title would otherwise count as a hidden frame and satisfy the
            // EXPECT_FALSE checks.
            ADD_FAILURE() << "no frame " << title;
            return false;
        };
        EXPECT_FALSE(frameShown("Back styling"));
        EXPECT_TRUE(frameShown("Bottom styling"));
        EXPECT_TRUE(frameShown("Sleeve"));
        PressAll(view, {TankTop});
        EXPECT_FALSE(frameShown("Sleeve"));
        EXPECT_FALSE(frameShown("Collar or neckline"));
        EXPECT_TRUE(frameShown("Pocket"));
        PressAll(view, {LooseShirt});
        EXPECT_TRUE(frameShown("Back styling"));
        EXPECT_FALSE(frameShown("Bottom styling"));
    });
}

// Each garment relabels the option buttons; with each, Alt and a letter
// still presses one button.
TEST_F(ShirtViewWindowTest, EveryGarmentsButtonsHaveLettersOfTheirOwn)
{
    Views.OpenPatternEditor = FakeEditor;  // Draw shows only with an editor
    WithView([](View view) {
        for (int garment : {FittedShirt, LooseShirt, TShirt, TurtleNeck, TankTop}) {
            Press(view, garment);
            // Comparing with an empty list, instead of asking for its size, makes a failure print
            // the clashes themselves.
            EXPECT_EQ(MnemonicClashes(ViewWidget(view)), std::vector<std::string>{}) << garment;
        }
    });
}

TEST_F(ShirtViewWindowTest, AChosenCombinationShowsItsPictureNameAndStyle)
{
    // The picture name is "sh", the style and the option in two digits each: style 33 with option
    // 2 gives sh3302, and style 36 with option 7 gives sh3607. Each row begins with its garment
    // because all rows run in one open view, one after another.
    const struct {
        std::vector<int> clicks;
        const char* caption;
        const char* picture;
        int style, option;
    } cases[] = {
        {{TShirt, Crew, 520, ChestPocket}, "T-Shirts with droptail - crew neck", "sh3302", 33, 2},
        {{LooseShirt, Round, SecondSleeve}, "Men's Loose Dress Shirts - Set-in sleeve", "sh3607", 36, 7},
        {{TurtleNeck, Zipper, 519}, "Turtle necks", "sh3406", 34, 6},
        {{TankTop, 519, ChestPocket}, "Tank tops", "sh3706", 37, 6},
    };
    WithView([&](View view) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.caption);
            PressAll(view, c.clicks);
            EXPECT_EQ(vwGetCaption(view), c.caption);
            EXPECT_EQ(Style.CurrentStyleIndex, c.style);
            EXPECT_EQ(Style.StyleOptionIndex, c.option);
            EXPECT_EQ(vwGetFieldString(view, StylePictureControl),
                      "@BITMAP(" + StylePicturePath(c.picture) + ")");
            EXPECT_GT(NonWhitePixels(FieldWidget(view, StylePictureControl)->grab().toImage()), 200);
        }
    });
}

TEST_F(ShirtViewWindowTest, PieceButtonsChangeThePreview)
{
    // The rows build on each other in one view, so their order matters. {BackPiece} alone means
    // the back of the fitted shirt chosen in the row before, and the second {SleevePiece} is the
    // T-shirt's sleeve.
    const struct {
        std::vector<int> clicks;
        const char* title;
    } cases[] = {
        {{FittedShirt, FrontPiece}, "Front Fitted Dress Shirt Conv. collar"},
        {{BackPiece}, "Back Men's Fitted Dress Shirt"},
        {{SleevePiece}, "Men's fitted dress shirt - long sleeve"},
        {{TShirt, BackPiece}, "Medium T-Shirt Back"},
        {{SleevePiece}, "T-Shirt sleeve"},
        {{TankTop, BackPiece}, "Medium Tank Top Back"},
    };
    WithView([&](View view) {
        // Starts as a null image, which differs from any drawn one, so the first row passes the
        // comparison below without a case of its own.
        QImage previous;
        for (const auto& c : cases) {
            SCOPED_TRACE(c.title);
            const QImage drawn = PressAll(view, c.clicks);
            EXPECT_STREQ(Draft.PieceTitle, c.title);
            EXPECT_GT(NonWhitePixels(drawn), 300);
            EXPECT_NE(drawn, previous) << "another piece is drawn";
            EXPECT_EQ(vwGetFieldString(view, StatusControl), "");
            previous = drawn;
        }
        EXPECT_FALSE(FieldWidget(view, SleevePiece)->isEnabled()) << "the tank top has no sleeve";
        EXPECT_TRUE(vwIsFieldChecked(view, BackPiece));
    });
}

TEST_F(ShirtViewWindowTest, DrawCapturesTheShownPieceTheRightWayUp)
{
    Views.OpenPatternEditor = FakeEditor;
    // These rows also continue from one another. After {SleevePiece} the row {TShirt} expects a
    // front, so choosing a garment must return to its front piece; the row that ends in
    // FittedShirt checks the same from a back.
    const struct {
        const char* what;
        std::vector<int> clicks;
        int frontFlag;  // the editor's: 0 a front drawn y upward, 1 y downward
        int style;
        const char* title;
    } cases[] = {
        {"a men's shirt front", {}, 0, 25, "Front Fitted Dress Shirt Conv. collar"},
        {"a men's shirt back", {BackPiece}, 1, 25, "Back Men's Fitted Dress Shirt"},
        {"a sleeve", {SleevePiece}, 0, 25, "Men's fitted dress shirt - long sleeve"},
        {"a knit top's front runs downward", {TShirt}, 1, 26, "Medium T-Shirt Front"},
        {"the T-shirt's back, then the fitted shirt: its front", {TShirt, BackPiece, FittedShirt}, 0, 25,
         "Front Fitted Dress Shirt Conv. collar"},
        // No paint between the click and Draw: the capture drafts the new
        // style all the same.
        {"a click just before Draw", {LooseShirt}, 0, 36, "Front Loose Dress Shirt Conv. collar"},
    };
    WithView([&](View view) {
        EXPECT_TRUE(FieldWidget(view, DrawControl)->isVisible());
        // 12 is neither the opening zoom of 10 nor the capture zoom of 16, so finding it again
        // after Draw shows that the zoom was really restored.
        Style.ViewZoom = 12;
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            // Cleared for each row, so that a count of 1 means this Draw and not the sum of the
            // earlier ones.
            editorCall = {};
            for (int id : c.clicks)
                Press(view, id);
            Press(view, DrawControl);
            EXPECT_EQ(editorCall.calls, 1);
            EXPECT_EQ(editorCall.frontFlag, c.frontFlag);
            // The two flags run opposite ways: a frontFlag of 0 goes with a PatternIsFront of 1.
            // Both follow the direction of the points, so the T-shirt's front, with its flag of 1,
            // has a PatternIsFront of 0.
            EXPECT_EQ(Style.PatternIsFront, c.frontFlag == 0 ? 1 : 0);
            EXPECT_EQ(editorCall.styleIndex, c.style);
            EXPECT_EQ(editorCall.title, c.title);
            EXPECT_GT(editorCall.points, 10);
            EXPECT_EQ(editorCall.zoomAtOpening, 16) << "captured at the capture zoom";
            EXPECT_EQ(Style.ViewZoom, 12) << "the view's zoom, whatever the editor did";
            EXPECT_EQ(Draft.CaptureMode, 0);
            EXPECT_TRUE(ViewWidget(view)->isEnabled());
        }
    });
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ShirtViewWindowTest, ZoomButtonsChangeThePreview)
{
    WithView([](View view) {
        // Measured before the press, as the base for comparison. The preview drafts at ViewZoom
        // units per inch, so a 20-inch line grows from 200 units at zoom 10 to 220 at zoom 11 and
        // leaves more ink.
        const int inkAt10 = NonWhitePixels(PreviewImage(view));
        Press(view, ZoomControlA);  // "+"
        EXPECT_EQ(Style.ViewZoom, 11);
        EXPECT_GT(NonWhitePixels(PreviewImage(view)), inkAt10) << "a larger piece";
        Press(view, ZoomControlB);  // "-"
        EXPECT_EQ(Style.ViewZoom, 10);
        EXPECT_EQ(vwGetFieldString(view, ZoomControlA), "+");
    });
}

TEST_F(ShirtViewWindowTest, AMeasurementFaultIsToldOnceAndTheViewStaysUsable)
{
    // Not zero, so the check on opening lets the view come up and the fault arises only when the
    // piece is drafted. A zero here would keep the view closed, as
    // IncompleteMeasurementsKeepTheViewClosed shows.
    Measurements.Record.BackFullLength = 1.0e12f;  // no device value at any zoom
    WithView([this](View view) {
        // With the paint made by WithView this drafts the faulty piece at least four times.
        // Running the events after each paint gives a message that waits for the loop its chance
        // to appear before the count.
        for (int i = 0; i < 3; ++i) {
            PreviewImage(view);
            QApplication::processEvents();
        }
        const auto told = [this] {
            return std::count_if(dialogs.shown.begin(), dialogs.shown.end(),
                                 [](const MessageRequest& m) { return m.title == "Measurement error"; });
        };
        EXPECT_EQ(told(), 1) << "once, not at every repaint";
        // The knit tops are drafted from their size table: nothing to tell.
        EXPECT_GT(NonWhitePixels(PressAll(view, {TShirt})), 300);
        QApplication::processEvents();
        EXPECT_EQ(told(), 1);
    });
}

TEST_F(ShirtViewWindowTest, ARoutinesMessageStaysOnlyWhileItsPieceIsShown)
{
    // This fault shows in the view's status line. It is set before the view opens because the
    // first paint, made by WithView, must already meet it.
    Measurements.Record.FrontFullLength = 1.0e12f;
    WithView([](View view) {
        EXPECT_EQ(vwGetFieldString(view, StatusControl), "Measurement Error.");
        PressAll(view, {TShirt});  // drafted from its size table
        EXPECT_EQ(vwGetFieldString(view, StatusControl), "");
    });
}

TEST_F(ShirtViewWindowTest, PrintOpensTheGarmentPrintDialogOnTheChosenStyle)
{
    WithView([](View view) {
        // Choices far from the opening ones, a back piece included, so that a print dialog that
        // reset the view would be noticed afterwards.
        PressAll(view, {TShirt, Crew, 520, ChestPocket, BackPiece});
        // The dialog's fields can be read only while it is open, so they are copied out here and
        // checked once it has closed.
        std::string garment, picture;
        bool shirtDisabled = false;
        // Queued before Print is pressed, because that press does not return until the dialog
        // closes.
        WhenLoopRuns([&] {
            View dialog = vwGetView(HandleOf(QApplication::activeModalWidget()));
            ASSERT_NE(dialog, nullptr);
            // The shirt view is itself modal, so without this check a dialog that never opened
            // would have its fields read from the shirt view.
            ASSERT_NE(dialog, view);
            garment = vwGetFieldString(dialog, 298);
            picture = vwGetFieldString(dialog, 242);
            shirtDisabled = !ViewWidget(view)->isEnabled();
            Press(dialog, IdCancel);
        });
        Press(view, PrintControl);
        EXPECT_EQ(garment, "T-Shirt");
        EXPECT_NE(picture.find("sh3302"), std::string::npos) << picture;
        EXPECT_TRUE(shirtDisabled) << "the view waits behind the dialog";
        EXPECT_TRUE(ViewWidget(view)->isEnabled());
        // The view's choices are as they were.
        EXPECT_TRUE(vwIsFieldChecked(view, 520));
        EXPECT_TRUE(vwIsFieldChecked(view, BackPiece));
        EXPECT_GT(NonWhitePixels(PreviewImage(view)), 300);
        // The paint on the line above drafts the piece again, so title and scale here are the
        // view's own and not left over from the dialog.
        EXPECT_STREQ(Draft.PieceTitle, "Medium T-Shirt Back") << "the preview's size, whatever the dialog chose";
        EXPECT_EQ(Draft.UnitsPerInch, Style.ViewZoom);
    });
}

TEST_F(ShirtViewWindowTest, IncompleteMeasurementsKeepTheViewClosed)
{
    Measurements.Record.BackFullLength = 0;
    // Set to a real style so that the 0 expected at the end must come from the refused opening.
    Style.CurrentStyleIndex = 25;
    // Returns without running a modal loop, so no steps are queued and nothing has to press
    // Cancel.
    EXPECT_EQ(ShowShirtView(nullptr), -1);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "Incomplete measurements");
    EXPECT_EQ(dialogs.shown[0].text, "Back measurements incomplete.");
    EXPECT_EQ(Style.CurrentStyleIndex, 0);
}

TEST_F(ShirtViewWindowTest, AViewThatCannotBeMadeIsToldOnce)
{
    // Must stay alive until ShowShirtView has returned. The measurements are complete here, so the
    // failure comes from the layout and the message is a different one.
    const TempResources noLayouts;
    EXPECT_EQ(ShowShirtView(nullptr), -1);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Unable to display view");
}
