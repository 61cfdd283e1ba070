// csv_table.cpp: loading, saving and the cell operations of the table.
#include "platform/csv/csv_table.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <memory>
#include <system_error>

namespace platform::csv {
namespace {

std::string_view line_end_text(LineEnd end) {
  switch (end) {
    case LineEnd::lf: return "\n";
    case LineEnd::crlf: return "\r\n";
    case LineEnd::none: break;
  }
  return {};
}

// Appends every line (append_line(index, out) gives its bytes) to sink(chunk), in chunks of about 256 KiB
// (tables are saved side by side, each with a chunk of its own: a small one is fresh memory spared);
// the last line keeps its own line end (possibly none), every other line ends with its own or, lacking
// one, with fallback.
template <class Append, class Sink>
bool write_lines(const TableLines& lines, LineEnd fallback, Append&& append_line, Sink&& sink,
                 std::size_t first = 0) {
  constexpr std::size_t chunk_size = std::size_t{1} << 18;
  std::string chunk;
  chunk.reserve(chunk_size + 4096);
  for (std::size_t i = first; i < lines.size(); ++i) {
    append_line(i, chunk);
    const bool last = i + 1 == lines.size();
    LineEnd end = lines[i].line_end();
    if (end == LineEnd::none && !last) end = fallback;
    chunk.append(line_end_text(end));
    if (chunk.size() >= chunk_size) {
      if (!sink(chunk)) return false;
      chunk.clear();
    }
  }
  return chunk.empty() || sink(chunk);
}

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// A saved table's bytes handed to the system are sent on to the disk in stretches of this size.
constexpr std::size_t write_out_step = std::size_t{2} << 20;

// Starts sending [from, from + length) of the file (to its end for length 0) to the disk, without
// waiting for it. The next flush of any file on that disk (its journal commit) has to write the new
// blocks of a file saved before it first: a save of megabytes left to the system's own timing made that
// flush wait for all of them. Whether and when the bytes are durable stays as it was (a file that must
// be is still flushed by its writer), so a refusal (no such request for this file) is no failure.
void start_write_out(std::FILE* file, off_t from, off_t length) {
  (void)::sync_file_range(fileno(file), from, length, SYNC_FILE_RANGE_WRITE);
}

// A stamp above `floor` (the table's latest) that no table of the process has had. Each thread draws
// from a run of the process-wide counter taken for it alone: the zones' tables are written side by side
// by the crew, a new stamp for nearly every hour line, and one counter shared by all of them took a
// noticeable share of the need pass in its threads' fight over its cache line. A run taken later lies
// above every stamp drawn before it, so a table another thread wrote last takes a new run where its
// latest stamp is above this thread's.
std::uint64_t next_stamp(std::uint64_t floor) {
  constexpr std::uint64_t kStampsTakenAtOnce = 1024;
  static std::atomic<std::uint64_t> last{0};
  thread_local std::uint64_t next = 0, end = 0;  // [next, end) this thread's
  if (next == end || next <= floor) {
    next = last.fetch_add(kStampsTakenAtOnce, std::memory_order_relaxed) + 1;
    end = next + kStampsTakenAtOnce;
  }
  return next++;
}

// The line feeds of a text, found by the library's byte search, which looks at many bytes at a time: a
// load counts them in every text it splits (megabytes for an hourly file), byte by byte a good part of
// the load's cost.
std::size_t line_feeds(std::string_view text) {
  std::size_t count = 0;
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p != end) {
    const void* found = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
    if (found == nullptr) break;
    ++count;
    p = static_cast<const char*>(found) + 1;
  }
  return count;
}

}  // namespace

void CsvTable::set_delimiter(char delimiter) {
  if (delimiter == delimiter_) return;
  if (!decimal_delimiter(delimiter)) dissolve_blocks();  // its numbers' cells may need quotes now
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const CsvRow& row = lines_[i];
    if (!row.in_block() && !row.bare()) lines_.set(i, row.with_delimiter(delimiter));
  }
  delimiter_ = delimiter;
  all_columns_changed();
}

void CsvTable::set_has_column_names(bool on) {
  if (on == has_column_names_) return;
  has_column_names_ = on;
  all_columns_changed();  // every data row moved by one line
}

