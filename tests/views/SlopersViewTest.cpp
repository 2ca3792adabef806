// The slopers view driven as the user drives it: the chosen piece in the
// preview, the zoom buttons and their limits, Print at the typed scale, and
// Draw, which captures the piece for the editor and gives the zoom back.
#include "canvas/DraftContext.h"
#include "draft/StyleState.h"
#include "measure/MeasurementFiles.h"
#include "measure/MeasurementRecord.h"
#include "platform/ScriptedDialogs.h"
#include "platform/qt/QtPrinter.h"
#include "platform/qt/ViewControls.h"
#include "platform_qt/Mnemonics.h"
#include "PdfReading.h"
#include "StyleViewTestSupport.h"
#include "support/TempPath.h"
#include "views/Slopers.h"
#include "views/StyleNames.h"
#include "views/windows/PrintOptionBoxes.h"
#include "views/windows/PrintProgressDialog.h"
#include "views/windows/SlopersView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace {

// The preview (its id 902 is also a style button's, which comes first).
QWidget* Preview(View view)
{
    // Searches by type because a lookup by id would find the style button.
    for (QWidget* widget : ViewWidget(view)->findChildren<QWidget*>())
        if (dynamic_cast<CanvasControl*>(widget))
            return widget;
    return nullptr;
}

// Pixels of the preview that are not white.
int InkIn(View view) { return NonWhitePixels(Preview(view)); }

// The id must belong to a push button of the view, as the result is used unchecked. The click runs
// its handler before returning, so the state can be read on the next line.
void Press(View view, int id) { FieldWidget<QPushButton>(view, id)->click(); }

// Drives the slopers view on the base fixture's default record, which the caption shows to be
// woman12.std.
class SlopersViewTest : public StyleViewTest {
protected:
    // Opens the view, runs `steps` in it once it is up, and closes it.
    void WithView(const std::function<void(View)>& steps)
    {
        // The steps are queued before ShowSlopersView because that call blocks until Cancel is
        // pressed. The flag proves that they were reached.
        bool ran = false;
        WhenLoopRuns([&] {
            View view = vwGetView(HandleOf(QApplication::activeModalWidget()));
            ASSERT_NE(view, nullptr);
            // Draws the opening piece before the steps start, so that they can count its ink or
            // change it from a known state.
            vwRepaint(view, true);
            steps(view);
            ran = true;
            Press(view, IdCancel);
        });
        EXPECT_EQ(ShowSlopersView(nullptr), 0);
        EXPECT_TRUE(ran);
    }
};

}  // namespace

TEST_F(SlopersViewTest, OpensOnTheBasicBodiceWithEveryButtonAndItsPicture)
{
    WithView([](View view) {
        EXPECT_EQ(vwGetCaption(view), "Select Styles -- Measurements of woman12.std");
        EXPECT_EQ(Style.CurrentStyleIndex, 801);
        EXPECT_TRUE(vwIsFieldChecked(view, 801));
        // Walks the program's own table, so a piece added there without a button in the layout
        // fails here.
        for (const SloperPiece& piece : SloperPieces()) {
            auto* button = FieldWidget<QPushButton>(view, piece.id);
            ASSERT_NE(button, nullptr) << piece.id;
            EXPECT_FALSE(button->icon().isNull()) << piece.id;
            EXPECT_FALSE(button->text().isEmpty()) << piece.id;
        }
        EXPECT_GT(InkIn(view), 100) << "the bodice is drawn";
        EXPECT_EQ(vwGetFieldString(view, PrintScaleControl), "100");
        EXPECT_FALSE(FieldWidget(view, DrawControl)->isVisible()) << "no editor to draw into";
    });
    EXPECT_EQ(Style.CurrentStyleIndex, 0) << "closing forgets the choice";
}

// Alt and a letter press one control each; Enter presses none of the push
// buttons (the style buttons among them) whatever has the focus.
TEST_F(SlopersViewTest, KeysPressOnlyWhatTheyName)
{
    Views.OpenPatternEditor = FakeEditor;  // Draw shows only with an editor
    WithView([](View view) {
        EXPECT_EQ(MnemonicClashes(ViewWidget(view)), std::vector<std::string>{});
        // A choice other than the opening 801, so that a press that fell back to the first button
        // would show.
        Press(view, 803);
        // In a Qt dialog, Enter in a text field can press a default button. If that were a style
        // button the index would leave 803, and if it were Cancel the view would no longer be
        // visible.
        FieldWidget(view, PrintScaleControl)->setFocus();
        PressKey(view, Qt::Key_Return);
        EXPECT_TRUE(ViewWidget(view)->isVisible());
        EXPECT_EQ(Style.CurrentStyleIndex, 803) << "Enter chose no other piece";
    });
}

