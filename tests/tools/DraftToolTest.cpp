/*
 * Runs the draft program as a child process and checks what its caller sees: the exit status, the
 * text on stderr and the files it writes. A test writes a small measurement file, joins its path
 * and the options into one argument string and hands that to the shell. The tests expect status 0
 * for success, 1 when the draft itself stops, and 2 for a command line, input file or output that
 * is refused. Names come from the test's own temporary path, but runs within one test share them,
 * so old output is removed where its absence is checked.
 */
#include "measure/MeasurementFile.h"
#include "support/TempPath.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRegularExpression>
#include <QString>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct ToolRun {
    int status = -1;
    std::string errors;
};

std::string Temp(const std::string& name) { return TestTempPath(name); }

// The arguments reach the shell unquoted. That lets a case pass '' as an empty argument, but it
// also means that a temporary path with a space in it would split in two. Each run overwrites the
// same stderr file, so it is read back before returning.
ToolRun RunDrafter(const std::string& arguments)
{
    const std::string errors = Temp("stderr.txt");
    const std::string command =
        std::string(QUILLMARK_DRAFT_EXE) + " " + arguments + " 2>" + errors + " >/dev/null";
    const int raw = std::system(command.c_str());
    ToolRun run;
    // std::system gives a wait status, not an exit code, so it has to be unpacked; -1 stands for a
    // shell that did not exit normally.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream in(errors);
    std::stringstream text;
    text << in.rdbuf();
    run.errors = text.str();
    return run;
}

// Binary, so that the \r\n line ends can be compared as written. A file that cannot be opened
// reads as an empty string.
std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Waists of 14 and 12 inches, everything else unmeasured.
std::string WaistsFile(float back, float front)
{
    MeasurementRecord r{};
    r.BackWaist = back;
    r.FrontWaist = front;
    r.ShortsLength = 16;
    // One name per test: a second call in the same test overwrites the first file, so finish with
    // one set of waists before asking for another.
    const std::string path = Temp("waists.mes");
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // tool is started on it.
    std::ofstream(path, std::ios::binary) << FormatMeasurementFile(r);
    return path;
}

// The trailing space lets callers append the next option directly. With waists of 14 and 12 the
// tests expect a rectangle from (1, 1) to (4.75, 30) inches.
const std::string Waistband = "--routine DraftWaistband --args 1.5 ";

}  // namespace