void CsvTable::all_columns_changed() {
  band_stamps_.clear();
  band_latest_.clear();
  stamped_columns_ = 0;
  table_stamp_ = next_stamp(std::max(table_stamp_, last_write_stamp_));
  stamp_seen_.seen.store(true, std::memory_order_relaxed);  // the next write must draw above table_stamp_
}

void CsvTable::draw_write_stamp() {
  last_write_stamp_ = next_stamp(std::max(table_stamp_, last_write_stamp_));
  stamp_seen_.seen.store(false, std::memory_order_relaxed);
}

void CsvTable::set_stamp_band_rows(int rows) {
  band_rows_ = std::max(0, rows);
  all_columns_changed();
}

std::uint64_t CsvTable::column_stamp(int column) const {
  return column_stamp(column, 0, std::numeric_limits<int>::max());
}

std::uint64_t CsvTable::column_stamp(int column, int first_row, int last_row) const {
  // Every stamp drawn is larger than all before it, so the largest stamp of the bands changes with
  // any write to one of them.
  stamp_seen_.mark();
  std::uint64_t stamp = table_stamp_;
  if (column < 0) return stamp;
  const auto index = static_cast<std::size_t>(column);
  const auto first = static_cast<std::size_t>(std::max(0, band_of(std::max(0, first_row))));
  const auto last = static_cast<std::size_t>(std::max(0, band_of(std::max(0, last_row))));
  for (std::size_t band = first; band <= last && band < band_stamps_.size(); ++band)
    if (index < band_stamps_[band].size()) stamp = std::max(stamp, band_stamps_[band][index]);
  return stamp;
}

std::uint64_t CsvTable::rows_stamp_of_bands(int first_row, int last_row) const {
  std::uint64_t stamp = table_stamp_;
  const auto first = static_cast<std::size_t>(std::max(0, band_of(std::max(0, first_row))));
  const auto last = static_cast<std::size_t>(std::max(0, band_of(std::max(0, last_row))));
  for (std::size_t band = first; band <= last && band < band_latest_.size(); ++band)
    stamp = std::max(stamp, band_latest_[band]);
  return stamp;
}

void CsvTable::load_text(std::string_view text) {
  if (cells_on_demand_) {
    load_kept_text(std::string(text));
    return;
  }
  load_lines(text);
  loaded_texts_.clear();  // no line borrows from them any more
}

void CsvTable::load_kept_text(std::string&& text) {
  if (!cells_on_demand_) {
    load_text(std::string_view(text));
    return;
  }
  auto kept = std::make_shared<const std::string>(std::move(text));
  load_lines(*kept);
  loaded_texts_.assign(1, std::move(kept));  // the earlier texts go with the lines that borrowed them
}

void CsvTable::load_lines(std::string_view text) {
  // Filled in place: room reserved before the load (reserve_rows) stays.
  lines_.clear();
  blocks_.clear();
  lines_.reserve(line_feeds(text) + 1);
  std::size_t pos = 0;
  int expected_cells = 0;
  while (pos < text.size()) {
    lines_.push_back(CsvRow::parse(text, pos, delimiter_, expected_cells, cells_on_demand_));
    if (!cells_on_demand_) expected_cells = lines_[lines_.size() - 1].cell_count();
  }
  all_columns_changed();
  new_line_end_ = LineEnd::crlf;
  if (!lines_.empty() && lines_[0].line_end() != LineEnd::none) {
    new_line_end_ = lines_[0].line_end();
  }
}

bool CsvTable::load_file(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) return false;
  std::string content(static_cast<std::size_t>(size), '\0');
  in.read(content.data(), static_cast<std::streamsize>(content.size()));
  if (in.gcount() != static_cast<std::streamsize>(content.size())) return false;
  load_kept_text(std::move(content));
  return true;
}

void CsvTable::append_line(std::size_t index, std::string& out) const {
  const CsvRow& row = lines_[index];
  if (row.in_block()) {
    block_of(index).append_text(index, out, delimiter_);
  } else {
    row.append_text(out, delimiter_);
  }
}

std::string CsvTable::save_text() const {
  std::string out;
  const auto append = [this](std::size_t index, std::string& chunk) { append_line(index, chunk); };
  write_lines(lines_, new_line_end_, append, [&out](const std::string& chunk) {
    out.append(chunk);
    return true;
  });
  return out;
}

bool CsvTable::save_file(const std::filesystem::path& path) const { return save_lines(path, {}, 0); }

