#include "main/pages/opaque/opaque_openings.h"

#include <cmath>

#include "common/records/file_in_other_letters.h"
#include "common/file_open.h"
#include "common/number_text.h"
#include "common/records/record_file.h"
#include "common/records/transparent_record.h"
#include "main/ui/number_pattern.h"
#include "platform/text/fixed_text.h"

namespace pages::opaque {
namespace {

namespace rec = common::records;
using Layout = rec::TransparentRecordLayout;

constexpr float kSameId = 0.01f;

bool SameId(float a, float b) { return std::fabs(a - b) < kSameId; }

std::string Trimmed(std::string_view text) { return std::string(platform::text::trim_blanks(text)); }

// The opening file read whole: nothing (Absent) when it is missing or not a whole number of records
// long; otherwise opened for reading with the shared retry offer on a file error (Unreadable when the
// user gave up or a record cannot be read).
std::optional<std::vector<rec::TransparentRecord>> ReadAll(vbf::Host& host, const std::filesystem::path& file,
                                                           OpeningFileState& state) {
  state = OpeningFileState::Absent;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  const auto size = std::filesystem::file_size(file, ec);
  if (ec || size % Layout::kLength != 0) return std::nullopt;
  state = OpeningFileState::Unreadable;
  const auto opened = common::OpenRandomFile(host, file, Layout::kLength, rec::RecordFile::Mode::ReadOnly);
  if (!opened) return std::nullopt;
  std::vector<rec::TransparentRecord> records;
  for (std::size_t n = 1; n <= opened->count(); ++n) {
    auto r = opened->read_record<Layout>(n);
    if (!r) return std::nullopt;
    records.push_back(std::move(*r));
  }
  state = OpeningFileState::Usable;
  return records;
}

// The opening file opened for the include flags: nothing (and no failure) when it is missing or not a
// whole number of records long; otherwise the shared opener with its retry offer, `failed` when the
// user gave up.
std::optional<rec::RecordFile> OpenForFlags(vbf::Host& host, const std::filesystem::path& file, bool& failed) {
  failed = false;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  const auto size = std::filesystem::file_size(file, ec);
  if (ec || size % Layout::kLength != 0) return std::nullopt;
  auto opened = common::OpenRandomFile(host, file, Layout::kLength);
  failed = !opened;
  return opened;
}

}  // namespace

std::filesystem::path OpeningFileOf(const std::filesystem::path& pageFile) {
  std::string name = pageFile.string();
  if (name.size() < 3) return {};
  const std::string zone = name.substr(name.size() - 2);
  // "O" as every page writes it whatever case the S file was named in, or the file in other letters.
  return common::records::file_as_it_stands(name.substr(0, name.size() - 3) + "O" + zone);
}

std::string OpeningIdText(float id, char separator) {
  std::string text = PatternText(id, 0, 7, separator);
  return text;
}

std::vector<OpeningRow> ReadOpeningRows(vbf::Host& host, const std::filesystem::path& openingFile,
                                        const std::vector<float>& ids, char separator, OpeningFileState* state) {
  OpeningFileState s;
  const auto records = ReadAll(host, openingFile, s);
  if (state != nullptr) *state = s;
  std::vector<OpeningRow> rows;
  if (!records) return rows;
  for (float id : ids) {
    for (const auto& r : *records) {
      if (!SameId(r.f32("OpeningId"), id)) continue;
      OpeningRow row;
      const std::string comment = Trimmed(r.text("Comment"));
      row.name = Trimmed(r.text("WindowTypeName")) + (comment.empty() ? "" : " : " + comment);
      const float w = r.f32("Width"), h = r.f32("Height");
      const int count = r.i16("WindowCount");
      row.dimensions = PatternText(w, 2, 2, separator) + " x " + PatternText(h, 2, 2, separator);
      row.count = PatternText(count, 0, 0, separator);
      row.included = r.i16("IncludeInCalculation") == 1;
      row.area = PatternText(row.included ? static_cast<double>(w) * h * count : 0.0, 2, 2, separator);
      row.id = OpeningIdText(r.f32("OpeningId"), separator);
      row.orientation = std::to_string(r.i16("Orientation"));
      rows.push_back(std::move(row));
      break;
    }
  }
  return rows;
}

double NetAreaOf(double gross, const std::vector<OpeningRow>& rows, char separator) {
  double net = gross;
  for (const OpeningRow& row : rows) net -= common::TextToNumber(row.area, separator);
  // Openings that fill the construction exactly leave a few millionths below zero (1,19 and 13,81 m2
  // in 15,00 m2, as single-precision numbers): an excess the two decimals of the areas cannot show is
  // their rounding, not openings larger than the construction.
  constexpr double kUnseenExcess = 0.005;
  return net < 0 && net > -kUnseenExcess ? 0.0 : net;
}

IncludedOpeningCounts::IncludedOpeningCounts(vbf::Host& host, const std::filesystem::path& openingFile) {
  bool failed = false;
  auto file = OpenForFlags(host, openingFile, failed);
  if (!file) return;
  for (std::size_t n = 1; n <= file->count(); ++n) {
    const auto r = file->read_record<Layout>(n);
    if (!r) break;
    if (r->i16("IncludeInCalculation") == 1) included_.emplace_back(r->f32("OpeningId"), r->i16("WindowCount"));
  }
}

int IncludedOpeningCounts::operator()(float id) const {
  int sum = 0;
  for (const auto& [other, count] : included_)
    if (SameId(other, id)) sum += count;
  return sum;
}

int CountIncludedOpenings(vbf::Host& host, const std::filesystem::path& openingFile, float id) {
  return IncludedOpeningCounts(host, openingFile)(id);
}

bool SetOpeningIncluded(vbf::Host& host, const std::filesystem::path& openingFile, float id, bool included) {
  bool failed = false;
  auto file = OpenForFlags(host, openingFile, failed);
  if (!file) return !failed;
  for (std::size_t n = 1; n <= file->count(); ++n) {
    auto r = file->read_record<Layout>(n);
    if (!r) return false;
    if (!SameId(r->f32("OpeningId"), id)) continue;
    r->set_i16("IncludeInCalculation", included ? 1 : 0);
    return static_cast<bool>(file->write_record(n, *r));
  }
  return true;
}

}  // namespace pages::opaque
