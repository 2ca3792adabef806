// A view model as the user's clicks leave it.
#pragma once

#include <vector>

// `model` (its opening state) after each click of `clicks` in turn.
template <class Model>
Model AfterClicks(const std::vector<int>& clicks, Model model = Model())
{
    for (int id : clicks)
        model.Click(id);
    return model;
}