bool CsvTable::save_lines(const std::filesystem::path& path, std::string_view head, std::size_t first) const {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) return false;
  const bool written = write_lines_to(file.get(), head, first, 0);
  return std::fclose(file.release()) == 0 && written;
}

bool CsvTable::write_lines_to(std::FILE* file, std::string_view head, std::size_t first, std::int64_t sent_before) const {
  if (!head.empty() && std::fwrite(head.data(), 1, head.size(), file) != head.size()) return false;
  const auto append = [this](std::size_t index, std::string& chunk) { append_line(index, chunk); };
  auto sent = static_cast<off_t>(sent_before);            // bytes whose write-out is under way
  off_t handed = sent + static_cast<off_t>(head.size());  // bytes given to the stream
  const auto write_out = [&](off_t length) {
    if (std::fflush(file) != 0) return false;
    start_write_out(file, sent, length);
    sent = handed;
    return true;
  };
  const bool written = write_lines(lines_, new_line_end_, append, [&](const std::string& chunk) {
    if (std::fwrite(chunk.data(), 1, chunk.size(), file) != chunk.size()) return false;
    handed += static_cast<off_t>(chunk.size());
    return static_cast<std::size_t>(handed - sent) < write_out_step || write_out(handed - sent);
  }, first);
  return written && write_out(0);
}

bool CsvTable::append_to_file(int descriptor, std::size_t written, int first_row) const {
  // A stream of its own over the file, the descriptor left to its owner.
  const auto offset = static_cast<off_t>(written);
  if (::lseek(descriptor, offset, SEEK_SET) != offset) return false;
  const int own = ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
  if (own < 0) return false;
  std::unique_ptr<std::FILE, FileCloser> file(::fdopen(own, "wb"));
  if (!file) {
    ::close(own);
    return false;
  }
  const auto first = static_cast<std::size_t>(std::max(0, first_row + first_data_line()));
  const bool appended = write_lines_to(file.get(), {}, first, offset);
  return std::fclose(file.release()) == 0 && appended;
}

bool CsvTable::replace_file(const std::filesystem::path& path) const { return replace_file_after(path, {}, -1); }

bool CsvTable::replace_file_after(const std::filesystem::path& path, std::string_view head, int first_row) const {
  std::filesystem::path working = path;
  working += ".part";
  std::error_code ec;
  const auto first = static_cast<std::size_t>(std::max(0, first_row + first_data_line()));
  if (save_lines(working, head, first)) {
    std::filesystem::rename(working, path, ec);
    if (!ec) return true;
  }
  std::filesystem::remove(working, ec);
  return false;
}

int CsvTable::row_count() const {
  return std::max(0, static_cast<int>(lines_.size()) - first_data_line());
}

int CsvTable::column_count() const {
  int widest = 0;
  for (std::size_t i = 0; i < lines_.size(); ++i)
    widest = std::max(widest, lines_[i].in_block() ? block_of(i).cell_count(i) : lines_[i].cell_count());
  return widest;
}

std::string CsvTable::cell(int row, int column) const {
  if (row < 0) return {};
  const auto index = static_cast<std::size_t>(row + first_data_line());
  if (index >= lines_.size()) return {};
  if (lines_[index].in_block()) return block_of(index).text(index, column);
  return lines_[index].cell(column);
}

std::string_view CsvTable::raw_cell_of_decimal_line(std::size_t index, int column) const {
  // A view needs the line's text: a line held as decimals is turned into its text for good.
  const int cells = lines_[index].in_block() ? block_of(index).cell_count(index) : lines_[index].cell_count();
  if (column >= cells) return {};
  CsvRow& line = own_line(index);
  line.make_text(delimiter_);
  return line.raw_cell(column);
}

DecimalRead CsvTable::read_cell(int row, int column, Decimal& value, std::string_view& raw) const {
  raw = {};
  if (row < 0) return DecimalRead::no;
  const auto index = static_cast<std::size_t>(row + first_data_line());
  if (index >= lines_.size() || column < 0) return DecimalRead::no;
  const CsvRow& line = lines_[index];
  if (line.in_block()) return block_of(index).read(index, column, value);
  if (line.decimal_form()) return line.decimal_cell(column, value);
  raw = line.raw_cell_or_empty(column);
  return DecimalRead::no;
}

