// The pants view driven as the user drives it: every button and box as the
// view's rules leave them, the style picture and the shown piece, the
// information window of an elastic-only record, zoom, and Draw.
#include "canvas/DraftContext.h"
#include "draft/StyleState.h"
#include "measure/MeasurementFiles.h"
#include "measure/MeasurementRecord.h"
#include "platform/ScriptedDialogs.h"
#include "platform/qt/ViewControls.h"
#include "StyleViewTestSupport.h"
#include "platform_qt/Mnemonics.h"
#include "views/PantsView.h"
#include "views/StyleNames.h"
#include "views/windows/PantsViewWindow.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QImage>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace pants_view;

namespace {

// The stem of the picture the picture control shows ("" for none).
std::string ShownPicture(View view)
{
    auto* picture = dynamic_cast<PictureControl*>(WidgetOf(vwGetFieldWindow(view, StylePictureControl)));
    if (!picture || picture->Shown().IsNull())
        return "";
    const std::string source = picture->Source().toStdString();
    const auto slash = source.rfind('/');
    const auto dot = source.rfind(".svg)");
    return slash == std::string::npos || dot == std::string::npos ? source
                                                                   : source.substr(slash + 1, dot - slash - 1);
}

// Clicks as the user clicks: a disabled control takes no click.
void Click(View view, int id)
{
    auto* button = FieldWidget<QAbstractButton>(view, id);
    ASSERT_NE(button, nullptr) << id;
    button->click();
}

// Every control of the view as the model says it should be, as one text
// each ("523 enabled checked"), so that a mismatch names its control.
std::vector<std::string> Shown(View view)
{
    std::vector<std::string> states;
    for (int id : PantsViewControls)
        states.push_back(std::to_string(id) + (vwGetFieldWindow(view, id) && FieldWidget(view, id)->isEnabled()
                                                   ? " enabled" : " disabled") +
                         (vwIsFieldChecked(view, id) ? " checked" : ""));
    return states;
}
std::vector<std::string> Expected(const PantsView& model)
{
    std::vector<std::string> states;
    for (int id : PantsViewControls)
        states.push_back(std::to_string(id) + (model.Enabled(id) ? " enabled" : " disabled") +
                         (model.Checked(id) ? " checked" : ""));
    return states;
}

// Runs `act` on the next modal view of `templateId` once it is up.
void WhenViewShows(int templateId, std::function<void(View)> act)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, templateId, act] {
        QWidget* widget = QApplication::activeModalWidget();
        const View view = widget ? vwGetView(HandleOf(widget)) : nullptr;
        if (!view || vwGetViewTemplate(view) != templateId)
            return;
        timer->stop();
        timer->deleteLater();
        act(view);
    });
    timer->start();
}

class PantsViewWindowTest : public StyleViewTest {
protected:
    // Opens the view, runs `steps` in it once it is up, and closes it.
    void WithView(const std::function<void(View)>& steps)
    {
        bool ran = false;
        WhenViewShows(PantsTemplate, [&](View view) {
            PreviewImage(view);
            steps(view);
            ran = true;
            Click(view, IdCancel);
        });
        EXPECT_EQ(ShowPantsView(nullptr), 0);
        EXPECT_TRUE(ran);
    }
};

}  // namespace

TEST_F(PantsViewWindowTest, OpensOnTheBasicPantsFrontWithEveryStyleAndItsPicture)
{
    WithView([](View view) {
        EXPECT_EQ(vwGetCaption(view), "Pants Patterns -- Measurements of woman12.std");
        EXPECT_EQ(Style.CurrentStyleIndex, FrontShown);
        EXPECT_EQ(Shown(view), Expected(PantsView(false)));
        for (int id : {FrontButton, Basic, Darts, BasicWaistband, SideZipper})
            EXPECT_TRUE(vwIsFieldChecked(view, id)) << id;
        EXPECT_FALSE(FieldWidget(view, VentBox)->isEnabled());
        for (int id = Basic; id <= Stretch; ++id) {
            auto* button = FieldWidget<QPushButton>(view, id);
            ASSERT_NE(button, nullptr) << id;
            EXPECT_FALSE(button->icon().isNull()) << id;
            EXPECT_FALSE(button->text().isEmpty()) << id;
        }
        EXPECT_EQ(ShownPicture(view), "bp1");
        EXPECT_GT(NonWhitePixels(PreviewImage(view)), 500) << "the front is drawn";
        EXPECT_STREQ(Draft.PieceTitle, "Basic pant front   Dart");
        EXPECT_EQ(vwGetFieldString(view, StatusControl), "");
        EXPECT_FALSE(FieldWidget(view, DrawControl)->isVisible()) << "no editor to draw into";
    });
    EXPECT_EQ(Views.ShowInfoAgain, 1) << "no information for a record that carries every style";
}

