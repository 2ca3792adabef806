// Helpers for the window tests: a procedure that records its messages, a
// resource directory of the test's own, and access to a view's widgets.
#pragma once

#include "platform/qt/QtDialogs.h"
#include "platform/qt/Views.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

// Keeps every message; `react` may handle one (nonzero) before DefViewProc.
struct Recorder {
    std::vector<ViewMessage> messages;
    std::function<int(View, const ViewMessage&)> react;

    ViewProc Proc()
    {
        return [this](View view, const ViewMessage& message) {
            messages.push_back(message);
            if (react) {
                if (const int handled = react(view, message))
                    return handled;
            }
            return DefViewProc(view, message);
        };
    }

    int Count(ViewMsg kind) const
    {
        int n = 0;
        for (const ViewMessage& m : messages)
            n += m.kind == kind;
        return n;
    }

    std::vector<std::pair<int, Notify>> Commands() const
    {
        std::vector<std::pair<int, Notify>> commands;
        for (const ViewMessage& m : messages) {
            if (m.kind == ViewMsg::Command)
                commands.emplace_back(m.control, m.notify);
        }
        return commands;
    }
};

// A view that is destroyed with the test unless it was shown modally.
struct OwnedView {
    View view;
    explicit OwnedView(View v) : view(v) {}
    ~OwnedView() { vwDestroyView(view); }
    OwnedView(const OwnedView&) = delete;
    OwnedView& operator=(const OwnedView&) = delete;
    operator View() const { return view; }
};

template <typename W = QWidget>
W* FieldWidget(View view, int id)
{
    return qobject_cast<W*>(WidgetOf(vwGetFieldWindow(view, id)));
}

inline QWidget* ViewWidget(View view) { return WidgetOf(vwGetViewWindow(view)); }

// Points QUILLMARK_RESOURCES at a fresh directory for its lifetime.
class TempResources {
public:
    TempResources()
        : previous_(qgetenv("QUILLMARK_RESOURCES")),
          hadPrevious_(qEnvironmentVariableIsSet("QUILLMARK_RESOURCES"))
    {
        qputenv("QUILLMARK_RESOURCES", dir_.path().toUtf8());
    }
    ~TempResources()
    {
        if (hadPrevious_)
            qputenv("QUILLMARK_RESOURCES", previous_);
        else
            qunsetenv("QUILLMARK_RESOURCES");
    }
    TempResources(const TempResources&) = delete;
    TempResources& operator=(const TempResources&) = delete;

    std::string Path(const std::string& relative) const
    {
        return (dir_.path() + "/" + QString::fromStdString(relative)).toStdString();
    }

    void Write(const std::string& relative, const QByteArray& content) const
    {
        const QString path = QString::fromStdString(Path(relative));
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
    }

    // Copies a layout of the source tree's resources into this directory.
    void CopyLayout(int id) const
    {
        QFile source(QString(QUILLMARK_SOURCE_DIR "/resources/layouts/%1.xml").arg(id));
        if (source.open(QIODevice::ReadOnly))
            Write("layouts/" + std::to_string(id) + ".xml", source.readAll());
    }

private:
    QTemporaryDir dir_;
    QByteArray previous_;
    bool hadPrevious_;
};

// Runs `action` once the next event loop (a modal view's, a dialog's) runs.
inline void WhenLoopRuns(std::function<void()> action) { QTimer::singleShot(0, std::move(action)); }
