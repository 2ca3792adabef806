// The group files of the old version (".xgp", ".grp"): records of 155 bytes
// laid out as MeasurementRecord with little-endian floats, no header. A name
// beginning with "*" marks a deleted record; a partial record at the end of
// the file is ignored.
#pragma once

#include "measure/MeasurementRecord.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

constexpr std::size_t GroupRecordSize = sizeof(MeasurementRecord);

struct GroupRecord {
    std::string name;  // up to the first NUL of the 23 name bytes
    MeasurementRecord record;  // the 155 bytes as stored, floats decoded
};

// The names to choose from: of the first `count` records from the file's
// start, those neither deleted nor empty, in file order. False on a read
// error or when the file holds fewer records than `count`.
bool ListGroupNames(std::FILE* file, std::size_t count, std::vector<std::string>& names);

enum class GroupFindResult { Found, NotFound, ReadError };

// From the file's start, the first record named exactly `name`.
GroupFindResult FindGroupRecord(std::FILE* file, const std::string& name, GroupRecord& out);

// Lets the user pick one of the names; its index, or -1 when cancelled.
using GroupRecordChooser = std::function<int(const std::vector<std::string>& names)>;

// Asks for a group file and takes the record the user picks with `choose`
// over as the current, unsaved measurements, named after the person with
// ".mes" (cut to fit RecordName), to be saved in the current directory.
// 1 when a record was taken over; 0 otherwise, the record then untouched.
int ImportGroupRecord(const GroupRecordChooser& choose);
