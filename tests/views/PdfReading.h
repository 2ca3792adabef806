// Reading printed PDF files back with poppler's tools: pages, texts and
// where they stand, and pages rendered in grey to measure what is drawn.
#pragma once

#include "TextMatch.h"

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

inline std::string Shell(const std::string& command, int* status = nullptr)
{
    std::string out;
    if (std::FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            out.append(buffer, n);
        const int raw = ::pclose(pipe);
        if (status)
            *status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    return out;
}

inline int PageCount(const std::string& pdf)
{
    const std::string pages = FirstGroup(Shell("pdfinfo '" + pdf + "' 2>/dev/null"), R"(Pages:\s+(\d+))");
    return pages.empty() ? -1 : std::stoi(pages);
}

inline std::string PageSize(const std::string& pdf)
{
    return FirstGroup(Shell("pdfinfo '" + pdf + "' 2>/dev/null"), R"(Page size:\s+([^\n]*))");
}

inline std::string PageText(const std::string& pdf, int page)
{
    const std::string n = std::to_string(page);
    return Shell("pdftotext -f " + n + " -l " + n + " '" + pdf + "' - 2>/dev/null");
}

// A page rendered in grey at `dpi`, one byte a pixel, 0 black.
struct Raster {
    int width = 0, height = 0;
    std::vector<unsigned char> pixels;
    bool Dark(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x] < 128; }
};

// `crop`: "-x X -y Y -W W -H H" in pixels, for a part of a large page.
inline Raster Render(const std::string& pdf, int page, int dpi, const std::string& crop = "")
{
    const std::string base = pdf + "-page";
    const std::string n = std::to_string(page);
    Shell("pdftoppm -gray -r " + std::to_string(dpi) + " -f " + n + " -l " + n + " " + crop +
        " -singlefile '" + pdf + "' '" + base + "'");
    std::ifstream in(base + ".pgm", std::ios::binary);
    Raster raster;
    std::string magic;
    int maxValue = 0;
    in >> magic >> raster.width >> raster.height >> maxValue;
    in.get();
    if (magic != "P5" || maxValue != 255)
        return {};
    raster.pixels.resize(static_cast<std::size_t>(raster.width) * raster.height);
    in.read(reinterpret_cast<char*>(raster.pixels.data()), static_cast<std::streamsize>(raster.pixels.size()));
    return raster;
}

// Length of the dark run through (x, y) along a column or a row, in pixels.
inline int DarkRun(const Raster& r, int x, int y, bool vertical)
{
    if (!r.Dark(x, y))
        return 0;
    int first = vertical ? y : x, last = first;
    const int end = vertical ? r.height : r.width;
    auto dark = [&](int i) { return vertical ? r.Dark(x, i) : r.Dark(i, y); };
    while (first > 0 && dark(first - 1)) --first;
    while (last + 1 < end && dark(last + 1)) ++last;
    return last - first + 1;
}


// A word of a page and its box, in points from the top-left corner.
struct Word {
    std::string text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

inline std::vector<Word> PageWords(const std::string& pdf, int page)
{
    const std::string n = std::to_string(page);
    const std::string html =
        Shell("pdftotext -bbox -f " + n + " -l " + n + " '" + pdf + "' - 2>/dev/null");
    std::vector<Word> words;
    const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    auto it = word.globalMatch(QString::fromStdString(html));
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        words.push_back({m.captured(5).toStdString(), m.captured(1).toDouble(), m.captured(2).toDouble(),
                         m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return words;
}

// The words that follow each other as `phrase` ("Tape to B1"): the index
// of the first word of every place it stands.
inline std::vector<std::size_t> FindPhrase(const std::vector<Word>& words, const std::string& phrase)
{
    std::vector<std::string> parts;
    for (std::size_t at = 0, next; at <= phrase.size(); at = next + 1) {
        next = phrase.find(' ', at);
        if (next == std::string::npos)
            next = phrase.size();
        parts.push_back(phrase.substr(at, next - at));
    }
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i + parts.size() <= words.size(); ++i) {
        bool all = true;
        for (std::size_t k = 0; k < parts.size() && all; ++k)
            all = words[i + k].text == parts[k];
        if (all)
            found.push_back(i);
    }
    return found;
}

// The centres of the first two dark runs from `from` along a row (or up a
// column when `up`), in pixels; false when there are not two.
inline bool TwoLines(const Raster& r, int fixed, int from, bool up, double& first, double& second)
{
    std::vector<double> centres;
    auto dark = [&](int i) { return up ? r.Dark(fixed, i) : r.Dark(i, fixed); };
    const int end = up ? -1 : r.width, step = up ? -1 : 1;
    for (int i = from; i != end && centres.size() < 2; i += step) {
        if (!dark(i))
            continue;
        const int start = i;
        while (i + step != end && dark(i + step))
            i += step;
        centres.push_back((start + i) / 2.0);
    }
    if (centres.size() < 2)
        return false;
    first = centres[0];
    second = centres[1];
    return true;
}

// The scale check square above its words "This square measures ...": the
// distance between the centres of its opposite sides, across and down, in
// inches; 0 when it is not found.
struct SquareSize {
    double across = 0, down = 0;
};

inline SquareSize MeasureScaleCheck(const std::string& pdf, int page)
{
    const std::vector<Word> words = PageWords(pdf, page);
    const std::vector<std::size_t> captions = FindPhrase(words, "This square measures");
    if (captions.size() != 1)
        return {};
    constexpr int dpi = 300;
    const Word& caption = words[captions[0]];
    const double left = caption.xMin / 72.0, textTop = caption.yMin / 72.0;
    // 2.4 inches above the words, from a little left of them.
    const double x0 = left - 0.1, y0 = textTop - 2.4;
    auto px = [](double inches) { return static_cast<int>(inches * dpi); };
    const Raster r = Render(pdf, page, dpi,
                            "-x " + std::to_string(px(x0)) + " -y " + std::to_string(px(y0)) +
                                " -W " + std::to_string(px(2.6)) + " -H " + std::to_string(px(2.4)));
    if (r.width == 0)
        return {};
    SquareSize size;
    double bottom = 0, top = 0, leftSide = 0, rightSide = 0;
    if (!TwoLines(r, px(1.1), r.height - 1 - px(0.02), true, bottom, top))
        return {};
    if (!TwoLines(r, static_cast<int>((bottom + top) / 2), 0, false, leftSide, rightSide))
        return {};
    size.down = (bottom - top) / dpi;
    size.across = (rightSide - leftSide) / dpi;
    return size;
}
