// zone_table_file.cpp: a zone's hourly file loaded as the run holds it, and saved back.
#include "calc/model/zone_table_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cerrno>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "calc/model/hourly_file_access.h"
#include "calc/model/input_value_gate.h"
#include "calc/model/zone_input_share.h"
#include "calc/run/fatal_error.h"
#include "calc/run/parallel_work.h"
#include "common/file_paths.h"
#include "common/hourly_table_check.h"

namespace calc {

namespace {

// The fingerprint of a zone file's column-name line and hour rows (ZoneInputHead), which tells a file
// changed under the run and the loads that read the same rows: 32 bytes a step in four independent
// lanes, each word mixed in by a multiply and a rotation, the lanes and the length folded and mixed at
// the end, so that every byte moves every bit of the result. A byte walk (std::hash) took a few times
// the instructions over the megabytes of every zone file, at each load and each save.
std::size_t RowsFingerprint(std::string_view bytes) {
  constexpr std::uint64_t kOdd1 = 0x9E3779B185EBCA87ULL;
  constexpr std::uint64_t kOdd2 = 0xC2B2AE3D27D4EB4FULL;
  constexpr std::uint64_t kOdd3 = 0x165667B19E3779F9ULL;
  const auto word = [](const char* p) {
    std::uint64_t w = 0;
    std::memcpy(&w, p, sizeof w);
    return w;
  };
  const auto round = [](std::uint64_t lane, std::uint64_t w) { return std::rotl(lane + w * kOdd2, 31) * kOdd1; };
  std::uint64_t a = kOdd1 + kOdd2, b = kOdd2, c = 0, d = 0 - kOdd1;  // the lanes, held in registers
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  for (; left >= 32; p += 32, left -= 32) {
    a = round(a, word(p));
    b = round(b, word(p + 8));
    c = round(c, word(p + 16));
    d = round(d, word(p + 24));
  }
  std::uint64_t h = static_cast<std::uint64_t>(bytes.size()) * kOdd3;
  for (const std::uint64_t lane : {a, b, c, d}) h = std::rotl(h ^ round(0, lane), 27) * kOdd1 + kOdd3;
  for (; left >= 8; p += 8, left -= 8) h = std::rotl(h ^ round(0, word(p)), 27) * kOdd1 + kOdd3;
  for (; left > 0; ++p, --left) h = std::rotl(h ^ (static_cast<std::uint64_t>(static_cast<unsigned char>(*p)) * kOdd3), 11) * kOdd1;
  h ^= h >> 33;
  h *= kOdd2;
  h ^= h >> 29;
  h *= kOdd3;
  h ^= h >> 32;
  return static_cast<std::size_t>(h);
}

// The position after the end of the line that starts at `pos` (a line break inside quotes belongs to its
// cell, as the table reads it); npos when the text ends before a line end.
std::size_t AfterLineEnd(std::string_view text, std::size_t pos) {
  bool quoted = false;
  for (; pos < text.size(); ++pos) {
    if (text[pos] == '"') quoted = !quoted;
    if (text[pos] == '\n' && !quoted) return pos + 1;
  }
  return std::string_view::npos;
}

// The table loaded again without the bytes of its hour rows, once every cell of them is held as a number:
// they are most of what a zone's table holds, and the run reads them only through its numbers.
void LeaveOutInputBytes(const std::filesystem::path& path, platform::csv::CsvTable& table, HourNumbers& numbers,
                        ZoneInputHead& head) {
  head = {};
  if (!numbers.HoldEveryCell(table)) return;
  const auto content = common::ReadFileBytes(path);
  if (!content) return;
  const std::string_view text(*content);
  const std::size_t names_end = AfterLineEnd(text, 0);
  if (names_end == std::string_view::npos) return;
  std::size_t end = names_end;
  for (int row = 0; row < HourNumbers::kRows; ++row) {
    const std::size_t next = AfterLineEnd(text, end);
    if (next != std::string_view::npos) {
      end = next;
    } else if (row + 1 == HourNumbers::kRows && end < text.size()) {
      end = text.size();  // the last hour row ends the file without a line end
    } else {
      return;
    }
  }
  std::string without(text.substr(0, names_end));
  without.append(static_cast<std::size_t>(HourNumbers::kRows), '\n');
  without.append(text.substr(end));
  table.load_text(without);
  numbers.HoldForRowsLeftOut(table);
  head.bytes = end;
  head.fingerprint = RowsFingerprint(text.substr(0, end));
}

// A zone table set up as the run holds it, before its load.
std::unique_ptr<platform::csv::CsvTable> EmptyZoneTable() {
  auto table = std::make_unique<platform::csv::CsvTable>();
  table->set_delimiter(';');
  table->set_has_column_names(true);
  // Writes to one block (input, or a variant's results) leave what was derived from the others valid.
  table->set_stamp_band_rows(kEvaluatedBlockStart);
  table->reserve_rows(kZoneTableRows);  // before the load, which then fills the room in place
  table->set_new_line_room(kZoneResultLineBytes, kZoneResultLineCells);
  // The input block is read whole by its check, whose numbers the run reads from then on, and saved as
  // loaded: its lines need no offsets of their cells.
  table->set_cells_on_demand(true);
  return table;
}

// A zone file's column-name line and hour rows found in its bytes by their line ends, for a file whose
// column-name line holds no quote (a quote in an hour row the quick check meets itself).
struct HourLines {
  std::size_t names_end = 0;            // the byte after the column-name line's line end
  int names_cells = 0;                  // cells of the column-name line
  std::vector<std::string_view> rows;   // hour row n at [n], without its line end
  std::size_t end = 0;                  // the byte after the last hour row (its line end included)
};

// The line from `pos` to its line feed (or the text's end), without its line end as the table reads it
// (a CR before the LF belongs to the line end); `next` past the line feed, npos without one.
std::string_view LineAt(std::string_view text, std::size_t pos, std::size_t& next) {
  const char* const begin = text.data() + pos;
  const auto* feed = static_cast<const char*>(std::memchr(begin, '\n', text.size() - pos));
  const char* stop = feed ? feed : text.data() + text.size();
  next = feed ? static_cast<std::size_t>(feed + 1 - text.data()) : std::string_view::npos;
  if (feed && stop > begin && stop[-1] == '\r') --stop;
  return {begin, static_cast<std::size_t>(stop - begin)};
}

std::optional<HourLines> SplitHourLines(std::string_view text) {
  HourLines lines;
  std::size_t next = 0;
  const std::string_view names = LineAt(text, 0, next);
  if (next == std::string_view::npos || names.find('"') != std::string_view::npos) return std::nullopt;
  lines.names_end = next;
  lines.names_cells = names.empty() ? 0 : 1 + static_cast<int>(std::count(names.begin(), names.end(), ';'));
  lines.rows.reserve(static_cast<std::size_t>(HourNumbers::kRows));
  std::size_t pos = next;
  for (int row = 0; row < HourNumbers::kRows; ++row) {
    // A row missing, or one that ends the file before the last hour: the careful way says which.
    if (pos >= text.size()) return std::nullopt;
    lines.rows.push_back(LineAt(text, pos, next));
    if (next == std::string_view::npos && row + 1 < HourNumbers::kRows) return std::nullopt;
    pos = next == std::string_view::npos ? text.size() : next;
  }
  lines.end = pos;
  return lines;
}

// The quick check of every hour row (ReadPlainHourLines) in ranges of rows side by side.
bool ReadHourLinesSideBySide(const HourLines& lines, common::HourlyTableNumbers& numbers) {
  const int rows = HourNumbers::kRows;
  const int parts = HourCheckParts();
  std::vector<char> plain(static_cast<std::size_t>(parts), 0);
  RethrowFirstFault(RunInParallel(static_cast<std::size_t>(parts), [&](std::size_t part) {
    const int first = rows * static_cast<int>(part) / parts;
    const int end = rows * (static_cast<int>(part) + 1) / parts;
    plain[part] = common::ReadPlainHourLines(lines.rows, first, end, ';', common::ZoneInputColumnRules(), numbers);
  }));
  return std::all_of(plain.begin(), plain.end(), [](char p) { return p != 0; });
}

// The table of a zone file without the bytes of its hour rows: the column-name line, an empty line for
// each hour row and the lines after them, as the careful way leaves it. False when a line after the hour
// rows is wider than `width`, the columns held for them.
bool LoadTableWithoutRows(std::string_view text, const HourLines& lines, int width, platform::csv::CsvTable& table) {
  std::string without(text.substr(0, lines.names_end));
  without.append(static_cast<std::size_t>(HourNumbers::kRows), '\n');
  without.append(text.substr(lines.end));
  table.load_kept_text(std::move(without));
  return table.column_count() <= width;
}

// A claim of LoadAndLeave answered: with the numbers the rows gave, or with none where the quick way
// left them (also when the load stops on the way).
class RowsToLeave {
 public:
  RowsToLeave(ZoneInputSeat seat, const ZoneInputShare::Rows& rows, bool leave)
      : share_(leave ? seat.share : nullptr), rows_(rows) {}
  ~RowsToLeave() {
    if (share_) share_->Leave(rows_, std::nullopt);
  }
  RowsToLeave(const RowsToLeave&) = delete;
  RowsToLeave& operator=(const RowsToLeave&) = delete;
  void Leave(const HourNumbers& numbers) {
    if (share_) share_->Leave(rows_, numbers.HeldCopy());
    share_ = nullptr;
  }

