// The pictures of picture controls and picture buttons: SVG drawn at the
// screen's resolution, so that it stays sharp on high-DPI screens, with
// bitmaps (PNG, BMP) as the fallback.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>
#include <string>

class QPainter;
class QRectF;
class QSvgRenderer;

class Picture {
public:
    Picture();
    ~Picture();
    Picture(Picture&&) noexcept;
    Picture& operator=(Picture&&) noexcept;

    // Empty when the file is missing or unreadable. A relative name is looked
    // for under bitmaps/ of the resources; an SVG of the same stem comes
    // first, then a PNG of it, then the file as named (".png" and ".bmp" are
    // tried for a name without extension).
    static Picture Load(const std::string& file);

    bool IsNull() const;
    bool IsVector() const { return svg_ != nullptr; }
    QSize NaturalSize() const;
    // Draws the picture as large as fits in `area`, keeping its proportions,
    // centred; a vector picture at the painter's resolution.
    void Draw(QPainter& painter, const QRectF& area) const;
    // A pixmap of `size` (logical pixels) at `pixelRatio` device pixels each.
    QPixmap Render(QSize size, qreal pixelRatio) const;
    // A button icon of `size` at one and two device pixels per pixel, so
    // that it is sharp on every screen; null for an empty picture.
    QIcon Icon(QSize size) const;

private:
    std::unique_ptr<QSvgRenderer> svg_;
    QPixmap bitmap_;
};

// The file name inside "@BITMAP(file)", nothing for other texts.
std::optional<std::string> BitmapFile(const std::string& text);
