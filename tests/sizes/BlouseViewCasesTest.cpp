// The standard-size cases hold exactly what the blouse and top view drafts
// for its fronts and sleeves.

#include "sizes/RoutineCases.h"

#include "views/BlouseView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

// A call with the style and option index it is drafted under, as text.
std::string Key(const std::string& routine, const std::vector<double>& arguments, int styleIndex,
                int optionIndex)
{
    std::string key = routine;
    // std::to_string writes six decimals, so 100 becomes "100.000000". Both sides of the
    // comparison must build their keys here, or equal calls would differ as text.
    for (double a : arguments)
        key += " " + std::to_string(a);
    return key + " CurrentStyleIndex=" + std::to_string(styleIndex) +
           " StyleOptionIndex=" + std::to_string(optionIndex);
}

// Value of the first "name=value" entry, or -1 when the case has no such setting. The "=" in the
// prefix keeps a longer name that starts the same from matching.
int Setting(const RoutineCase& c, const std::string& name)
{
    for (const std::string& s : c.settings)
        if (s.rfind(name + "=", 0) == 0)
            return std::stoi(s.substr(name.size() + 1));
    return -1;
}

// Compared with routine names by exact text. A front the view sends but this list lacks would be
// missing from `fronts` and break the equality below.
const char* const FrontRoutines[] = {
    "DraftSemiFittedFront",  "DraftSemiFittedUnderarmDartFront", "DraftSemiFittedShoulderDartFront",
    "DraftLooseBlouseFront", "DraftTunicFront",                  "DraftPrincessShirtFront",
    "DraftLooseShirtFront",  "DraftFittedPulloverFront",
};

}  // namespace

TEST(BlouseViewCases, CaseListHoldsEveryFrontAndSleeveTheViewDrafts)
{
    std::vector<std::string> unlisted;
    std::set<std::string> listed, fronts;
    for (const RoutineCase& c : EveryRoutineCase(unlisted)) {
        const std::string key = Key(c.routine->name, c.arguments, Setting(c, "CurrentStyleIndex"),
                                    Setting(c, "StyleOptionIndex"));
        listed.insert(key);
        if (std::find(std::begin(FrontRoutines), std::end(FrontRoutines), std::string(c.routine->name)) !=
            std::end(FrontRoutines))
            fronts.insert(key);
    }
    std::set<std::string> sent;
    // Views that lead to the same call under the same indexes collapse into one key, since `sent`
    // is a set.
    for (const BlouseView& view : ReachableBlouseViews())
        for (GarmentPiece piece :
             {GarmentPiece::Front, GarmentPiece::Back, GarmentPiece::Sleeve, GarmentPiece::Collar})
            if (const std::optional<PieceCall> call = view.PieceCallFor(piece)) {
                const std::string key = Key(call->routine, call->arguments, view.StyleIndex(), view.OptionIndex());
                // Backs, sleeves and collars are checked in this direction only; listed cases of
                // theirs that no view sends pass unnoticed.
                EXPECT_TRUE(listed.count(key)) << key;
                if (piece == GarmentPiece::Front)
                    sent.insert(key);
            }
    // The fronts have no case the view cannot send.
    EXPECT_EQ(fronts, sent);
    // The equality alone would also hold if both sets shrank together or were empty.
    EXPECT_EQ(sent.size(), 304u);
}
