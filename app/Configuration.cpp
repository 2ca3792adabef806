/*
 * Keeps the seam allowance, unit code and preview zoom in shared globals and carries them to and
 * from a small text file. Reading parses into a local StoredSettings first, so the globals take
 * stored values only after all three lines have been accepted; otherwise the defaults are set and
 * written back. Opening the preferences rereads the file, which replaces values held only in
 * memory. Accepting them checks the seam allowance before changing anything, then updates the
 * globals and writes the file.
 */
#include "app/Configuration.h"

#include "app/Shell.h"
#include "canvas/DraftContext.h"
#include "draft/StyleState.h"
#include "measure/MeasurementRecord.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "views/ViewZoom.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

const char* const ConfigFile = "zo4.cfg";

namespace {

constexpr float DefaultSeamAllowance = 0.625f;
constexpr int DefaultUnitsCode = 1, DefaultViewZoom = 10;
constexpr int InchesCode = 1, CentimetresCode = 2;
constexpr int FirstListedZoom = 5, LastListedZoom = 29;
// Each line holds up to seven digits.
constexpr long LargestStoredValue = 9'999'999;
// Anything longer is not a preferences file.
constexpr std::size_t LargestConfigFile = 4096;

void SetDefaults()
{
    Draft.SeamAllowance = DefaultSeamAllowance;
    Shell.UnitsCode = DefaultUnitsCode;
    Measurements.MetricUnits = 0;
    Style.ViewZoom = DefaultViewZoom;
}

// A whole line of one to seven digits (its CR dropped), or nothing.
std::optional<long> StoredNumber(std::string_view line)
{
    // The file is read in binary mode, so the CR that WriteConfiguration puts before each newline
    // is still here. Lines without one are accepted too.
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    // Counted after the CR is dropped. Seven digits keep the sum below at 9,999,999 or less, which
    // fits a 32-bit long.
    if (line.empty() || line.size() > 7)
        return std::nullopt;
    long value = 0;
    for (char c : line) {
        // Signs, spaces and decimal points are refused as well, so a stored number cannot be
        // negative.
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

struct StoredSettings {
    long seam = 0, units = 0, zoom = 0;
};

// The three settings, or nothing when the text is not what WriteConfiguration
// writes: three lines of digits, a known unit, a zoom the buttons can reach.
std::optional<StoredSettings> ParseConfiguration(std::string_view text)
{
    std::optional<long> values[3];
    for (auto& value : values) {
        // Each number needs its newline: "625\r\n1\r\n10" is refused because the third line is not
        // ended. Text after the third line is not looked at.
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos)
            return std::nullopt;
        value = StoredNumber(text.substr(0, end));
        if (!value)
            return std::nullopt;
        text.remove_prefix(end + 1);
    }
    StoredSettings s{*values[0], *values[1], *values[2]};
    if ((s.units != InchesCode && s.units != CentimetresCode) || s.zoom < SmallestViewZoom ||
        s.zoom > LargestViewZoom)
        return std::nullopt;
    return s;
}

enum class ReadResult { Read, Missing, Damaged };

ReadResult ReadStoredSettings(StoredSettings& out)
{
    // Kept apart from Damaged because a first run without a file should not bring up an error
    // message.
    if (!FileExists(ConfigFile))
        return ReadResult::Missing;
    // Anything else of that name, such as a folder, counts as damaged without being opened.
    std::FILE* file = IsRegularFile(ConfigFile) ? std::fopen(ConfigFile, "rb") : nullptr;
    if (!file)
        return ReadResult::Damaged;
    // One byte more than the limit is asked for, so an oversized file shows up as 4097 bytes and
    // is refused instead of being cut at 4096 and parsed.
    std::string text(LargestConfigFile + 1, '\0');
    text.resize(std::fread(text.data(), 1, text.size(), file));
    // Asked before fclose, after which the stream can no longer be used.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed || text.size() > LargestConfigFile)
        return ReadResult::Damaged;
    const std::optional<StoredSettings> settings = ParseConfiguration(text);
    if (!settings)
        return ReadResult::Damaged;
    out = *settings;
    return ReadResult::Read;
}

// The stored form of a seam allowance: thousandths of an inch, truncated.
// The product is taken in float, as the setting is held, so that 0.29 is
// 290 and not 289.
long StoredSeamAllowance(float inches)
{
    const float thousandths = inches * 1000.0f;
    return static_cast<long>(std::trunc(thousandths));
}

bool StorableSeamAllowance(float inches)
{
    // The upper limit matches the seven digits StoredNumber accepts, so that what is written can
    // be read back.
    return std::isfinite(inches) && inches >= 0 && StoredSeamAllowance(inches) <= LargestStoredValue;
}

}  // namespace

void ReadConfiguration()
{
    StoredSettings stored;
    switch (ReadStoredSettings(stored)) {
    case ReadResult::Read:
        // Thousandths back to inches: a stored 625 becomes 0.625.
        Draft.SeamAllowance = static_cast<float>(stored.seam) * 0.001f;
        Shell.UnitsCode = static_cast<int>(stored.units);
        if (Shell.UnitsCode == CentimetresCode)
            Measurements.MetricUnits = 1;
        Style.ViewZoom = static_cast<int>(stored.zoom);
        return;
    case ReadResult::Damaged:
        MessageBox(Platform.MainWindow,
                   "The preferences in 'zo4.cfg' could not be read.  The default preferences "
                   "are used and saved.",
                   "File Error", MsgButtons::Ok, MsgIcon::Exclamation);
        [[fallthrough]];
    case ReadResult::Missing:
        // The defaults must be set first, as WriteConfiguration writes whatever the globals hold.
        SetDefaults();
        WriteConfiguration();
        return;
    }
}

int WriteConfiguration()
{
    char text[64];
    // The order is the one ParseConfiguration expects. The defaults give "625\r\n1\r\n10\r\n";
    // MetricUnits has no line of its own.
    std::snprintf(text, sizeof text, "%ld\r\n%d\r\n%d\r\n", StoredSeamAllowance(Draft.SeamAllowance),
                  Shell.UnitsCode, Style.ViewZoom);
    if (!WriteFileReplacing(ConfigFile, text)) {
        MessageBox(Platform.MainWindow, "Error opening file", "File Error", MsgButtons::Ok,
                   MsgIcon::Exclamation);
        return 0;
    }
    return 1;
}

std::vector<std::string> PreferencesZoomEntries()
{
    std::vector<std::string> entries;
    for (int zoom = FirstListedZoom; zoom <= LastListedZoom; ++zoom)
        entries.push_back(std::to_string(zoom));
    return entries;
}

int PreferencesZoomEntry(int zoom)
{
    // Zoom 10 is entry 5, and zoom 29 is entry 24, the last.
    return zoom >= FirstListedZoom && zoom <= LastListedZoom ? zoom - FirstListedZoom : -1;
}

PreferencesChoice OpenPreferences()
{
    ReadConfiguration();
    return {Draft.SeamAllowance, PreferencesZoomEntry(Style.ViewZoom), Shell.UnitsCode};
}

int AcceptPreferences(const PreferencesChoice& choice)
{
    if (!StorableSeamAllowance(choice.seamAllowance)) {
        MessageBox(Platform.MainWindow,
                   "The seam allowance must be a number of inches from 0 to 9999.", "Preferences",
                   MsgButtons::Ok, MsgIcon::Exclamation);
        return 0;
    }
    Draft.SeamAllowance = choice.seamAllowance;
    const int entries = LastListedZoom - FirstListedZoom + 1;
    // An entry outside the list, such as -1 for none, leaves the current zoom alone, so a zoom the
    // list does not offer survives an OK.
    if (choice.zoomEntry >= 0 && choice.zoomEntry < entries)
        Style.ViewZoom = FirstListedZoom + choice.zoomEntry;
    // Any code but 2 becomes inches, so the file gets a unit that ParseConfiguration knows.
    Shell.UnitsCode = choice.unitsCode == CentimetresCode ? CentimetresCode : InchesCode;
    Measurements.MetricUnits = Shell.UnitsCode == CentimetresCode ? 1 : 0;
    WriteConfiguration();
    return 1;
}

const char* UnitsMenuText()
{
    return Measurements.MetricUnits ? "Change to inches?" : "Change to metric?";
}
