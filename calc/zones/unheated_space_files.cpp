// unheated_space_files.cpp: reading, matching and rewriting the records of a zone's Z file.
#include "calc/zones/unheated_space_files.h"

#include <cmath>

#include "calc/run/fatal_error.h"
#include "calc/run/input_data_message.h"
#include "common/records/record_file.h"
#include "common/records/zone_file_name.h"

namespace calc {

namespace {

using common::records::RecordFile;
using common::records::UnheatedSpaceRecordLayout;

std::filesystem::path ZFilePath(const std::string& task_prefix, int zone) {
  return common::records::zone_file_path(task_prefix, 'Z', zone);
}

// The parameter is unsigned so that bytes from 0x80 up, which occur in letters with diacritics,
// compare as large values. As negative signed values they would fall below 0x20 and be trimmed.
bool IsTrimmedAway(unsigned char c) { return c == ' ' || c < 0x20 || c == 0x7f; }

// Folds byte by byte, so " Garáž " becomes "GARáž": the accented letters keep their case.
std::string NormalisedSpaceName(std::string_view name) {
  std::size_t first = 0;
  std::size_t last = name.size();
  while (first < last && IsTrimmedAway(static_cast<unsigned char>(name[first]))) ++first;
  while (last > first && IsTrimmedAway(static_cast<unsigned char>(name[last - 1]))) --last;
  std::string out(name.substr(first, last - first));
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

}  // namespace

bool IsUnheatedSpaceInUse(const UnheatedSpaceRecord& r) { return common::records::is_space_in_use(r); }

bool IsDetailedUnheatedSpaceRecord(const UnheatedSpaceRecord& r) {
  return IsUnheatedSpaceInUse(r) && r.i16("CalcMethod") == common::records::unheated_space::kDetailed;
}

bool SameUnheatedSpaceName(std::string_view a, std::string_view b) {
  return NormalisedSpaceName(a) == NormalisedSpaceName(b);
}

std::vector<NumberedUnheatedSpaceRecord> ReadUnheatedSpaceFile(const std::string& task_prefix, int zone) {
  auto records = common::records::read_records<UnheatedSpaceRecordLayout>(ZFilePath(task_prefix, zone));
  if (!records) throw FatalError(kInputDataMessage);
  std::vector<NumberedUnheatedSpaceRecord> out;
  out.reserve(records->size());
  int number = 0;
  // The number is raised before use, so the first record gets 1, and it is the position
  // WriteUnheatedSpaceRecord expects back.
  for (auto& r : *records) out.push_back({++number, std::move(r)});
  return out;
}

void WriteUnheatedSpaceRecord(const std::string& task_prefix, int zone, int number, const UnheatedSpaceRecord& r) {
  auto file = RecordFile::open(ZFilePath(task_prefix, zone), UnheatedSpaceRecordLayout::kLength,
                               RecordFile::Mode::ReadWrite);
  // The file is tested first because count() needs an open one. Zero and negative numbers are
  // refused before the cast to an unsigned type, and a number above the count is refused so that a
  // write cannot extend the file.
  if (!file || number < 1 || static_cast<std::size_t>(number) > file->count()) throw FatalError(kInputDataMessage);
  if (!file->write_record(static_cast<std::size_t>(number), r)) throw FatalError(kInputDataMessage);
}

}  // namespace calc
