// What the style views' window tests share: the standard size they draft
// on, the stand-in for the pattern editor, and the preview as it paints.
#pragma once

#include "canvas/DraftContext.h"
#include "draft/StyleState.h"
#include "measure/MeasurementFiles.h"
#include "platform/ScriptedDialogs.h"
#include "platform_qt/ViewTestSupport.h"
#include "views/StyleNames.h"
#include "views/windows/StyleView.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <string>

// What the pattern editor was handed by Draw, as the hook saw it.
struct EditorCall {
    int calls = 0;
    int frontFlag = -1;
    int points = 0;                  // captured nodes, the pen-up markers aside
    double lowest = 0, highest = 0;  // y of the captured nodes
    int styleIndex = 0, optionIndex = 0;
    int zoomAtOpening = 0;
    std::string title;
};
inline EditorCall editorCall;

// Set as Views.OpenPatternEditor: Draw shows only when there is an editor.
inline void FakeEditor(ViewTag*, int frontFlag)
{
    EditorCall call;
    call.calls = editorCall.calls + 1;
    call.frontFlag = frontFlag;
    call.lowest = 1e9;
    call.highest = -1e9;
    for (const PointNode& node : Captured.PointList) {
        if (node.x == PenUpMarker && node.y == PenUpMarker)
            continue;
        ++call.points;
        call.lowest = std::min(call.lowest, node.y);
        call.highest = std::max(call.highest, node.y);
    }
    call.styleIndex = Style.CurrentStyleIndex;
    call.optionIndex = Style.StyleOptionIndex;
    call.zoomAtOpening = Style.ViewZoom;
    call.title = Draft.PieceTitle;
    editorCall = call;
    Style.ViewZoom = 27;  // the editor zooms as it likes
}

// A style view's test starts on a standard size, with the shipped pictures,
// the preview at zoom 10 and no editor call yet.
class StyleViewTest : public testing::Test {
protected:
    explicit StyleViewTest(std::string size = "woman12.std") : size_(std::move(size)) {}

    void SetUp() override
    {
        editorCall = {};
        Views.PictureFolder = QUILLMARK_SOURCE_DIR "/data/pictures";
        const std::string record = QUILLMARK_SOURCE_DIR "/data/sizes/" + size_;
        ASSERT_TRUE(SetRecordFile(record.c_str()));
        ASSERT_EQ(LoadMeasurements(LoadRecordPath), 1);
        Style.ViewZoom = 10;
    }

    ScriptedDialogs dialogs;

private:
    std::string size_;
};

// The preview as it paints now (grabbing it paints it, and a paint shows
// the style picture too).
inline QImage PreviewImage(View view) { return FieldWidget(view, PreviewControl)->grab().toImage(); }