// The window mirrors the view's rules after every click, and shows the
// picture the rules name.
TEST_F(PantsViewWindowTest, ClicksFollowTheRulesAndThePictureFollowsTheChoices)
{
    struct Case {
        std::vector<int> clicks;
        const char* picture;
    };
    const Case cases[] = {
        {{Basic, Pleats, PocketBox, CuffBox}, "bpc5"},
        {{WovenShorts, PocketBox, VentBox}, "wsh5v"},
        {{WovenShorts, CuffBox, VentBox}, "wshc1"},  // the cuff locks the vent out
        {{StraightLeg, Gathers, Placket, CuffBox}, "slp3"},  // no cuff on a straight leg
        {{Basic, FrontElastic, PocketBox}, "bpe2"},
        {{Basic, BackElastic, Pleats}, "bp2"},
        {{KnitShorts, VentBox, PocketBox}, "kshort12"},
        {{Hiphugger, PocketBox, CuffBox, BackZipper}, "hh1"},
        {{Jeans, Darts, Pleats}, "jeans"},
        {{Flair, PocketBox}, "fl2"},
        {{Capri, BackZipper, PocketBox}, "capri2"},
        {{Stretch, BackElastic}, "stretch"},
    };
    WithView([&](View view) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.picture);
            PantsView model(false);
            for (int id : c.clicks) {
                Click(view, id);
                model.Click(id);
                ASSERT_EQ(Shown(view), Expected(model)) << "after " << id;
            }
            const QImage image = PreviewImage(view);
            EXPECT_EQ(Views.PictureName, BuildPantsPictureName(model.Choices()));
            EXPECT_EQ(ShownPicture(view), c.picture);
            EXPECT_GT(NonWhitePixels(image), 500);
        }
    });
}

// Alt and a letter press one control each; Enter presses none of the push
// buttons (the style buttons among them) whatever has the focus.
TEST_F(PantsViewWindowTest, KeysPressOnlyWhatTheyName)
{
    Views.OpenPatternEditor = FakeEditor;  // Draw shows only with an editor
    WithView([](View view) {
        EXPECT_EQ(MnemonicClashes(ViewWidget(view)), std::vector<std::string>{});
        Click(view, Jeans);
        FieldWidget(view, FrontButton)->setFocus();
        PressKey(view, Qt::Key_Return);
        EXPECT_TRUE(ViewWidget(view)->isVisible());
        EXPECT_TRUE(vwIsFieldChecked(view, Jeans)) << "Enter chose no other style";
        EXPECT_FALSE(vwIsFieldChecked(view, Basic));
        EXPECT_EQ(Style.ViewZoom, 10);
    });
}

TEST_F(PantsViewWindowTest, TheJeansPocketStaysCheckedAndGauchoClearsTheVent)
{
    WithView([](View view) {
        Click(view, Jeans);
        EXPECT_TRUE(vwIsFieldChecked(view, PocketBox));
        Click(view, PocketBox);
        EXPECT_TRUE(vwIsFieldChecked(view, PocketBox)) << "unchecking leaves it checked";
        Click(view, PocketBox);
        EXPECT_TRUE(vwIsFieldChecked(view, PocketBox));

        Click(view, WovenShorts);
        Click(view, VentBox);
        EXPECT_TRUE(vwIsFieldChecked(view, VentBox));
        EXPECT_FALSE(FieldWidget(view, CuffBox)->isEnabled()) << "vent and cuff exclude each other";
        Click(view, Gaucho);
        EXPECT_FALSE(vwIsFieldChecked(view, VentBox));
        EXPECT_FALSE(FieldWidget(view, VentBox)->isEnabled());
        PreviewImage(view);
        EXPECT_EQ(ShownPicture(view), "gaucho1");
        EXPECT_EQ(std::string(Draft.PieceTitle).find("Vent"), std::string::npos) << Draft.PieceTitle;
    });
}

