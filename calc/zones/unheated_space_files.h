// unheated_space_files.h: the unheated-space file of a zone (task base + "Z" + zone number, one
// UnheatedSpaceRecord per space adjoining the zone) as the calculation reads and rewrites it: which
// records count, when two records describe one space, and whole-file reading and record rewriting
// with the run's input-data stop on any file error. The records' own layout is in
// common/records/unheated_space_record.h.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/records/unheated_space_record.h"

namespace calc {

using common::records::UnheatedSpaceRecord;

// A record of the Z file of `zone` together with its 1-based position in that file.
struct NumberedUnheatedSpaceRecord {
  int number = 0;
  UnheatedSpaceRecord record;
};

// True when the record's in-use value rounds to 1.
[[nodiscard]] bool IsUnheatedSpaceInUse(const UnheatedSpaceRecord& r);
// True for an in-use record of kind 1: the space is described by its constructions.
[[nodiscard]] bool IsDetailedUnheatedSpaceRecord(const UnheatedSpaceRecord& r);

// Two space names name one space when they are equal after removing leading and trailing blanks and
// control characters and folding the letters a..z (only those) to upper case; letters with
// diacritics must match exactly.
[[nodiscard]] bool SameUnheatedSpaceName(std::string_view a, std::string_view b);

// All records of the zone's Z file in file order, numbered from 1; none for a missing file. A file
// that cannot be read (or is not a whole number of records) stops the run with the input-data message.
[[nodiscard]] std::vector<NumberedUnheatedSpaceRecord> ReadUnheatedSpaceFile(const std::string& task_prefix, int zone);

// Rewrites record `number` of the zone's Z file in place; a failure stops the run with the input-data
// message. The file keeps its length.
void WriteUnheatedSpaceRecord(const std::string& task_prefix, int zone, int number, const UnheatedSpaceRecord& r);

}  // namespace calc
