/*
 * Loads a picture as SVG or bitmap and draws it scaled. Load fills either svg_ or bitmap_, and the
 * drawing methods prefer svg_. Icon calls Render, which calls Draw, so icons and direct painting
 * share the same fitting.
 */
#include "platform/qt/Pictures.h"

#include "platform/qt/Resources.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>

// These are defined here because the header only declares QSvgRenderer, and unique_ptr needs the
// complete type to delete it.
Picture::Picture() = default;
Picture::~Picture() = default;
Picture::Picture(Picture&&) noexcept = default;
Picture& Picture::operator=(Picture&&) noexcept = default;

Picture Picture::Load(const std::string& file)
{
    const bool absolute = QDir::isAbsolutePath(QString::fromStdString(file));
    const QString path = QString::fromStdString(ResourcePath(absolute ? file : "bitmaps/" + file));
    const QFileInfo info(path);
    const QString stem = info.path() + "/" + info.completeBaseName();
    Picture picture;
    if (info.suffix().compare("svg", Qt::CaseInsensitive) == 0 || QFileInfo::exists(stem + ".svg")) {
        auto svg = std::make_unique<QSvgRenderer>(info.suffix() == "svg" ? path : stem + ".svg");
        if (svg->isValid()) {
            picture.svg_ = std::move(svg);
            return picture;
        }
    }
    const QString candidates[] = {stem + ".png", path, path + ".png", path + ".bmp"};
    // Also reached when an SVG exists but is not valid. A candidate that fails to load just passes
    // the turn to the next.
    for (const QString& candidate : candidates) {
        if (QFileInfo(candidate).isFile() && picture.bitmap_.load(candidate))
            return picture;
    }
    return picture;
}

bool Picture::IsNull() const { return !svg_ && bitmap_.isNull(); }

QSize Picture::NaturalSize() const
{
    if (svg_)
        return svg_->defaultSize();
    return bitmap_.size();
}

void Picture::Draw(QPainter& painter, const QRectF& area) const
{
    if (IsNull() || area.isEmpty())
        return;
    // A 100 x 50 picture in a 40 x 40 area becomes 40 x 20 and starts 10 below the top.
    QSizeF size = QSizeF(NaturalSize()).scaled(area.size(), Qt::KeepAspectRatio);
    const QRectF target(area.x() + (area.width() - size.width()) / 2,
                        area.y() + (area.height() - size.height()) / 2, size.width(), size.height());
    if (svg_) {
        svg_->render(&painter, target);
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(target, bitmap_, QRectF(bitmap_.rect()));
    }
}

QPixmap Picture::Render(QSize size, qreal pixelRatio) const
{
    // Size 16 x 16 at ratio 2 allocates 32 x 32 pixels, while the painter still works in 16 x 16
    // logical ones.
    QPixmap pixmap(size * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    // A new pixmap has undefined contents.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    Draw(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

QIcon Picture::Icon(QSize size) const
{
    QIcon icon;
    if (IsNull())
        return icon;
    for (const qreal ratio : {1.0, 2.0})
        icon.addPixmap(Render(size, ratio));
    return icon;
}

std::optional<std::string> BitmapFile(const std::string& text)
{
    const std::string prefix = "@BITMAP(";
    // The prefix has 8 characters, so "@BITMAP()" with 9 is refused for its empty name, while
    // "@BITMAP(a)" yields "a".
    if (text.size() <= prefix.size() + 1 || text.compare(0, prefix.size(), prefix) != 0 ||
        text.back() != ')')
        return std::nullopt;
    return text.substr(prefix.size(), text.size() - prefix.size() - 1);
}