TEST_F(PantsViewWindowTest, FrontAndBackButtonsChangeThePreview)
{
    WithView([](View view) {
        const QImage front = PreviewImage(view);
        Click(view, BackButton);
        PreviewImage(view);
        EXPECT_EQ(Style.CurrentStyleIndex, BackShown);
        EXPECT_TRUE(vwIsFieldChecked(view, BackButton));
        EXPECT_FALSE(vwIsFieldChecked(view, FrontButton));
        EXPECT_STREQ(Draft.PieceTitle, "Basic pant Back");
        const QImage back = PreviewImage(view);
        EXPECT_GT(NonWhitePixels(back), 500);
        EXPECT_NE(back, front);

        // A new style keeps the back in view; the flair has a back of its own.
        Click(view, Flair);
        PreviewImage(view);
        EXPECT_EQ(Style.CurrentStyleIndex, BackShown);
        EXPECT_EQ(ShownPicture(view), "fl1");
        EXPECT_GT(NonWhitePixels(PreviewImage(view)), 500);

        Click(view, Basic);
        Click(view, FrontButton);
        PreviewImage(view);
        EXPECT_EQ(Style.CurrentStyleIndex, FrontShown);
        EXPECT_EQ(PreviewImage(view), front);
    });
}

// Print hands the choices to the pants print dialog; the view is as it was
// when the dialog closes.
TEST_F(PantsViewWindowTest, PrintOpensThePrintDialogOnTheChoices)
{
    constexpr int PantsPrintTemplate = 1500, StyleNameText = 298, DescriptionText = 297, PictureText = 242;
    struct DialogText {
        std::string style, description, picture;
    };
    std::vector<DialogText> dialogsShown;
    const auto printAndCancel = [&](View view) {
        WhenViewShows(PantsPrintTemplate, [&](View print) {
            dialogsShown.push_back({vwGetFieldString(print, StyleNameText),
                                    vwGetFieldString(print, DescriptionText),
                                    vwGetFieldString(print, PictureText)});
            Click(print, IdCancel);
        });
        Click(view, PrintControl);
    };
    WithView([&](View view) {
        const std::vector<int> clicks = {WovenShorts, PocketBox, VentBox};
        PantsView model(false);
        for (int id : clicks) {
            Click(view, id);
            model.Click(id);
        }
        printAndCancel(view);
        ASSERT_EQ(dialogsShown.size(), 1u);
        EXPECT_EQ(dialogsShown[0].style, "Woven shorts");
        EXPECT_EQ(dialogsShown[0].description, "Darts   Side zipper   Basic Waistband   Pocket   Vent");
        EXPECT_NE(dialogsShown[0].picture.find("/wsh5v.svg"), std::string::npos) << dialogsShown[0].picture;
        EXPECT_TRUE(ViewWidget(view)->isEnabled());
        EXPECT_EQ(Shown(view), Expected(model)) << "the choices unchanged";
        EXPECT_GT(NonWhitePixels(PreviewImage(view)), 500);

        // Gaucho after vented shorts: no vent in what is printed.
        Click(view, Gaucho);
        printAndCancel(view);
        ASSERT_EQ(dialogsShown.size(), 2u);
        EXPECT_EQ(dialogsShown[1].style, "Gaucho");
        EXPECT_EQ(dialogsShown[1].description, "Elastic Waistband");
    });
}

TEST_F(PantsViewWindowTest, ZoomButtonsAreMinusThenPlus)
{
    WithView([](View view) {
        const int inkAt10 = NonWhitePixels(PreviewImage(view));
        Click(view, ZoomControlA);
        EXPECT_EQ(Style.ViewZoom, 9);
        EXPECT_LT(NonWhitePixels(PreviewImage(view)), inkAt10) << "a smaller piece";
        Click(view, ZoomControlB);
        EXPECT_EQ(Style.ViewZoom, 10);
    });
}

// The back is drafted y upward like the front: the editor takes both as a
// front, the hem below the waist.
TEST_F(PantsViewWindowTest, DrawOpensTheEditorOnTheShownPieceUpTheRightWay)
{
    Views.OpenPatternEditor = FakeEditor;
    WithView([](View view) {
        EXPECT_TRUE(FieldWidget(view, DrawControl)->isVisible());
        Style.ViewZoom = 12;
        for (int piece : {FrontButton, BackButton}) {
            SCOPED_TRACE(piece);
            Click(view, piece);
            const int calls = editorCall.calls;
            Click(view, DrawControl);
            EXPECT_EQ(editorCall.calls, calls + 1);
            EXPECT_EQ(editorCall.frontFlag, 0) << "y upward";
            EXPECT_EQ(Style.PatternIsFront, 1);
            EXPECT_GT(editorCall.points, 20);
            EXPECT_LT(editorCall.lowest, -30) << "the hem is far below the waist";
            EXPECT_LT(editorCall.highest, 3) << "nothing much above the waist";
            EXPECT_EQ(Style.ViewZoom, 12) << "the view's zoom, whatever the editor did";
            EXPECT_EQ(Draft.CaptureMode, 0);
            EXPECT_TRUE(ViewWidget(view)->isEnabled());
        }
    });
}

