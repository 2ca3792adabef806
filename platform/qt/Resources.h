// Where the program's resources are, and its menus: one XML file per menu
// (menus/<name>.xml) below the resource directory. Parsing is kept apart
// from building widgets so that a bad file is refused with a message before
// any menu exists.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct MenuEntry {
    enum class Type { Item, Separator, Popup };
    Type type = Type::Item;
    int id = 0;  // Item: the command it sends
    std::string text;
    std::vector<MenuEntry> entries;  // Popup
};

struct MenuSpec {
    std::string name;
    std::vector<MenuEntry> entries;  // menu bar: usually popups; popup menu: its items
};

// Nothing, with `error` ("line N: ...") set, for malformed input.
std::optional<MenuSpec> ParseMenu(std::string_view xml, std::string& error);

// Reads menus/<name>.xml below ResourceDirectory().
std::optional<MenuSpec> LoadMenu(const std::string& name, std::string& error);

// $QUILLMARK_RESOURCES when set, else "resources" beside the executable or
// the installed share/quillmark/resources of its prefix when one exists,
// else the source tree's resources/ of this build.
std::string ResourceDirectory();
// A path below ResourceDirectory(); absolute paths are returned unchanged.
std::string ResourcePath(const std::string& relative);
