// The blouse and top view driven as the user drives it: the buttons show
// what the choices say, the garment's picture and title, the piece buttons
// change the preview, Draw captures the shown piece for the editor the right
// way up, and a drafting fault is told once.
#include "canvas/DraftContext.h"
#include "draft/StyleState.h"
#include "measure/MeasurementFiles.h"
#include "measure/MeasurementRecord.h"
#include "platform/ScriptedDialogs.h"
#include "platform/qt/ViewControls.h"
#include "StyleViewTestSupport.h"
#include "platform_qt/Mnemonics.h"
#include "support/ScratchFolder.h"
#include "views/BlouseView.h"
#include "views/GarmentPrint.h"
#include "views/StyleNames.h"
#include "views/windows/BlouseViewWindow.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace blouse_view;

namespace {

const std::string ShippedData = QUILLMARK_SOURCE_DIR "/data";

QAbstractButton* Button(View view, int id) { return FieldWidget<QAbstractButton>(view, id); }

// A press as the user makes it: on a button the view shows and enables.
void Press(View view, int id)
{
    QAbstractButton* button = Button(view, id);
    ASSERT_NE(button, nullptr) << id;
    ASSERT_TRUE(button->isVisible() && button->isEnabled()) << id;
    button->click();
}

std::string PictureShown(View view)
{
    auto* picture = dynamic_cast<PictureControl*>(FieldWidget(view, StylePictureControl));
    return picture && !picture->Shown().IsNull() ? picture->Source().toStdString() : "";
}

std::string PictureOf(const BlouseView& choices)
{
    char stem[16];
    std::snprintf(stem, sizeof stem, "bl%02d%02d", choices.StyleIndex(), choices.OptionIndex());
    return "@BITMAP(" + StylePicturePath(stem) + ")";
}

constexpr int PieceButtons[] = {FrontButton, BackButton, SleeveButton, CollarButton};

class BlouseViewWindowTest : public StyleViewTest {
protected:
    ScratchFolder folder;

    void SetUp() override
    {
        StyleViewTest::SetUp();
        std::filesystem::copy_file(ShippedData + "/names.txt", StyleNamesFile);
    }

    // Opens the view, runs `steps` in it once it is up, and closes it.
    void WithView(const std::function<void(View)>& steps)
    {
        bool ran = false;
        WhenLoopRuns([&] {
            View view = vwGetView(HandleOf(QApplication::activeModalWidget()));
            ASSERT_NE(view, nullptr);
            vwRepaint(view, true);
            steps(view);
            ran = true;
            Button(view, IdCancel)->click();
        });
        EXPECT_EQ(ShowBlouseView(nullptr), 0);
        EXPECT_TRUE(ran);
    }
};

}  // namespace

TEST_F(BlouseViewWindowTest, OpensOnTheSemiFittedBlouseWithItsPictureAndTitle)
{
    Style.CurrentStyleIndex = 0;  // as a failed check elsewhere leaves it
    WithView([](View view) {
        EXPECT_EQ(vwGetCaption(view), "Long sleeve semi-fitted blouses");
        EXPECT_EQ(Style.CurrentStyleIndex, 1);
        EXPECT_EQ(Style.StyleOptionIndex, 1);
        EXPECT_EQ(PictureShown(view), "@BITMAP(" + ShippedData + "/pictures/bl0101.svg)");
        EXPECT_GT(NonWhitePixels(PreviewImage(view)), 100) << "the front is drawn";
        EXPECT_EQ(vwGetFieldString(view, StatusControl), "");
        for (int id : {203, 501, 517, 513, 210})
            EXPECT_TRUE(vwIsFieldChecked(view, id)) << id;
        EXPECT_FALSE(Button(view, CollarButton)->isEnabled()) << "the jewel neckline has no collar";
        EXPECT_FALSE(FieldWidget(view, 243)->isVisible()) << "no closures for this garment";
        EXPECT_FALSE(FieldWidget(view, 244)->isVisible()) << "nor pockets";
        EXPECT_FALSE(FieldWidget(view, DrawControl)->isVisible()) << "no editor to draw into";

        // Every paint starts from the choices and an empty status line.
        vwSetFieldString(view, StatusControl, "Sleeve measurements incomplete.");
        Style.CurrentStyleIndex = 0;
        EXPECT_GT(NonWhitePixels(PreviewImage(view)), 100);
        EXPECT_EQ(vwGetFieldString(view, StatusControl), "");
        EXPECT_EQ(Style.CurrentStyleIndex, 1);

        PressKey(view, Qt::Key_Return);
        EXPECT_EQ(Style.ViewZoom, 10) << "Enter presses no button";
        EXPECT_TRUE(ViewWidget(view)->isVisible());

        // In this view 230 is the "-" and 231 the "+".
        const int inkAt10 = NonWhitePixels(PreviewImage(view));
        Press(view, ZoomControlB);
        EXPECT_EQ(Style.ViewZoom, 11);
        EXPECT_GT(NonWhitePixels(PreviewImage(view)), inkAt10);
        Press(view, ZoomControlA);
        EXPECT_EQ(Style.ViewZoom, 10);
        Press(view, 207);
    });
    EXPECT_EQ(Style.CurrentStyleIndex, 13) << "closing keeps the last choice";
}

