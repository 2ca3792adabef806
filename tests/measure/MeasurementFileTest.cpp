/*
 * Checks the text format of a measurement file: a header line, 31 pairs of label and value lines,
 * and a closing "END". Formatting a record gives the text, and a line reader over text in memory,
 * or a path on disk, feeds it back into a record. Reading goes by position: the header decides
 * whether the file is accepted, labels are skipped unread, and a value line without a number gives
 * 0. A refused file leaves the record as it was, which the tests see by planting a value
 * beforehand.
 */
#include "measure/MeasurementFile.h"
#include "support/TempPath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// Record fields are packed and unaligned: they go into EXPECT_EQ by value
// (unary +), since it binds its arguments to references.

namespace {

// A file body from 31 value lines, labels as written; `eol` between lines.
std::string FileWith(const std::string (&values)[31], const std::string& eol = "\r\n",
                     const std::string& header = MeasurementFileHeader)
{
    // Only the header is followed by a line end from the caller's choice of `eol` even when no
    // values match; "END" gets none, as in a written file.
    std::string text = header + eol;
    for (std::size_t i = 0; i < 31; ++i)
        text += std::string(MeasurementFileFields[i].label) + eol + values[i] + eol;
    return text + "END";
}

std::string TemporaryPath(const char* name)
{
    return TestTempPath(name);
}

MeasurementReadResult ReadText(const std::string& text, MeasurementRecord& record)
{
    // The reader takes its lines from the string, so these cases need no file on disk.
    MeasurementLineReader reader(text);
    return ReadMeasurementFile(reader, record);
}

}  // namespace

TEST(MeasurementFileFormat, AClearedRecordIsWrittenByteForByte)
{
    ClearMeasurementRecord();
    const std::string text = FormatMeasurementFile(Record());
    std::string expected = "Quillmark Adult - Measurements\r\n";
    // In a cleared record the shorts length is the one value that is not zero; it starts at 16.
    for (const MeasurementFileField& f : MeasurementFileFields)
        expected += std::string(f.label) + "\r\n" +
                    (std::string(f.label) == "Shorts length" ? "16.000000" : "0.000000") + "\r\n";
    expected += "END";
    EXPECT_EQ(text, expected);
    // One line end after the header and two for each of the 31 pairs make 63; "END" has none.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 63);
    // These two labels differ in the capital S, and the text must keep that difference.
    EXPECT_NE(text.find("Center front length (Skirt length)\r\n"), std::string::npos);
    EXPECT_NE(text.find("Center back length (skirt length)\r\n"), std::string::npos);
}

TEST(MeasurementFileFormat, EveryFieldHasOneLineAndSlotsTwelveAndTwentyEightNone)
{
    bool used[MeasurementSlotCount] = {};
    for (const MeasurementFileField& f : MeasurementFileFields) {
        // Stops the test before a slot outside the array is used as an index.
        ASSERT_LT(f.slot, MeasurementSlotCount);
        EXPECT_FALSE(used[f.slot]) << f.label;
        used[f.slot] = true;
    }
    EXPECT_FALSE(used[12]);
    EXPECT_FALSE(used[28]);
}

TEST(MeasurementFileFormat, RoundTripsEveryValueAtSixDecimals)
{
    MeasurementRecord written{};
    // Eighths are exact both in a float and in six decimals, so the values can be compared for
    // equality. The range starts at -1 and passes 0 at slot 8, which covers negative values too.
    for (std::size_t slot = 0; slot < MeasurementSlotCount; ++slot)
        SetSlot(written, slot, 0.125f * static_cast<float>(slot) - 1.0f);
    MeasurementRecord read{};
    // Differs from the 0.5 that the written record has in slot 12, so a copied slot would show.
    SetSlot(read, 12, 7.0f);
    ASSERT_EQ(ReadText(FormatMeasurementFile(written), read), MeasurementReadResult::Ok);
    for (const MeasurementFileField& f : MeasurementFileFields)
        EXPECT_EQ(GetSlot(read, f.slot), GetSlot(written, f.slot)) << f.label;
    EXPECT_EQ(+read.ReservedSlot12, 7.0f);  // not in the file, left alone
}