TEST_F(SlopersViewTest, EveryButtonShowsItsPiece)
{
    WithView([](View view) {
        for (const SloperPiece& piece : SloperPieces()) {
            Press(view, piece.id);
            // The click changes the choice; the repaint brings the preview up to date before its
            // ink is counted.
            vwRepaint(view, true);
            EXPECT_EQ(Style.CurrentStyleIndex, piece.id);
            EXPECT_TRUE(vwIsFieldChecked(view, piece.id));
            EXPECT_GT(InkIn(view), 50) << piece.id;
        }
        EXPECT_FALSE(vwIsFieldChecked(view, 801)) << "one button down at a time";
    });
}

TEST_F(SlopersViewTest, Button903DraftsTheBackNecklineWithCode103)
{
    WithView([](View view) {
        // The title is written when the piece is drafted, which happens on painting. Counting the
        // ink grabs the preview and so paints it, and has to come before the title is read.
        Press(view, 903);
        EXPECT_GT(InkIn(view), 50);  // painted
        EXPECT_STREQ(Draft.PieceTitle, "V-Neck Back");
        Press(view, 904);
        EXPECT_GT(InkIn(view), 50);
        EXPECT_STREQ(Draft.PieceTitle, "Round neckline Back");
    });
}

TEST_F(SlopersViewTest, ZoomButtonsStopAtTheirLimits)
{
    WithView([](View view) {
        // Taken at the opening zoom of 10, to be compared with the same piece at 11.
        const int inkAt10 = InkIn(view);
        Press(view, ZoomControlA);  // "+"
        EXPECT_EQ(Style.ViewZoom, 11);
        vwRepaint(view, true);
        EXPECT_GT(InkIn(view), inkAt10) << "a larger piece";
        Press(view, ZoomControlB);  // "-"
        EXPECT_EQ(Style.ViewZoom, 10);

        // Set directly to the limit, which saves twenty presses from 10. The press must then leave
        // 30 as it is, and likewise 1 at the lower end.
        Style.ViewZoom = 30;
        Press(view, ZoomControlA);
        EXPECT_EQ(Style.ViewZoom, 30);
        Style.ViewZoom = 1;
        Press(view, ZoomControlB);
        EXPECT_EQ(Style.ViewZoom, 1);
    });
}

TEST_F(SlopersViewTest, DrawCapturesThePieceAndTheZoomComesBack)
{
    // Set before the view opens, since Draw is shown only when there is an editor to draw into.
    Views.OpenPatternEditor = FakeEditor;
    WithView([](View view) {
        EXPECT_TRUE(FieldWidget(view, DrawControl)->isVisible());
        // Differs from both the opening zoom and the capture zoom of 16, so a zoom that was not
        // given back cannot pass unnoticed.
        Style.ViewZoom = 12;
        Press(view, DrawControl);
        EXPECT_EQ(editorCall.calls, 1);
        // The editor's flag is the reverse of PatternIsFront: the front bodice gives 0 and 1, and
        // the back neckline 903 gives 1 and 0.
        EXPECT_EQ(editorCall.frontFlag, 0) << "the front bodice is a front";
        EXPECT_EQ(editorCall.zoomAtOpening, 16) << "captured at the capture zoom";
        EXPECT_GT(editorCall.points, 10);
        EXPECT_EQ(Style.PatternIsFront, 1);
        EXPECT_EQ(Style.ViewZoom, 12) << "the view's zoom, whatever the editor did";
        EXPECT_EQ(Draft.CaptureMode, 0);
        EXPECT_TRUE(ViewWidget(view)->isEnabled());

        Press(view, 903);
        Press(view, DrawControl);
        EXPECT_EQ(editorCall.frontFlag, 1) << "a back";
        EXPECT_EQ(Style.PatternIsFront, 0);
        EXPECT_EQ(Style.ViewZoom, 12);
    });
}