// Whatever the presses, every button shows as the choices say, and the
// caption and picture are the style's.
TEST_F(BlouseViewWindowTest, ButtonsTitleAndPictureFollowTheChoices)
{
    const std::vector<std::vector<int>> walks = {
        {504, 515, 521},
        {204, 520, 514},            // the V neckline takes the neck tucks away
        {204, 510, 516, 513},       // the band collar takes the placket away
        {205, 503, 510, 506},
        {206, 502, 516, 505},
        {207, 504, 518, 516},
        {208, 502, 518, 515},
        {209, 503, 511, 505},
        {203, 209, 509, 207},       // a new garment starts afresh
    };
    std::vector<int> ids;
    for (int id = FirstGroup; id <= CollarButton; ++id)
        ids.push_back(id);
    for (int id = FirstSleeve; id <= LastStyling; ++id)
        ids.push_back(id);
    WithView([&](View view) {
        for (const std::vector<int>& walk : walks) {
            BlouseView choices;
            Press(view, FirstGroup);
            for (int id : walk) {
                SCOPED_TRACE(testing::Message() << "press " << id);
                Press(view, id);
                choices.Click(id);
                for (int button : ids) {
                    SCOPED_TRACE(button);
                    const QAbstractButton* shown = Button(view, button);
                    ASSERT_NE(shown, nullptr);
                    ASSERT_EQ(shown->isVisible(), choices.Shown(button));
                    if (!choices.Shown(button))
                        continue;
                    EXPECT_EQ(shown->text().toStdString(), choices.Label(button));
                    EXPECT_EQ(shown->isEnabled(), choices.Enabled(button));
                    EXPECT_EQ(shown->isChecked(), choices.Checked(button));
                }
                EXPECT_EQ(vwGetCaption(view), StyleCaption(choices.StyleIndex()));
                EXPECT_EQ(PictureShown(view), PictureOf(choices));
                EXPECT_EQ(Style.StyleOptionIndex, choices.OptionIndex());
            }
        }
    });
}

// Each garment relabels the option buttons; with each, Alt and a letter
// still presses Help, Draw or Print. The option buttons outnumber the
// letters of their texts, so some of them share a letter, which then moves
// the focus among them.
TEST_F(BlouseViewWindowTest, EveryGarmentLeavesTheActionsTheirLetters)
{
    Views.OpenPatternEditor = FakeEditor;  // Draw shows only with an editor
    WithView([](View view) {
        for (int group = FirstGroup; group <= LastGroup; ++group) {
            Press(view, group);
            EXPECT_EQ(MnemonicClashes(ViewWidget(view), true), std::vector<std::string>{}) << group;
        }
    });
}

TEST_F(BlouseViewWindowTest, PieceButtonsChangeThePreview)
{
    WithView([](View view) {
        Press(view, 207);
        std::vector<std::string> titles;
        std::vector<QImage> images;
        for (int piece : PieceButtons) {
            Press(view, piece);
            images.push_back(PreviewImage(view));
            titles.emplace_back(Draft.PieceTitle);
            EXPECT_TRUE(vwIsFieldChecked(view, piece));
            EXPECT_GT(NonWhitePixels(PreviewImage(view)), 50) << piece;
            EXPECT_EQ(vwGetFieldString(view, StatusControl), "") << piece;
        }
        for (std::size_t i = 1; i < images.size(); ++i) {
            EXPECT_NE(images[i], images[i - 1]) << "piece " << i;
            EXPECT_NE(titles[i], titles[i - 1]) << "piece " << i;
        }

        // The semi-fitted blouse has no collar: the button goes grey and the
        // preview white until another piece is chosen.
        Press(view, 203);
        EXPECT_FALSE(Button(view, CollarButton)->isEnabled());
        EXPECT_EQ(NonWhitePixels(PreviewImage(view)), 0);
        Press(view, BackButton);
        EXPECT_GT(NonWhitePixels(PreviewImage(view)), 50);

        // Nor has a sleeveless fitted dress shirt a sleeve.
        Press(view, 207);
        Press(view, SleeveButton);
        EXPECT_GT(NonWhitePixels(PreviewImage(view)), 50);
        Press(view, 504);
        EXPECT_EQ(Style.CurrentStyleIndex, 16);
        EXPECT_FALSE(Button(view, SleeveButton)->isEnabled());
        EXPECT_EQ(NonWhitePixels(PreviewImage(view)), 0);
        EXPECT_EQ(vwGetFieldString(view, StatusControl), "");
    });
}