 private:
  ZoneInputShare* share_;
  ZoneInputShare::Rows rows_;
};

// The quick load of a zone file whose every hour row passes the quick check with nothing but short
// decimals and blanks (nearly every file): its bytes are split and its hour rows checked and read as
// numbers in one walk, and its table made at once without their bytes, as LoadZoneTable's careful way
// leaves it (the same table, numbers and head). With a share, rows another load has read already are
// taken from it instead. False for any other file, which then takes the careful way.
bool LoadWithoutRowBytes(std::string_view text, ZoneInputSeat seat, platform::csv::CsvTable& table,
                         HourNumbers& numbers, ZoneInputHead& head) {
  const std::optional<HourLines> lines = SplitHourLines(text);
  if (!lines) return false;
  const ZoneInputShare::Rows rows{lines->end, RowsFingerprint(text.substr(0, lines->end))};
  ZoneInputShare::Claim claim;
  if (seat.share) claim = seat.share->ClaimRows(rows);
  if (claim.kind == ZoneInputShare::Kind::Take) {
    if (!LoadTableWithoutRows(text, *lines, claim.numbers.width, table)) return false;
    numbers.AdoptHeld(table, std::move(claim.numbers));
    head = {rows.bytes, rows.fingerprint};
    return true;
  }
  RowsToLeave to_leave(seat, rows, claim.kind == ZoneInputShare::Kind::LoadAndLeave);
  // The width the careful way holds: the widest line of the table, and every column a rule covers. A
  // row wider than the column-name line goes the careful way. Every cell of the rows is read, so every
  // column is held.
  common::HourlyTableNumbers read;
  common::PrepareHourlyTableNumbers(read, 0, common::ZoneInputColumnRules());
  const int width = std::max(read.width, lines->names_cells);
  read.width = width;
  read.values.resize(static_cast<std::size_t>(HourNumbers::kRows) * static_cast<std::size_t>(width));
  read.covered.assign(static_cast<std::size_t>(width), true);
  if (!ReadHourLinesSideBySide(*lines, read) || !LoadTableWithoutRows(text, *lines, width, table)) return false;
  numbers.Adopt(table, std::move(read));
  to_leave.Leave(numbers);
  head = {rows.bytes, rows.fingerprint};
  return true;
}

// The line end the save gives hour rows that end the file without one, for the results follow them:
// the column-name line's. `start` is the rows' bytes up to their first line feed (all of them if none).
std::string_view AddedLineEnd(std::string_view start) {
  const std::size_t first_end = start.find('\n');
  return first_end != std::string_view::npos && first_end > 0 && start[first_end - 1] == '\r' ? "\r\n" : "\n";
}

// The kept bytes of a zone file's column-name line and hour rows (`head`, as the file holds them) as the
// save writes them: with AddedLineEnd where the last hour row ended the file.
std::string_view KeptInputRows(std::string_view head, std::string& ended) {
  if (head.empty() || head.back() == '\n') return head;
  ended = std::string(head) + std::string(AddedLineEnd(head));
  return ended;
}

// The line end KeptInputRows adds to the first `bytes` bytes of the file `from`, read from the file:
// none where they end with one; none at all (nullopt) where the file cannot be read.
std::optional<std::string_view> LineEndAfterRows(int from, std::size_t bytes) {
  char piece[4096];
  if (::pread(from, piece, 1, static_cast<off_t>(bytes - 1)) != 1) return std::nullopt;
  if (piece[0] == '\n') return std::string_view();
  std::string start;  // up to the first line feed: the column-name line, a few kilobytes
  while (start.size() < bytes && start.find('\n') == std::string::npos) {
    const ssize_t got = ::pread(from, piece, std::min(sizeof piece, bytes - start.size()), static_cast<off_t>(start.size()));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return std::nullopt;
    start.append(piece, static_cast<std::size_t>(got));
  }
  return AddedLineEnd(start);
}

// The kept input rows of the zone file open as `from` (its first `bytes` bytes, KeptInputRows) in an
// unnamed working file of its folder, copied inside the kernel: no buffer of their megabytes on the
// writing thread (a freed block that large raises the heap's threshold for blocks mapped of their own,
// so the run's later blocks of that size would stay in its heaps). None where any of it fails.
PreparedZoneRows CopyInputRows(int from, const std::filesystem::path& path, std::size_t bytes) {
  const std::optional<std::string_view> line_end = LineEndAfterRows(from, bytes);
  if (!line_end) return {};
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  PreparedZoneRows prepared(::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666), bytes + line_end->size());
  if (prepared.descriptor() < 0) return {};
  off_t read_at = 0;
  for (std::size_t left = bytes; left > 0;) {
    const ssize_t moved = ::copy_file_range(from, &read_at, prepared.descriptor(), nullptr, left, 0);
    if (moved < 0 && errno == EINTR) continue;
    if (moved <= 0) return {};
    left -= static_cast<std::size_t>(moved);
  }
  if (!line_end->empty() &&
      ::write(prepared.descriptor(), line_end->data(), line_end->size()) != static_cast<ssize_t>(line_end->size()))
    return {};
  return prepared;
}

// The table's rows after the kept input rows appended to the working file that holds them, which then
// takes the working file's name and the file's; false (no working file) where any of it fails.
bool SaveAfterPreparedRows(const std::filesystem::path& path, const platform::csv::CsvTable& table,
                           const PreparedZoneRows& prepared) {
  std::filesystem::path working = path;
  working += ".part";
  std::error_code ec;
  std::filesystem::remove(working, ec);  // one a write cut short left would keep the name
  const std::string self = "/proc/self/fd/" + std::to_string(prepared.descriptor());
  if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, working.c_str(), AT_SYMLINK_FOLLOW) != 0) return false;
  if (table.append_to_file(prepared.descriptor(), prepared.bytes(), HourNumbers::kRows)) {
    std::filesystem::rename(working, path, ec);
    if (!ec) return true;
  }
  std::filesystem::remove(working, ec);
  return false;
}

}  // namespace