TEST_F(SlopersViewTest, PrintAsksAtTheTypedScaleAndPrintsTheTiledPdf)
{
    QtPrinterBackend backend;
    const std::string pdf = TestTempPath("slopers.pdf");
    // A PDF left by an earlier run would make the check after the No answer fail.
    std::filesystem::remove(pdf);
    Printing.Backend = &backend;
    Printing.Setup = PdfSetup("Letter", pdf);
    InstallPrintProgressDialog();
    WithView([&](View view) {
        // Print reads the scale from the field when it is pressed, so typing is enough and nothing
        // has to confirm the number.
        FieldWidget<QLineEdit>(view, PrintScaleControl)->setText("50");
        dialogs.answers = {MsgAnswer::No};
        Press(view, PrintControl);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].text, "Print currently showing pattern at scale: 50%");
        EXPECT_EQ(dialogs.shown[0].title, "Print sloper");
        EXPECT_FALSE(std::filesystem::exists(pdf));

        FieldWidget<QLineEdit>(view, PrintScaleControl)->setText("100");
        dialogs.answers = {MsgAnswer::Yes};
        Press(view, PrintControl);
        EXPECT_EQ(dialogs.shown.back().text, "Print currently showing pattern at scale: 100%");
        EXPECT_TRUE(ViewWidget(view)->isEnabled()) << "enabled again after the job";
        // Printing drafts the piece at the printer's scale, so the preview is painted afresh to
        // show that it has its own scale back.
        vwRepaint(view, true);
        EXPECT_GT(InkIn(view), 100) << "the preview is back at its zoom";
    });
    std::ifstream file(pdf, std::ios::binary);
    const std::string content{std::istreambuf_iterator<char>(file), {}};
    ASSERT_EQ(content.substr(0, 5), "%PDF-");
    // The bodice is wider and longer than a Letter page at full size.
    std::size_t pages = 0;
    // The line end belongs to the search text: without it the "/Type /Pages" node of the page tree
    // would be counted as a page.
    for (std::size_t at = content.find("/Type /Page\n"); at != std::string::npos;
         at = content.find("/Type /Page\n", at + 1))
        ++pages;
    EXPECT_GE(pages, 2u) << content.size();
}

TEST_F(SlopersViewTest, TheOutputBesideTheScalePrintsOneA0PageOrTilesWithTheBoxesAsChecked)
{
    QtPrinterBackend backend;
    const std::string pdf = TestTempPath("slopers-output.pdf");
    Printing.Backend = &backend;
    Printing.Setup = PdfSetup("Letter", pdf);
    InstallPrintProgressDialog();
    // Removes the old file first, so that the count can only come from this job, and supplies one
    // Yes for the one question each print asks.
    auto print = [&](View v) {
        std::filesystem::remove(pdf);
        dialogs.answers = {MsgAnswer::Yes};
        Press(v, PrintControl);
        return PageCount(pdf);
    };
    WithView([&](View v) {
        EXPECT_TRUE(vwIsFieldChecked(v, PageMapBox));
        EXPECT_TRUE(vwIsFieldChecked(v, SkipBlankBox));
        EXPECT_EQ(vwGetFieldString(v, OutputList), "Tiled pages");
        // At least two tiles and one map; the exact number is kept so that the next print can be
        // compared with it.
        const int tiled = print(v);
        EXPECT_GE(tiled, 3) << "the bodice's pages and their map";

        FieldWidget<QCheckBox>(v, PageMapBox)->click();
        EXPECT_EQ(print(v), tiled - 1) << "no page map";

        auto* output = FieldWidget<QComboBox>(v, OutputList);
        output->setFocus();
        // A key press changes the list as a user would, and so also runs whatever follows a user's
        // choice, such as disabling the boxes.
        SendKey(output, Qt::Key_Down);
        EXPECT_EQ(vwGetFieldString(v, OutputList), "One A0 page");
        EXPECT_FALSE(FieldWidget(v, PageMapBox)->isEnabled()) << "the boxes go with tiles";
        EXPECT_EQ(print(v), 1);
        // A0 is 841 by 1189 mm; at 72 points to 25.4 mm that makes 2384 by 3370 points.
        EXPECT_TRUE(Contains(PageSize(pdf), R"(^2384 x 3370 pts \(A0\))")) << PageSize(pdf);
        EXPECT_NE(PageText(pdf, 1).find("Scale: 100%"), std::string::npos);

        // Back to tiles, to show that the boxes are enabled again and not lost for good.
        SendKey(output, Qt::Key_Up);
        EXPECT_TRUE(FieldWidget(v, PageMapBox)->isEnabled());
    });
    // One question for each of the three calls of print: tiled, tiled without the map, and A0.
    EXPECT_EQ(dialogs.shown.size(), 3u) << "the question before each print, nothing else";
}
