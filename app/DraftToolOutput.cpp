/*
 * Chooses the output kind from a file name and produces the picture and PDF files. A picture is
 * drawn by the caller's function into memory, and the bytes reach the path only once that function
 * has returned true. Printing goes through the global Printing state instead, which is pointed at
 * a local backend for the length of one call.
 */
#include "app/DraftToolOutput.h"

#include "platform/Files.h"
#include "platform/qt/QtDeviceContext.h"
#include "platform/qt/QtPrinter.h"

#include <QByteArray>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

bool OutputKindOf(const std::string& path, OutputKind& kind)
{
    const auto dot = path.rfind('.');
    if (dot == std::string::npos)
        return false;
    // Only the text after the last dot counts, in either case: "a.b.SVG" is an SVG. With
    // "a.b/piece" the extension would be "b/piece", which is refused.
    std::string extension = path.substr(dot + 1);
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF.
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension == "svg") kind = OutputKind::Svg;
    else if (extension == "png") kind = OutputKind::Png;
    else if (extension == "dat") kind = OutputKind::Dat;
    else if (extension == "pts") kind = OutputKind::Pts;
    else if (extension == "dxf") kind = OutputKind::Dxf;
    else if (extension == "pdf") kind = OutputKind::Pdf;
    else return false;
    return true;
}

bool WritePicture(OutputKind kind, const std::string& path, int width, int height,
                  int unitsPerInch, bool yUp, const std::function<bool(DeviceContext&)>& draw,
                  std::string& error)
{
    // Takes the height without the margin, so y is turned over about the piece's own box.
    const DeviceMapping mapping{1.0, yUp, height};
    // Room for the half of a thick pen that lies beyond the piece's box.
    constexpr int margin = 2;
    const QSize size(width + margin, height + margin);
    QByteArray bytes;
    bool wanted = false;
    if (kind == OutputKind::Png) {
        // Multiplied as long long, since 60,000 by 60,000 would overflow an int. At four bytes a
        // pixel the limit is about 400 MB.
        if (static_cast<long long>(size.width()) * size.height() > 100'000'000LL) {
            error = "the picture would be too large; use a smaller --scale";
            return false;
        }
        QImage image(size, QImage::Format_RGB32);
        if (image.isNull()) {
            error = "not enough memory for the picture";
            return false;
        }
        image.fill(Qt::white);
        // 100 units to the inch give 3937 dots per metre.
        const int dotsPerMetre = static_cast<int>(unitsPerInch / 0.0254);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        {
            // The inner block ends the painter before the image is saved.
            QPainter painter(&image);
            QtDeviceContext dc(painter, mapping);
            wanted = draw(dc);
        }
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (wanted)
            image.save(&buffer, "PNG");
    } else {
        QBuffer buffer(&bytes);
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setResolution(unitsPerInch);
        svg.setTitle("Quillmark pattern piece");
        QPainter painter(&svg);
        QtDeviceContext dc(painter, mapping);
        wanted = draw(dc);
        // Ending the painter finishes the SVG text, so bytes is complete before it is written out.
        painter.end();
    }
    if (!wanted)
        return false;
    std::string why;
    if (!WriteFileReplacing(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                            &why)) {
        error = "cannot write " + path + ": " + why;
        return false;
    }
    return true;
}

bool PrintPdf(const std::string& path, const std::string& paper, const PrintOptions& options,
              const PieceDrawing& draw)
{
    QtPrinterBackend pdf;
    Printing.Backend = &pdf;
    Printing.Setup = PdfSetup(paper, path);
    Printing.UserAbort = 0;
    const bool printed = PrintTiled(nullptr, draw, options) == 1;
    // The backend is a local, so the global must not keep pointing at it after the return.
    Printing.Backend = nullptr;
    return printed;
}
