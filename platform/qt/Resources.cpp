/*
 * Turns menu XML into a tree of MenuEntry values and works out where resource files lie. LoadMenu
 * builds a path below the resource directory, reads the whole file and hands the text to
 * ParseMenu, which drives one Parser holding both the read position and the first error. Failed
 * checks return false through && chains and early returns, so parsing stops at the first problem
 * and its message reaches the caller through `error`.
 */
#include "platform/qt/Resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <initializer_list>

namespace {

// Wraps a forward-only XML reader. Attribute methods look at the start tag just read, so call them
// before NextChild, Empty or End moves the reader on.
class Parser {
public:
    // The bytes are copied into the reader, so `text` need not outlive this call.
    explicit Parser(std::string_view text)
        : xml_(QByteArray(text.data(), static_cast<qsizetype>(text.size())))
    {
    }

    // Returns false so that a check can end in `return Fail(...)`. Only the first message is kept,
    // with the line the reader had reached then.
    bool Fail(const std::string& what)
    {
        if (error_.empty())
            error_ = "line " + std::to_string(xml_.lineNumber()) + ": " + what;
        return false;
    }

    // The root element, which must be called `name`.
    bool Root(const char* name)
    {
        if (!xml_.readNextStartElement())
            return Fail(xml_.hasError() ? xml_.errorString().toStdString() : "no root element");
        if (xml_.name() != QLatin1String(name))
            return Fail("root element must be <" + std::string(name) + ">");
        return true;
    }

    // After the root's end: anything but comments and white space is an error.
    bool End()
    {
        while (!xml_.atEnd())
            xml_.readNext();
        if (xml_.hasError())
            return Fail(xml_.errorString().toStdString());
        return true;
    }

    // Moves to the next child's start tag; false at the parent's end tag, but also on a syntax
    // error, which is why ChildrenOk must follow the loop. The previous child must have been read
    // to its end tag, or its own children would be taken for siblings.
    bool NextChild() { return xml_.readNextStartElement(); }
    // False when the element list ended because of a syntax error.
    bool ChildrenOk()
    {
        return !xml_.hasError() || Fail(xml_.errorString().toStdString());
    }
    bool Is(const char* name) const { return xml_.name() == QLatin1String(name); }
    std::string Name() const { return xml_.name().toString().toStdString(); }

    bool OnlyAttributes(std::initializer_list<const char*> allowed)
    {
        for (const QXmlStreamAttribute& attribute : xml_.attributes()) {
            bool known = false;
            for (const char* name : allowed)
                known = known || attribute.name() == QLatin1String(name);
            if (!known)
                return Fail("unknown attribute '" + attribute.name().toString().toStdString() +
                            "' on <" + Name() + ">");
        }
        return true;
    }

    bool Has(const char* name) const { return xml_.attributes().hasAttribute(QLatin1String(name)); }

    std::string Text(const char* name) const
    {
        return xml_.attributes().value(QLatin1String(name)).toString().toStdString();
    }

    // An absent optional attribute succeeds and leaves `out` as it was, so the caller's default
    // stands. Text that is not an integer fails even when the attribute is optional.
    bool Int(const char* name, int& out, bool required)
    {
        if (!Has(name))
            return !required || Fail("<" + Name() + "> needs '" + name + "'");
        bool ok = false;
        const int value = xml_.attributes().value(QLatin1String(name)).toInt(&ok);
        if (!ok)
            return Fail("'" + std::string(name) + "' is not an integer");
        out = value;
        return true;
    }

    // An element that must not have children of its own.
    bool Empty()
    {
        // Stops at the element's own end tag; plain text on the way is skipped without an error.
        // On failure the reader stands on the child, so Name() gives the child's name.
        if (xml_.readNextStartElement())
            return Fail("<" + Name() + "> is not allowed here");
        return ChildrenOk();
    }

    const std::string& Error() const { return error_; }

private:
    QXmlStreamReader xml_;
    std::string error_;
};

// Reads the children of the current element up to its end tag. Each accepted branch consumes its
// element completely, through Empty or the recursive call for a popup, so the next NextChild finds
// a sibling.
bool ParseMenuEntries(Parser& p, std::vector<MenuEntry>& entries)
{
    while (p.NextChild()) {
        MenuEntry entry;
        if (p.Is("item")) {
            if (!p.OnlyAttributes({"id", "text"}) || !p.Int("id", entry.id, true))
                return false;
            entry.text = p.Text("text");
            if (!p.Empty())
                return false;
        } else if (p.Is("separator")) {
            entry.type = MenuEntry::Type::Separator;
            if (!p.OnlyAttributes({}) || !p.Empty())
                return false;
        } else if (p.Is("popup")) {
            entry.type = MenuEntry::Type::Popup;
            if (!p.OnlyAttributes({"text"}))
                return false;
            entry.text = p.Text("text");
            if (!ParseMenuEntries(p, entry.entries))
                return false;
        } else {
            return p.Fail("<" + p.Name() + "> is not allowed in a menu");
        }
        entries.push_back(std::move(entry));
    }
    return p.ChildrenOk();
}

std::optional<std::string> ReadResource(const std::string& relative, std::string& error)
{
    const std::string path = ResourcePath(relative);
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    // The bytes are passed on undecoded; the XML reader works out their encoding.
    return file.readAll().toStdString();
}

}  // namespace

std::optional<MenuSpec> ParseMenu(std::string_view xml, std::string& error)
{
    Parser p(xml);
    MenuSpec menu;
    // The chain follows the document's order, as the reader cannot go back. End comes last so that
    // trailing content or a second root is refused too.
    if (!(p.Root("menu") && p.OnlyAttributes({}) && ParseMenuEntries(p, menu.entries) && p.End())) {
        error = p.Error();
        return std::nullopt;
    }
    return menu;
}

std::optional<MenuSpec> LoadMenu(const std::string& name, std::string& error)
{
    const std::string relative = "menus/" + name + ".xml";
    const std::optional<std::string> text = ReadResource(relative, error);
    if (!text)
        return std::nullopt;
    std::optional<MenuSpec> menu = ParseMenu(*text, error);
    if (menu)
        menu->name = name;
    else
        error = ResourcePath(relative) + ": " + error;
    return menu;
}

std::string ResourceDirectory()
{
    // A variable that is set but empty counts as unset; other values are returned without checking
    // that the directory exists.
    const QString fromEnvironment = qEnvironmentVariable("QUILLMARK_RESOURCES");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment.toStdString();
    // applicationDirPath needs an application object; before one exists, only the variable and the
    // built-in directory count.
    if (QCoreApplication::instance()) {
        const QString folder = QCoreApplication::applicationDirPath();
        // The first existing directory wins. An executable in /opt/q/bin gives
        // /opt/q/bin/resources, then /opt/q/share/quillmark/resources once cleanPath has removed
        // the "..".
        for (const QString& candidate : {folder + "/resources", folder + "/../share/quillmark/resources"}) {
            if (QFileInfo(candidate).isDir())
                return QDir::cleanPath(candidate).toStdString();
        }
    }
    return QUILLMARK_RESOURCE_DIR;
}

std::string ResourcePath(const std::string& relative)
{
    if (QDir::isAbsolutePath(QString::fromStdString(relative)))
        return relative;
    return ResourceDirectory() + "/" + relative;
}