std::unique_ptr<platform::csv::CsvTable> LoadZoneTable(const std::filesystem::path& path, HourNumbers& numbers,
                                                       ZoneInputHead* head, ZoneInputSeat seat) {
  auto table = EmptyZoneTable();
  std::optional<std::string> content = common::ReadFileBytes(path);
  if (!content) return nullptr;
  if (head && LoadWithoutRowBytes(*content, seat, *table, numbers, *head)) return table;
  // The careful way, which any file the quick one leaves takes: the whole table, checked cell by cell
  // (the fault and its message), its hour rows left out only once every cell of them is held.
  CheckZoneLineWidths(path, *content);
  table = EmptyZoneTable();
  table->load_kept_text(std::move(*content));
  CheckZoneInputTable(path, *table, &numbers);
  if (head) LeaveOutInputBytes(path, *table, numbers, *head);
  return table;
}

PreparedZoneRows::~PreparedZoneRows() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

PreparedZoneRows::PreparedZoneRows(PreparedZoneRows&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), bytes_(std::exchange(other.bytes_, 0)) {}

PreparedZoneRows& PreparedZoneRows::operator=(PreparedZoneRows&& other) noexcept {
  if (this != &other) {
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = std::exchange(other.descriptor_, -1);
    bytes_ = std::exchange(other.bytes_, 0);
  }
  return *this;
}