TEST(MeasurementFileReader, ValueLinesReadAsDecimalNumbers)
{
    // A number is taken from the start of the line after blanks, and whatever follows it is
    // ignored. An exponent without digits is dropped, so "1e" is 1. Words such as "inf" and
    // hexadecimal digits are not numbers here, but a decimal too large for a float becomes
    // infinity.
    struct Case {
        const char* line;
        float value;
    } cases[] = {
        {"12.5 cm", 12.5f},
        {"   -3.25", -3.25f},
        {"letters only", 0.0f},
        {"", 0.0f},
        {"7.", 7.0f},
        {".5", 0.5f},
        {"+2", 2.0f},
        {"1e2", 100.0f},
        {"1e", 1.0f},
        {"2,5", 2.0f},  // a comma cannot continue a number
        {"inf", 0.0f},
        {"nan", 0.0f},
        {"0x10", 0.0f},
        {"1e999", INFINITY},
        {"1e-999", 0.0f},
        {"3.4e39", INFINITY},  // beyond a float
    };
    for (const Case& c : cases) {
        std::string values[31];
        for (auto& v : values) v = "1.000000";
        values[10] = c.line;  // "Front waist"
        MeasurementRecord r{};
        ASSERT_EQ(ReadText(FileWith(values), r), MeasurementReadResult::Ok) << c.line;
        EXPECT_EQ(+r.FrontWaist, c.value) << c.line;
        // The value that follows "Front waist" in the file; it stays 1 if the odd line was
        // consumed as exactly one line.
        EXPECT_EQ(+r.BackFullLength, 1.0f) << c.line;
    }
}

TEST(MeasurementFileReader, HeaderIsComparedWithoutCaseAndWithItsLineEnd)
{
    std::string values[31];
    for (auto& v : values) v = "2.000000";
    // Case and the kind of line end do not matter, but length does: one space too many or one
    // letter too few is refused.
    struct Case {
        std::string header;
        std::string eol;
        MeasurementReadResult result;
    } cases[] = {
        {"QUILLMARK ADULT - MEASUREMENTS", "\r\n", MeasurementReadResult::Ok},
        {"quillmark adult - measurements", "\n", MeasurementReadResult::Ok},
        {"Quillmark Adult - Measurements ", "\r\n", MeasurementReadResult::NotMeasurementFile},
        {"Quillmark Adult - Measurement", "\r\n", MeasurementReadResult::NotMeasurementFile},
        {"Quillmark Kids - Measurements", "\r\n", MeasurementReadResult::NotMeasurementFile},
    };
    for (const Case& c : cases) {
        MeasurementRecord r{};
        // Stays 9 if the file is refused and becomes 2 if it is read, so one check covers both
        // outcomes.
        r.Neck = 9.0f;
        EXPECT_EQ(ReadText(FileWith(values, c.eol, c.header), r), c.result) << c.header;
        EXPECT_EQ(+r.Neck, c.result == MeasurementReadResult::Ok ? 2.0f : 9.0f) << c.header;
    }
    MeasurementRecord r{};
    EXPECT_EQ(ReadText("Quillmark Adult - Measurements", r),  // no line end at all
              MeasurementReadResult::NotMeasurementFile);
    EXPECT_EQ(ReadText("", r), MeasurementReadResult::NotMeasurementFile);
}

TEST(MeasurementFileReader, AFileThatEndsEarlyRepeatsItsLastLine)
{
    // Holds two complete pairs and no "END". The last line has no line end but still counts.
    const std::string text = std::string(MeasurementFileHeader) +
                             "\r\nFront full length\r\n17.5\r\nFront width across shoulders\r\n14.25";
    MeasurementRecord r{};
    ASSERT_EQ(ReadText(text, r), MeasurementReadResult::Ok);
    EXPECT_EQ(+r.FrontFullLength, 17.5f);
    EXPECT_EQ(+r.FrontWidthAcrossShoulders, 14.25f);
    // At the end of the text the reader keeps its last line, so the third value and those after it
    // read "14.25" again.
    EXPECT_EQ(+r.CenterFrontWaistLength, 14.25f);
    EXPECT_EQ(+r.ShortsLength, 14.25f);
}