CsvTable::DecimalRowCells CsvTable::decimal_row_cells(int row) const {
  if (row < 0) return {};
  const auto index = static_cast<std::size_t>(row + first_data_line());
  if (index >= lines_.size() || !lines_[index].in_block()) return {};
  const DecimalBlock& block = block_of(index);
  return {block.codes_of_line(index), block.cell_count(index), block.separator()};
}

const CsvRow& CsvTable::line_for_writing(std::size_t index) {
  // A new line takes its room (new_line_room) at its first cell, in the form that cell gives it; one in a
  // block's range is held by the block.
  if (index < lines_.size()) return lines_[index];
  while (lines_.size() <= index) {  // lines skipped stay empty
    const std::size_t line = lines_.size();
    const auto block = std::find_if(blocks_.begin(), blocks_.end(), [line](const DecimalBlock& b) { return b.covers(line); });
    lines_.push_back_bare(new_line_end_, block != blocks_.end());
    if (block != blocks_.end()) block->start_line(line);
  }
  return lines_[index];
}

CsvRow& CsvTable::own_line(std::size_t index) const {
  CsvRow& line = lines_.writable(index);
  if (line.in_block()) line = block_of(index).take_out(index, line.line_end());
  return line;
}

void CsvTable::take_rows_from(CsvTable& other, int first_row, int rows) {
  if (first_row < 0 || rows <= 0) return;
  const auto first = static_cast<std::size_t>(first_row + first_data_line());
  const auto other_first = static_cast<std::size_t>(first_row + other.first_data_line());
  const std::size_t held = other.lines_.size() > other_first ? other.lines_.size() - other_first : 0;
  const std::size_t count = std::min(held, static_cast<std::size_t>(rows));
  if (count == 0) return;
  (void)line_for_writing(first + count - 1);
  // The other table's blocks that can come over whole: within the rows, at the same lines here, over no
  // block of this table, and written with the same delimiter.
  std::vector<std::size_t> whole;
  if (first == other_first && delimiter_ == other.delimiter_) {
    for (std::size_t b = 0; b < other.blocks_.size(); ++b) {
      const DecimalBlock& block = other.blocks_[b];
      const bool inside = block.first_line() >= first && block.end_line() <= first + count;
      const bool clear = std::none_of(blocks_.begin(), blocks_.end(), [&block](const DecimalBlock& mine) {
        return block.first_line() < mine.end_line() && mine.first_line() < block.end_line();
      });
      if (inside && clear) whole.push_back(b);
    }
  }
  const auto in_whole_block = [&](std::size_t line) {
    return std::any_of(whole.begin(), whole.end(), [&](std::size_t b) { return other.blocks_[b].covers(line); });
  };
  int widest = 0;
  for (std::size_t k = 0; k < count; ++k) {
    const std::size_t from = other_first + k;
    const CsvRow& line = other.lines_[from];
    const LineEnd end = line.line_end();
    if (line.in_block() && in_whole_block(from)) {
      widest = std::max(widest, other.block_of(from).cell_count(from));
      lines_.set(first + k, CsvRow::block_line(end));
    } else {
      CsvRow taken = line.in_block() ? other.block_of(from).take_out(from, end)
                     : line.bare()   ? CsvRow(line)
                                     : std::move(other.lines_.writable(from));
      widest = std::max(widest, taken.cell_count());
      const std::size_t to = first + k;
      if (lines_[to].in_block()) (void)block_of(to).take_out(to, end);  // a line of a block here leaves it
      lines_.set(to, std::move(taken));
    }
    other.lines_.set(from, CsvRow(end));
  }
  lines_.share_bare_pages(first, first + count);
  other.lines_.share_bare_pages(other_first, other_first + count);
  for (auto b = whole.rbegin(); b != whole.rend(); ++b) {
    blocks_.push_back(std::move(other.blocks_[*b]));
    other.blocks_.erase(other.blocks_.begin() + static_cast<std::ptrdiff_t>(*b));
  }
  // A line taken as loaded borrows its bytes from the other table's texts.
  for (const auto& text : other.loaded_texts_)
    if (std::find(loaded_texts_.begin(), loaded_texts_.end(), text) == loaded_texts_.end()) loaded_texts_.push_back(text);
  const int last_row = first_row + static_cast<int>(count) - 1;
  rows_written(first_row, last_row, widest);
  // The other table's rows are emptied, and only they: what it derived from its other bands stays valid.
  other.rows_written(first_row, last_row, widest);
}

