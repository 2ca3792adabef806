// Every combination of choices the pants view can send, found by clicking
// every enabled control of the view from its opening state, for a record
// that carries every style and for one that carries only elastic waists.
#pragma once

#include "views/PantsView.h"

#include <set>
#include <utility>
#include <vector>

inline std::vector<PantsChoices> EveryPantsChoice()
{
    std::set<std::pair<bool, PantsChoices>> visited;
    std::vector<PantsView> queue;
    std::set<PantsChoices> every;
    auto visit = [&](const PantsView& view) {
        if (visited.insert({view.ElasticOnly(), view.Choices()}).second) {
            queue.push_back(view);
            every.insert(view.Choices());
        }
    };
    visit(PantsView(false));
    visit(PantsView(true));
    while (!queue.empty()) {
        const PantsView view = queue.back();
        queue.pop_back();
        for (int control : PantsViewControls) {
            PantsView next = view;
            next.Click(control);
            visit(next);
        }
    }
    return {every.begin(), every.end()};
}