TEST(MeasurementFileReader, LinesLongerThanTheBufferAreReadInPieces)
{
    std::string values[31];
    // The values are 1.0 to 31.0, none of them zero, so the zeros expected below can only come
    // from lines that hold no number.
    for (std::size_t i = 0; i < 31; ++i) values[i] = std::to_string(i + 1) + ".0";
    std::string text = FileWith(values);
    // A 100-character label is two reads: its second piece is taken for the
    // value, and every line after it moves one place.
    const std::string label = "Front full length\r\n";
    text.replace(text.find(label), label.size(), std::string(100, 'x') + "\r\n");
    MeasurementRecord r{};
    ASSERT_EQ(ReadText(text, r), MeasurementReadResult::Ok);
    EXPECT_EQ(+r.FrontFullLength, 0.0f);            // "xxx...": no number
    EXPECT_EQ(+r.FrontWidthAcrossShoulders, 0.0f);  // a label line
    EXPECT_EQ(+r.ShortsLength, 0.0f);               // from then on every value is a label
    const std::string longLine(200, 'y');
    MeasurementLineReader reader(longLine);
    ASSERT_TRUE(reader.ReadLine());
    // One read returns at most 79 characters. The 100 x's above are thus split into 79 and 21.
    EXPECT_EQ(reader.Buffer().size(), 79u);
}

TEST(MeasurementFileReader, FilesOnDisk)
{
    const std::string good = TemporaryPath("good.mes");
    MeasurementRecord written{};
    written.Neck = 5.5f;
    { std::ofstream(good, std::ios::binary) << FormatMeasurementFile(written); }
    MeasurementRecord r{};
    EXPECT_EQ(ReadMeasurementFile(good.c_str(), r), MeasurementReadResult::Ok);
    EXPECT_EQ(+r.Neck, 5.5f);

    // Planted for the refused files below; the check after the sparse file expects it unchanged.
    r.Neck = 1.0f;
    // The length is given because the bytes contain zeros, where a plain literal would end. The
    // literal is split after \x7f because the E would otherwise be taken as another hexadecimal
    // digit.
    const std::string binary = TemporaryPath("binary.mes");
    { std::ofstream(binary, std::ios::binary) << std::string("\x7f" "ELF\0\0\x01\xff", 8); }
    EXPECT_EQ(ReadMeasurementFile(binary.c_str(), r), MeasurementReadResult::NotMeasurementFile);
    EXPECT_EQ(ReadMeasurementFile(TemporaryPath("missing.mes").c_str(), r),
              MeasurementReadResult::CannotOpen);
    // A directory counts as a file that cannot be opened, not as one with wrong contents.
    EXPECT_EQ(ReadMeasurementFile(::testing::TempDir().c_str(), r), MeasurementReadResult::CannotOpen);

    // A 2 GB sparse file is refused after its first line, without reading it.
    const std::string sparse = TemporaryPath("sparse.mes");
    std::FILE* f = std::fopen(sparse.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    // Sets the length without writing data; the file reads as zero bytes, which do not match the
    // header.
    ASSERT_EQ(::ftruncate(::fileno(f), 2'000'000'000LL), 0);
    std::fclose(f);
    EXPECT_EQ(ReadMeasurementFile(sparse.c_str(), r), MeasurementReadResult::NotMeasurementFile);
    std::remove(sparse.c_str());
    EXPECT_EQ(+r.Neck, 1.0f);

    if (::geteuid() != 0) {  // root reads anything
        ::chmod(good.c_str(), 0);
        // The contents are still good, so the refusal comes from the permissions.
        EXPECT_EQ(ReadMeasurementFile(good.c_str(), r), MeasurementReadResult::CannotOpen);
    }
}