void CsvTable::rows_written(int first_row, int last_row, int columns) {
  for (int band = band_of(first_row); band <= band_of(last_row); ++band) {
    const int row = std::max(first_row, band * std::max(band_rows_, 1));
    for (int column = 0; column < columns; ++column) column_written(row, column);
  }
}

void CsvTable::dissolve_blocks() {
  if (blocks_.empty()) return;
  for (std::size_t i = 0; i < lines_.size(); ++i)
    if (lines_[i].in_block()) (void)own_line(i);
  blocks_.clear();
}

void CsvTable::reserve_decimal_rows(int first_row, int rows, int cells, char separator) {
  if (first_row < 0 || rows <= 0 || cells < 1 || cells > DecimalBlock::kMaxWidth || !decimal_delimiter(delimiter_) ||
      (separator != '.' && separator != ','))
    return;
  const auto first = static_cast<std::size_t>(first_row + first_data_line());
  const std::size_t end = first + static_cast<std::size_t>(rows);
  for (const DecimalBlock& block : blocks_)
    if (first < block.end_line() && block.first_line() < end) return;  // the same block again, or a clash
  DecimalBlock& block = blocks_.emplace_back(first, static_cast<std::size_t>(rows), cells, separator);
  for (std::size_t i = first; i < std::min(end, lines_.size()); ++i)
    if (block.take_in(i, lines_[i])) lines_.set(i, CsvRow::block_line(lines_[i].line_end()));
  lines_.share_bare_pages(first, end);
}

bool CsvTable::set_cell(int row, int column, std::string_view text) {
  if (row < 0 || column < 0) return false;
  const auto index = static_cast<std::size_t>(row + first_data_line());
  if (line_for_writing(index).in_block()) {
    DecimalBlock& block = block_of(index);
    Decimal value;
    const bool put = text.empty() ? block.put_empty(index, column)
                                  : decimal_of_text(text, delimiter_, value) && block.put(index, column, value);
    if (put) {
      column_written(row, column);
      return true;
    }
  }
  own_line(index).set_cell(column, text, delimiter_, new_line_room());
  column_written(row, column);
  return true;
}

bool CsvTable::set_decimal_cells(int row, std::span<const DecimalCell> cells) {
  const bool columns_valid =
      std::all_of(cells.begin(), cells.end(), [](const DecimalCell& cell) { return cell.column >= 0; });
  if (row >= 0 && columns_valid && !cells.empty()) {
    const auto index = static_cast<std::size_t>(row + first_data_line());
    if (line_for_writing(index).in_block()) {
      if (DecimalBlock& block = block_of(index); block.takes(cells)) {
        block.put_all(index, cells);
        columns_written(row, cells);
        return true;
      }
    }
  }
  bool all = true;
  for (const DecimalCell& cell : cells)
    all = (cell.empty ? set_cell(row, cell.column, "") : set_decimal_cell(row, cell.column, cell.value)) && all;
  return all;
}

CsvTable::DecimalRowRoom CsvTable::decimal_row_room(int row) {
  if (row < 0) return {};
  const auto index = static_cast<std::size_t>(row + first_data_line());
  if (!line_for_writing(index).in_block()) return {};
  DecimalBlock& block = block_of(index);
  return {block.codes_for_writing(index), block.width(), block.separator()};
}

void CsvTable::decimal_row_written(int row, WrittenColumns columns) {
  if (row < 0 || columns == 0) return;
  const auto index = static_cast<std::size_t>(row + first_data_line());
  if (index >= lines_.size() || !lines_[index].in_block()) return;
  block_of(index).cells_written(index, std::bit_width(columns));
  columns_written(row, columns);
}

bool CsvTable::set_decimal_cell_otherwise(int row, int column, const Decimal& value) {
  const auto index = static_cast<std::size_t>(row + first_data_line());
  if (!line_for_writing(index).in_block() || !put_in_block(index, column, value))
    own_line(index).set_decimal(column, value, delimiter_, new_line_room());
  column_written(row, column);
  return true;
}