bool PreparedZoneRows::Holds(std::string_view rows) const {
  struct stat status {};
  if (descriptor_ < 0 || bytes_ != rows.size() || ::fstat(descriptor_, &status) != 0 ||
      static_cast<std::size_t>(status.st_size) != rows.size())
    return false;
  std::vector<char> chunk(std::size_t{1} << 16);
  for (std::size_t at = 0; at < rows.size();) {
    const ssize_t got = ::pread(descriptor_, chunk.data(), std::min(chunk.size(), rows.size() - at), static_cast<off_t>(at));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0 || std::memcmp(chunk.data(), rows.data() + at, static_cast<std::size_t>(got)) != 0) return false;
    at += static_cast<std::size_t>(got);
  }
  return true;
}

PreparedZoneRows PrepareZoneRows(const std::filesystem::path& path, const ZoneInputHead& head) {
  if (head.bytes == 0) return {};
  const int from = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (from < 0) return {};
  PreparedZoneRows prepared = CopyInputRows(from, path, head.bytes);
  ::close(from);
  if (prepared.descriptor() < 0) return {};
  // On to the disk now, as a save sends its bytes (platform/csv): the run's end then waits for none of
  // them. A refusal leaves them to the system's timing, which is no failure.
  (void)::sync_file_range(prepared.descriptor(), 0, 0, SYNC_FILE_RANGE_WRITE);
  return prepared;
}

