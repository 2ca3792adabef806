// Window layouts and menus are data: one XML file per view template
// (layouts/<id>.xml) and per menu (menus/<name>.xml) below the resource
// directory. Parsing is kept apart from building widgets so that a bad file
// is refused with a message before any window exists.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class ControlKind {
    Real,      // floating-point field
    Integer,   // integer field
    Edit,      // plain text field
    Static,    // plain text
    Text3D,    // raised text
    Ticker,    // scrolling text
    Picture,   // shows "@BITMAP(file)" pictures
    Button,    // push button
    Toggle,    // button that stays down until pressed again
    Check,     // check box
    Radio,     // radio button, exclusive within its group
    Frame,     // group frame with an optional title
    Dropdown,  // drop-down list
    List,      // list box
    Canvas,    // area the window procedure paints
};

struct ControlSpec {
    int id = -1;  // -1: not addressable (labels)
    ControlKind kind = ControlKind::Static;
    int x = 0, y = 0, w = 0, h = 0;  // pixels in the view's client area
    std::string text;
    std::string group;  // radio: buttons of one group exclude each other
    int value = 0;      // radio: what a bound variable holds while it is checked (default: id)
    int decimals = 3;   // real: digits after the point
};

struct LayoutSpec {
    int id = 0;
    std::string caption;
    int width = 0, height = 0;  // client area
    bool resizable = false;
    std::vector<ControlSpec> controls;  // in file order, which is also tab and stacking order
};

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

// Both return nothing and set `error` ("line N: ...") for malformed input.
std::optional<LayoutSpec> ParseLayout(std::string_view xml, std::string& error);
std::optional<MenuSpec> ParseMenu(std::string_view xml, std::string& error);

// Reads layouts/<templateId>.xml or menus/<name>.xml below ResourceDirectory();
// the layout's own id must equal templateId.
std::optional<LayoutSpec> LoadLayout(int templateId, std::string& error);
std::optional<MenuSpec> LoadMenu(const std::string& name, std::string& error);

// $QUILLMARK_RESOURCES when set, else "resources" beside the executable when
// that exists, else the source tree's resources/ of this build.
std::string ResourceDirectory();
// A path below ResourceDirectory(); absolute paths are returned unchanged.
std::string ResourcePath(const std::string& relative);