TEST(DraftTool, SvgIsTrueSizeWithTheRectangleAtOneInch)
{
    const std::string out = Temp("band.svg");
    std::remove(out.c_str());
    const ToolRun run = RunDrafter("--measurements " + WaistsFile(14, 12) + " " + Waistband + "--out " + out);
    ASSERT_EQ(run.status, 0) << run.errors;
    const QString svg = QString::fromStdString(ReadAll(out));
    // 100 units to the inch: the page is the 4.75 by 30 inch box (plus a
    // sliver for the pen), the lines run at 1 and 4.75 by 1 and 30 inches.
    const auto size = QRegularExpression(R"(width="([\d.]+)mm" height="([\d.]+)mm")").match(svg);
    ASSERT_TRUE(size.hasMatch()) << svg.toStdString();
    // Millimetres over 25.4 are inches: 4.75 plus 0.02 for the pen gives 4.77, and likewise 30.02
    // for the height.
    EXPECT_NEAR(size.captured(1).toDouble() / 25.4, 4.77, 0.01);
    EXPECT_NEAR(size.captured(2).toDouble() / 25.4, 30.02, 0.01);
    std::vector<std::pair<double, double>> points;
    auto it = QRegularExpression(R"(points="([^"]*)\")").globalMatch(svg);
    while (it.hasNext())
        for (const QString& pair : it.next().captured(1).split(' ', Qt::SkipEmptyParts)) {
            const QStringList xy = pair.split(',');
            points.emplace_back(xy[0].toDouble(), xy[1].toDouble());
        }
    // Each of the four edges gives its start and its end, so every corner shared by two edges
    // appears twice and the list has eight points. The comparison is exact and depends on the
    // order and direction of drawing.
    const std::vector<std::pair<double, double>> corners = {
        {100, 100}, {475, 100}, {475, 100}, {475, 3000}, {475, 3000}, {100, 3000}, {100, 3000}, {100, 100}};
    EXPECT_EQ(points, corners) << svg.toStdString();
}

TEST(DraftTool, PngHasAPixelForEachHundredthOfAnInch)
{
    const std::string out = Temp("band.png");
    const ToolRun run = RunDrafter("--measurements " + WaistsFile(14, 12) + " " + Waistband + "--out " + out);
    ASSERT_EQ(run.status, 0) << run.errors;
    QImage image(QString::fromStdString(out));
    ASSERT_FALSE(image.isNull());
    // The same box as in the SVG, 4.77 by 30.02 inches, at 100 pixels to the inch.
    EXPECT_EQ(image.width(), 477);
    EXPECT_EQ(image.height(), 3002);
    // Pixel coordinates are hundredths of an inch, so (300, 100) lies 3 inches across on the top
    // edge at 1 inch. Gray below half counts as ink, which allows for smoothed lines.
    auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
    EXPECT_TRUE(dark(300, 100));   // top edge
    EXPECT_TRUE(dark(300, 3000));  // bottom edge
    EXPECT_TRUE(dark(100, 1500));  // left edge
    EXPECT_TRUE(dark(475, 1500));  // right edge
    EXPECT_FALSE(dark(300, 1500)); // inside
    EXPECT_FALSE(dark(50, 50));    // outside
    // Three rows below the top edge must be light again, which limits how thick the line may be.
    EXPECT_FALSE(dark(300, 103));
}

TEST(DraftTool, DataAndPointFiles)
{
    const std::string dat = Temp("band.dat"), pts = Temp("band.pts");
    const std::string m = "--measurements " + WaistsFile(14, 12) + " " + Waistband;
    ASSERT_EQ(RunDrafter(m + "--out " + dat).status, 0);
    ASSERT_EQ(RunDrafter(m + "--out " + pts).status, 0);
    // Four numbers to a segment, one number a line with \r\n ends, and y negated: the edge 30
    // inches down is at -30. Shared corners are repeated, as in the SVG.
    EXPECT_EQ(ReadAll(dat),
              "1.000000\r\n-1.000000\r\n4.750000\r\n-1.000000\r\n"
              "4.750000\r\n-1.000000\r\n4.750000\r\n-30.000000\r\n"
              "4.750000\r\n-30.000000\r\n1.000000\r\n-30.000000\r\n"
              "1.000000\r\n-30.000000\r\n1.000000\r\n-1.000000\r\n");
    // The point file keeps y growing downward, ends its lines with \n and holds one point a line.
    // After the -999 line the outline is one run of five points that closes on its first corner.
    EXPECT_EQ(ReadAll(pts),
              "-999.000000 -999.000000\n1.000000 1.000000\n4.750000 1.000000\n"
              "4.750000 30.000000\n1.000000 30.000000\n1.000000 1.000000\n");
}

TEST(DraftTool, BadCommandLinesAndFilesExitWithTwo)
{
    const std::string m = "--measurements " + WaistsFile(14, 12) + " ";
    const std::string out = " --out " + Temp("x.svg");
    const std::string notMeasurements = Temp("garbage.mes");
    std::ofstream(notMeasurements) << "hello\n";
    // A case passes on status 2 together with a fragment of the message, so that a command line
    // refused for some other reason does not count.
    struct Case {
        std::string arguments, says;
    } cases[] = {
        {"", "required"},
        {"--bogus", "unknown option"},
        {m + "--routine NoSuchRoutine" + out, "unknown routine"},
        {m + Waistband + "--out " + Temp("x.txt"), ".svg, .png"},
        {m + "--routine DraftWaistband --args 1.5,2" + out, "takes 1 argument"},
        {m + "--routine DraftWaistband --args wide" + out, "not a number"},
        {m + "--routine DraftFrontBodice --args 1.5" + out, "whole number"},
        {m + Waistband + "--set NoSuchVariable=1" + out, "cannot set"},
        {m + Waistband + "--set CurrentStyleIndex=x" + out, "cannot set"},
        {m + Waistband + "--scale x" + out, "--scale"},
        {m + Waistband + "--seam-allowance -1" + out, "--seam-allowance"},
        // Not representable as the allowance the program keeps.
        {m + Waistband + "--seam-allowance 1e-300" + out, "--seam-allowance must be 0 or"},
        {m + Waistband + "--seam-allowance 0.0009" + out, "--seam-allowance must be 0 or"},
        // Given empty is not the same as not given.
        {m + Waistband + "--scale ''" + out, "--scale"},
        {m + Waistband + "--seam-allowance ''" + out, "--seam-allowance"},
        {m + Waistband + "--paper ''" + " --out " + Temp("x.pdf"), "--paper"},
        {"--measurements " + Temp("none.mes") + " " + Waistband + out, "could not be opened"},
        {"--measurements " + notMeasurements + " " + Waistband + out, "not a Quillmark"},
        {m + Waistband + "--out", "needs a value"},
    };
    for (const Case& c : cases) {
        const ToolRun run = RunDrafter(c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments;
        EXPECT_NE(run.errors.find(c.says), std::string::npos) << c.arguments << "\n" << run.errors;
    }
    // Listing the routines needs neither measurements nor an output, unlike the empty command line
    // above.
    EXPECT_EQ(RunDrafter("--list").status, 0);
}

TEST(DraftTool, EveryScaleIsCheckedHoweverItIsGiven)
{
    const std::string m = "--measurements " + WaistsFile(14, 12) + " " + Waistband;
    const std::string out = Temp("scaled.svg");
    // The two ViewZoom extremes are the limits of a 32-bit int, where arithmetic done before the
    // range check could overflow. Both ways of giving a scale must end in the same message.
    for (const std::string scale : {"--scale 0", "--scale -5", "--scale 1001",
                                    "--preview --set ViewZoom=0", "--preview --set ViewZoom=-5",
                                    "--preview --set ViewZoom=-2147483648",
                                    "--preview --set ViewZoom=2147483647"}) {
        // The scales share one output name, so a leftover file would fail the check below that
        // nothing was written.
        std::remove(out.c_str());
        const ToolRun run = RunDrafter(m + scale + " --out " + out);
        EXPECT_EQ(run.status, 2) << scale;
        EXPECT_NE(run.errors.find("Please choose a scale from 1 to 1000."), std::string::npos)
            << scale << "\n" << run.errors;
        EXPECT_FALSE(std::ifstream(out).good()) << scale;
    }
    // The two ends of the accepted range, 1 and 1000, must themselves be accepted.
    for (const std::string scale : {"--scale 1", "--scale 1000", "--preview --set ViewZoom=1"})
        EXPECT_EQ(RunDrafter(m + scale + " --out " + out).status, 0) << scale;
}

TEST(DraftTool, APieceTooLargeForItsOutputIsABadCommandLineWhateverTheOutput)
{
    // 50000 inches of waistband: past what a picture holds at full size and
    // past the pages a PDF prints.
    const std::string huge = "--measurements " + WaistsFile(25000, 25000) + " " + Waistband;
    // The extension selects the kind of output; each must refuse with status 2 and leave no file
    // behind.
    for (const char* name : {"huge.svg", "huge.png", "huge.pdf"}) {
        const std::string out = Temp(name);
        std::remove(out.c_str());
        const ToolRun run = RunDrafter(huge + "--out " + out);
        EXPECT_EQ(run.status, 2) << name;
        EXPECT_NE(run.errors.find("too large"), std::string::npos) << name << "\n" << run.errors;
        EXPECT_FALSE(std::ifstream(out).good()) << name;
    }
    // Some 200 inches at ten times full size: a picture holds it, the PDF
    // would take more pages than are printed.
    const std::string wide =
        "--measurements " + WaistsFile(100, 100) + " " + Waistband + "--scale 1000 ";
    // The same piece and scale go to both outputs, so the refusal below comes from the PDF's page
    // limit and not from the measurements.
    EXPECT_EQ(RunDrafter(wide + "--out " + Temp("wide.svg")).status, 0);
    const ToolRun pdf = RunDrafter(wide + "--out " + Temp("wide.pdf"));
    EXPECT_EQ(pdf.status, 2);
    EXPECT_NE(pdf.errors.find("The piece is too large to print at scale 1000%."), std::string::npos)
        << pdf.errors;
}

TEST(DraftTool, RefusesToWriteOverWhatIsNotAFile)
{
    const std::string m = "--measurements " + WaistsFile(14, 12) + " " + Waistband;
    const std::string fifo = Temp("pipe.svg");
    ::unlink(fifo.c_str());
    // mkfifo fails if the name is taken, hence the unlink before it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    // Never created: links to it dangle, and the end of the test checks that no run made it.
    const std::string nowhere = Temp("nowhere");
    ::unlink(nowhere.c_str());
    // Each kind of output through a link of its kind: to the pipe, to nothing.
    for (const char* extension : {".svg", ".png", ".pdf", ".dat", ".pts"}) {
        for (const std::string& to : {fifo, nowhere}) {
            // The link's own name carries the extension, so each kind of output is tried although
            // the pipe is named .svg.
            const std::string link = to + "-link" + extension;
            ::unlink(link.c_str());
            ASSERT_EQ(::symlink(to.c_str(), link.c_str()), 0);
            // Nobody reads the pipe, and a plain open for writing would wait for a reader. The
            // tool has to refuse before that, or this run would hang.
            const ToolRun run = RunDrafter(m + "--out " + link);
            EXPECT_EQ(run.status, 2) << link;
            const std::string says = to == fifo ? "a device, pipe or socket, not a file"
                                                : "which does not exist";
            EXPECT_NE(run.errors.find(says), std::string::npos) << link << "\n" << run.errors;
            struct stat info {};
            // lstat looks at the link itself, not its target, so this fails if the tool replaced
            // the link with a regular file.
            EXPECT_TRUE(::lstat(link.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) << link;
        }
    }
    struct stat info {};
    // The targets are as they were too: the pipe is still a pipe, and nothing was created through
    // the dangling link.
    EXPECT_TRUE(::lstat(fifo.c_str(), &info) == 0 && S_ISFIFO(info.st_mode));
    EXPECT_NE(::lstat(nowhere.c_str(), &info), 0);
    // Once more without a link, since the pipe's own name ends in .svg and gets past the extension
    // check.
    const ToolRun direct = RunDrafter(m + "--out " + fifo);
    EXPECT_EQ(direct.status, 2);
    EXPECT_NE(direct.errors.find("it is a device, pipe or socket, not a file"), std::string::npos)
        << direct.errors;
    EXPECT_TRUE(::lstat(fifo.c_str(), &info) == 0 && S_ISFIFO(info.st_mode));
}

TEST(DraftTool, ARoutineThatStopsExitsWithOneAndSaysWhy)
{
    // Waists only: the sleeve has none of its measurements.
    for (const char* out : {"sleeve.svg", "sleeve.pdf", "sleeve.pts"}) {
        const ToolRun run = RunDrafter("--measurements " + WaistsFile(14, 12) +
                                       " --routine DraftBasicSleeve --out " + Temp(out));
        // Status 1, not 2: the command line is in order, and it is the draft that stops for want
        // of measurements.
        EXPECT_EQ(run.status, 1) << out;
        EXPECT_NE(run.errors.find("Sleeve measurements"), std::string::npos) << out << run.errors;
        EXPECT_FALSE(std::ifstream(Temp(out)).good()) << out;
    }
}

TEST(DraftTool, ImpossibleMeasurementsAreReportedNotDrawn)
{
    // 1e30 fits a float but not a device; 1e300 is infinite as a float.
    for (const std::string value : {"1e30", "-1e30", "1e300"}) {
        const std::string path = Temp("bad.mes");
        std::string text = ReadAll(WaistsFile(14, 12));
        // The text written for a back waist of 14: label, line end, six decimals. If that format
        // changes, find returns npos and replace throws, so the test fails instead of running on
        // an unaltered file.
        const std::string line = "Back waist\r\n14.000000";
        text.replace(text.find(line), line.size(), "Back waist\r\n" + value);
        std::ofstream(path, std::ios::binary) << text;
        const std::string out = Temp("bad.svg");
        // All values share one output name, so a picture left there would look like one drawn from
        // this value.
        std::remove(out.c_str());
        const ToolRun run = RunDrafter("--measurements " + path + " " + Waistband + "--out " + out);
        EXPECT_EQ(run.status, 1) << value;
        EXPECT_NE(run.errors.find("There are measurements with major errors."), std::string::npos)
            << run.errors;
        EXPECT_FALSE(std::ifstream(out).good()) << "no picture of a broken piece";
    }
}