void CsvTable::columns_written(int row, std::span<const DecimalCell> cells) {
  // column_written for each cell, with the band's stamps looked up and the stamp drawn once.
  int widest = 0;
  for (const DecimalCell& cell : cells) widest = std::max(widest, cell.column);
  column_written(row, widest);
  const auto band = static_cast<std::size_t>(band_of(row));
  auto& stamps = band_stamps_[band];
  for (const DecimalCell& cell : cells) stamps[static_cast<std::size_t>(cell.column)] = band_latest_[band];
}

void CsvTable::columns_written(int row, WrittenColumns columns) {
  // column_written for each column, the band's stamps looked up and the stamp drawn once. Room for the
  // stamps up to the highest column: a stamp the write does not set stays 0, which stands for
  // table_stamp_ as no stamp does.
  const auto band = static_cast<std::size_t>(band_of(row));
  const std::uint64_t stamp = write_stamp();
  if (stamp == stamped_stamp_ && band == stamped_band_ && (columns & ~stamped_columns_) == 0) return;
  if (band >= band_stamps_.size()) {
    band_stamps_.resize(band + 1);
    band_latest_.resize(band + 1, 0);
  }
  auto& stamps = band_stamps_[band];
  if (const auto cells = static_cast<std::size_t>(std::bit_width(columns)); stamps.size() < cells) stamps.resize(cells, 0);
  std::uint64_t* const by_column = stamps.data();
  for (WrittenColumns left = columns; left != 0; left &= left - 1) by_column[std::countr_zero(left)] = stamp;
  band_latest_[band] = stamp;
  if (stamp != stamped_stamp_ || band != stamped_band_) stamped_columns_ = 0;
  stamped_columns_ |= columns;
  stamped_stamp_ = stamp;
  stamped_band_ = band;
}

void CsvTable::column_written(int row, int column) {
  const auto band = static_cast<std::size_t>(band_of(row));
  if (band >= band_stamps_.size()) {
    band_stamps_.resize(band + 1);
    band_latest_.resize(band + 1, 0);
  }
  auto& stamps = band_stamps_[band];
  const auto index = static_cast<std::size_t>(column);
  if (index >= stamps.size()) stamps.resize(index + 1, 0);
  const std::uint64_t stamp = write_stamp();
  stamps[index] = stamp;
  band_latest_[band] = stamp;
}

std::string CsvTable::column_name(int column) const {
  if (!has_column_names_ || lines_.empty()) return {};
  return lines_[0].cell(column);
}

bool CsvTable::set_column_name(int column, std::string_view name) {
  if (!has_column_names_ || column < 0) return false;
  (void)line_for_writing(0);
  own_line(0).set_cell(column, name, delimiter_, new_line_room());
  return true;
}

void CsvTable::set_new_line_room(std::size_t bytes, int cells) {
  new_line_bytes_ = bytes;
  new_line_cells_ = std::max(0, cells);
}

void CsvTable::reserve_rows(int rows) {
  if (rows > 0) lines_.reserve(static_cast<std::size_t>(rows + first_data_line()));
}

bool CsvTable::delete_row(int row) {
  if (row < 0) return false;
  const auto index = static_cast<std::size_t>(row + first_data_line());
  if (index >= lines_.size()) return false;
  erase_lines(index, index + 1);
  return true;
}

bool CsvTable::delete_rows(int first_row, int count) {
  if (first_row < 0 || count < 0) return false;
  const auto first = static_cast<std::size_t>(first_row + first_data_line());
  if (first >= lines_.size()) return false;
  const std::size_t last = std::min(lines_.size(), first + static_cast<std::size_t>(count));
  erase_lines(first, last);
  return true;
}

void CsvTable::erase_lines(std::size_t first, std::size_t end) {
  if (end < lines_.size()) {
    dissolve_blocks();  // the lines below move up out of their blocks' ranges
  } else {
    // Nothing moves: a block within the cut goes with its lines, one that reaches into it leaves its
    // lines before the cut as lines of their own, and the blocks before it stay.
    for (std::size_t b = blocks_.size(); b-- > 0;) {
      const DecimalBlock& block = blocks_[b];
      if (block.end_line() <= first) continue;
      for (std::size_t i = block.first_line(); i < first; ++i)
        if (lines_[i].in_block()) (void)own_line(i);
      blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(b));
    }
  }
  lines_.erase(first, end);
  all_columns_changed();
}

}  // namespace platform::csv
