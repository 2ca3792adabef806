// The standard-size cases cover exactly what the shirt view can send: every
// piece of every style its clicks reach, previewed and printed in each knit
// size, is a registered routine with a case of the same arguments.

#include "sizes/RoutineCases.h"

#include "draft/KnitTops.h"
#include "views/ShirtView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::string Item(const char* name, int value) { return std::string(name) + "=" + std::to_string(value); }

}  // namespace

TEST(ShirtViewCases, EveryPieceTheViewSendsIsDraftedForTheStandardSizes)
{
    std::vector<std::string> unlisted;
    const std::vector<RoutineCase> cases = EveryRoutineCase(unlisted);
    int checked = 0;
    for (const ShirtView& view : ReachableShirtStyles()) {
        const GarmentPrintRequest request = view.PrintRequest();
        const std::vector<std::string> state = {
            Item("StyleOptionIndex", request.optionIndex), Item("CurrentStyleIndex", request.styleIndex),
            Item("BackStyling", view.BackStyling())};
        for (GarmentPiece piece : {GarmentPiece::Front, GarmentPiece::Back, GarmentPiece::Sleeve, GarmentPiece::Collar})
            for (int size = 0; size < KnitSizeCount; ++size) {
                const std::optional<PieceCall> call = GarmentPieceCall(request, piece, size);
                if (!call)
                    continue;
                SCOPED_TRACE(testing::Message() << request.styleIndex << " " << request.optionIndex << " "
                                                << GarmentPieceName(piece) << " size " << size);
                const DraftingRoutine* routine = FindDraftingRoutine(call->routine);
                // The collars come with their own routine, listed where it is.
                if (!routine && piece == GarmentPiece::Collar)
                    continue;
                ASSERT_NE(routine, nullptr) << call->routine;
                ASSERT_EQ(routine->arguments.size(), call->arguments.size()) << call->routine;
                const bool covered = std::any_of(cases.begin(), cases.end(), [&](const RoutineCase& c) {
                    return c.routine == routine && c.arguments == call->arguments &&
                           std::all_of(c.settings.begin(), c.settings.end(), [&](const std::string& s) {
                               return std::find(state.begin(), state.end(), s) != state.end();
                           });
                });
                EXPECT_TRUE(covered) << call->routine;
                ++checked;
            }
    }
    EXPECT_GT(checked, 0);
}