TEST_F(PantsViewWindowTest, IncompleteMeasurementsKeepTheViewShut)
{
    Style.CurrentStyleIndex = 501;
    Record().HipCircumference = 0;
    // Should the view come up after all, it is closed and the test fails.
    bool shown = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            shown = true;
            modal->close();
        }
    });
    closer.start(5);
    EXPECT_EQ(ShowPantsView(nullptr), -1);
    EXPECT_FALSE(shown);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Pants measurements are incomplete.");
    EXPECT_EQ(dialogs.shown[0].title, "Incomplete measurements");
    EXPECT_EQ(Style.CurrentStyleIndex, 0);
}

TEST_F(PantsViewWindowTest, AViewThatCannotBeMadeIsToldAndNothingOpens)
{
    const TempResources noLayouts;
    EXPECT_EQ(ShowPantsView(nullptr), -1);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Unable to display view");
    EXPECT_EQ(dialogs.shown[0].title, "System Error");
    // The information window alike: the note counts as still wanted.
    EXPECT_TRUE(ShowPantsInformation(nullptr));
    EXPECT_EQ(dialogs.shown.size(), 2u);
}

// Hip 36 and back waist 19: only elastic waists, and the information window
// says why until the user switches it off.
TEST_F(PantsViewWindowTest, AHipTooSmallForTheWaistShowsTheInformationUntilSwitchedOff)
{
    Record().HipCircumference = 36;
    Record().BackWaist = 19;
    int informationShown = 0;
    // Opens the view; `answer` closes the information window, which is
    // expected to come unless `answer` is empty.
    const auto open = [&](const std::function<void(View)>& answer) {
        if (answer)
            WhenViewShows(PantsInformationTemplate, [&](View info) {
                ++informationShown;
                answer(info);
            });
        WithView([](View view) {
            QApplication::processEvents();  // the information comes once the view is up
            EXPECT_EQ(vwGetView(HandleOf(QApplication::activeModalWidget())), view);
            EXPECT_EQ(Shown(view), Expected(PantsView(true)));
            EXPECT_TRUE(vwIsFieldChecked(view, AllElastic));
            for (int id : {Darts, Pleats, Gathers, Hiphugger, BasicWaistband, BackElastic, Jeans, Capri})
                EXPECT_FALSE(FieldWidget(view, id)->isEnabled()) << id;
            EXPECT_GT(NonWhitePixels(PreviewImage(view)), 500);
            EXPECT_EQ(ShownPicture(view), "bpe1");
        });
    };

    // Closed with its box left checked: it comes again next time.
    open([](View info) {
        EXPECT_EQ(vwGetCaption(info), "Information");
        EXPECT_EQ(vwGetFieldString(info, 101),
                  "Some styles cannot be drafted with the current measurements and these choices are disabled. "
                  "(Greyed out)");
        EXPECT_EQ(vwGetFieldString(info, 102), "Usually this means 1/2 of the hip circumference is smaller "
                                               "than the front or back waist measurement.");
        EXPECT_EQ(FieldWidget<QCheckBox>(info, ShowAgainControl)->text().toStdString(),
                  "Show this message again, if necessary.");
        EXPECT_TRUE(vwIsFieldChecked(info, ShowAgainControl));
        Click(info, IdOk);
    });
    EXPECT_EQ(informationShown, 1);
    EXPECT_EQ(Views.ShowInfoAgain, 1);

    // Unchecked but closed by the close box: nothing changes.
    open([](View info) {
        Click(info, ShowAgainControl);
        ViewWidget(info)->close();
    });
    EXPECT_EQ(informationShown, 2);
    EXPECT_EQ(Views.ShowInfoAgain, 1);

    // Unchecked and OK: not again in this run, though the rules stay.
    open([](View info) {
        Click(info, ShowAgainControl);
        Click(info, IdOk);
    });
    EXPECT_EQ(informationShown, 3);
    EXPECT_EQ(Views.ShowInfoAgain, 0);
    open(nullptr);
    EXPECT_EQ(informationShown, 3);
}