// The editor is told which way each piece's points run: fronts and sleeves
// are drafted y upward, backs and collars y downward.
TEST_F(BlouseViewWindowTest, DrawOpensTheEditorOnTheShownPieceTheRightWayUp)
{
    Views.OpenPatternEditor = FakeEditor;
    WithView([&](View view) {
        EXPECT_TRUE(FieldWidget(view, DrawControl)->isVisible());
        Press(view, 209);
        Style.ViewZoom = 12;
        const struct {
            int piece, frontFlag, patternIsFront;
        } cases[] = {
            {FrontButton, 0, 1}, {BackButton, 1, 0}, {SleeveButton, 0, 1}, {CollarButton, 1, 0}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.piece);
            Press(view, c.piece);
            EXPECT_GT(NonWhitePixels(PreviewImage(view)), 50);
            const std::string shownTitle = Draft.PieceTitle;
            const int calls = editorCall.calls;
            Press(view, DrawControl);
            EXPECT_EQ(editorCall.calls, calls + 1);
            EXPECT_EQ(editorCall.frontFlag, c.frontFlag);
            EXPECT_EQ(Style.PatternIsFront, c.patternIsFront);
            EXPECT_EQ(editorCall.title, shownTitle) << "the piece the preview showed";
            EXPECT_GT(editorCall.points, 10);
            EXPECT_EQ(editorCall.zoomAtOpening, 16) << "captured at the capture zoom";
            EXPECT_EQ(Style.ViewZoom, 12) << "the view's zoom, whatever the editor did";
            EXPECT_EQ(Draft.CaptureMode, 0);
            EXPECT_TRUE(ViewWidget(view)->isEnabled());
        }
        EXPECT_TRUE(dialogs.shown.empty());

        // A sleeveless pullover's sleeve is nothing to draw.
        Press(view, SleeveButton);
        Press(view, 503);
        EXPECT_FALSE(Button(view, DrawControl)->isEnabled());
        Press(view, 502);
        EXPECT_TRUE(Button(view, DrawControl)->isEnabled());
    });
}

// The print dialog gets the choices as the view has them, and leaves them
// so: a sleeveless fitted dress shirt offers no sleeve and is still shown
// after a Cancel.
TEST_F(BlouseViewWindowTest, PrintOpensTheDialogOnTheChoicesAndLeavesThem)
{
    WithView([&](View view) {
        Press(view, 207);
        Press(view, 504);
        Press(view, BackButton);
        bool printing = false;
        WhenLoopRuns([&] {
            View dialog = vwGetView(HandleOf(QApplication::activeModalWidget()));
            ASSERT_NE(dialog, nullptr);
            ASSERT_EQ(vwGetViewTemplate(dialog), 1901);
            printing = true;
            EXPECT_FALSE(ViewWidget(view)->isEnabled()) << "the view waits behind the dialog";
            EXPECT_EQ(vwGetFieldString(dialog, 298), "Fitted dress shirt");
            EXPECT_EQ(vwGetFieldString(dialog, 297), "Sleeveless");
            EXPECT_FALSE(Button(dialog, garment_print::SleeveBox)->isEnabled());
            EXPECT_TRUE(Button(dialog, garment_print::CollarBox)->isEnabled());
            Press(dialog, IdCancel);
        });
        Press(view, PrintControl);
        EXPECT_TRUE(printing);
        EXPECT_TRUE(ViewWidget(view)->isEnabled());
        EXPECT_GT(NonWhitePixels(PreviewImage(view)), 50) << "the back at the preview's zoom";
        EXPECT_EQ(Draft.UnitsPerInch, Style.ViewZoom);
        EXPECT_EQ(Style.CurrentStyleIndex, 16);
        EXPECT_EQ(vwGetCaption(view), "Fitted dress shirt - Sleeveless");
        EXPECT_TRUE(vwIsFieldChecked(view, 504));
        EXPECT_TRUE(vwIsFieldChecked(view, BackButton));
    });
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(BlouseViewWindowTest, AMeasurementFaultIsToldOnce)
{
    WithView([&](View view) {
        Measurements.Record.CenterFrontWaistLength = std::numeric_limits<float>::quiet_NaN();
        for (int i = 0; i < 3; ++i) {
            NonWhitePixels(PreviewImage(view));
            QApplication::processEvents();  // the posted fault
        }
        int told = 0;
        for (const MessageRequest& shown : dialogs.shown)
            told += shown.title == "Measurement error";
        EXPECT_EQ(told, 1);
        Press(view, 204);
        EXPECT_EQ(Style.CurrentStyleIndex, 5) << "the view is still in use";
    });
}

TEST_F(BlouseViewWindowTest, IncompleteMeasurementsKeepTheViewShut)
{
    Measurements.Record.BackFullLength = 0;
    Style.CurrentStyleIndex = 7;
    EXPECT_EQ(ShowBlouseView(nullptr), -1);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Back measurements incomplete.");
    EXPECT_EQ(dialogs.shown[0].title, "Incomplete measurements");
    EXPECT_EQ(Style.CurrentStyleIndex, 0);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(BlouseViewWindowTest, AViewThatCannotBeMadeIsToldAndNothingOpens)
{
    const TempResources noLayouts;
    EXPECT_EQ(ShowBlouseView(nullptr), -1);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Unable to display view");
    EXPECT_EQ(dialogs.shown[0].title, "System Error");
}