ZoneRowsAhead::~ZoneRowsAhead() {
  stop_ = true;
  Wait();
  CloseUntaken();
}

// Rows no save took (a run stopped or failed before it) are working files without a name: the last
// close of one frees its pages in the kernel, about half a millisecond for a zone's 1.5 MB. Closed side
// by side, as the run's working folder is removed: one after another the 99 zones' closes kept the
// process 55-95 ms after "Storno", side by side about 45 ms.
void ZoneRowsAhead::CloseUntaken() {
  std::vector<std::size_t> untaken;
  for (std::size_t n = 0; n < prepared_.size(); ++n)
    if (prepared_[n].descriptor() >= 0) untaken.push_back(n);
  if (untaken.size() < 2) return;
  try {
    (void)RunInParallel(untaken.size(), [&](std::size_t i) { prepared_[untaken[i]] = PreparedZoneRows{}; });
  } catch (const std::exception&) {
    // No thread for it: the array closes them in turn.
  }
}

void ZoneRowsAhead::Start(std::vector<Zone> zones) {
  if (started_) return;
  started_ = true;
  try {
    thread_ = std::thread([this, zones = std::move(zones)] {
      for (const Zone& z : zones) {
        if (stop_) return;
        try {
          prepared_.at(static_cast<std::size_t>(z.zone - 1)) = PrepareZoneRows(z.path, z.head);
        } catch (...) {
          // Not written ahead: the save writes the whole file.
        }
      }
    });
  } catch (const std::system_error&) {
    // No thread: nothing is written ahead.
  }
}

void ZoneRowsAhead::Wait() {
  if (thread_.joinable()) thread_.join();
}

PreparedZoneRows ZoneRowsAhead::Take(int zone) {
  if (zone < 1 || zone > 99 || thread_.joinable()) return {};
  return std::move(prepared_[static_cast<std::size_t>(zone - 1)]);
}

bool SaveZoneTable(const std::filesystem::path& path, const platform::csv::CsvTable& table, const ZoneInputHead& head,
                   int zone, const PreparedZoneRows& prepared) {
  if (head.bytes == 0) return table.replace_file(path);
  const auto bytes = common::ReadFileBytes(path);
  if (!bytes) return false;
  const std::string_view file(*bytes);
  if (file.size() < head.bytes || RowsFingerprint(file.substr(0, head.bytes)) != head.fingerprint)
    throw FatalError("Hodinový soubor zóny č. " + std::to_string(zone) +
                     " se během výpočtu změnil, výsledky výpočtu do něj nelze zapsat.\r\nSpusťte výpočet znovu.");
  std::string ended;
  const std::string_view kept = KeptInputRows(file.substr(0, head.bytes), ended);
  if (prepared.Holds(kept) && SaveAfterPreparedRows(path, table, prepared)) return true;
  return table.replace_file_after(path, kept, HourNumbers::kRows);
}

}  // namespace calc
