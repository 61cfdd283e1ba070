// csv_table.h: the table component for the ";"-separated hourly, climate and profile files. A table
// is loaded whole, read and written cell by cell in memory and saved whole.
//
// Rows and columns count from 0. With column names on, the file's first line holds the column names
// and data row 0 is the line after it; with them off (the default) data row 0 is the first line.
// The delimiter is ";" unless set otherwise, so readers that set none split the system's files.
//
// Exactness: a table that is loaded and saved without changes is written back byte for byte, line
// ends included (each line keeps LF or CR LF as loaded, a missing line end after the last line stays
// missing). Lines the table adds end with the line end of the loaded file's first line, and with
// CR LF in a table that was never loaded. Lines keep the cells they have: a row is never padded to
// the width of the others, and a line that ends in the delimiter has an empty last cell.
// Bytes are not converted: cells hold the file's bytes (UTF-8 or code page 1250 as the caller wrote).
//
// Memory: each line is one text buffer with 16-bit cell offsets (32-bit for lines over 64 KiB); a line
// written with plain decimal numbers and empty cells only holds 4 bytes a cell (csv_row.h), and the lines
// of a range reserved for such numbers (reserve_decimal_rows) share one block of memory. Runs of empty
// lines and of lines held in such a block take no line of their own (table_lines.h).
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/csv/csv_row.h"
#include "platform/csv/decimal_block.h"
#include "platform/csv/table_lines.h"

namespace platform::csv {

class CsvTable {
 public:
  // Applies to later loads; cells already in the table are rewritten with the new delimiter.
  void set_delimiter(char delimiter);
  char delimiter() const { return delimiter_; }

  void set_has_column_names(bool on);
  bool has_column_names() const { return has_column_names_; }

  // For later loads: lines without quotes keep only their bytes, borrowed from the loaded text the table
  // keeps, and no offsets of their cells; a cell read is found by a walk over its line, and a line that
  // changes takes a copy of its bytes and its offsets then. For a table whose loaded lines are read whole
  // (text_of_row) or saved as they are: a load then splits no line and takes no memory a line. Off by
  // default.
  void set_cells_on_demand(bool on) { cells_on_demand_ = on; }

  // Replaces the table with the file's content; false (table unchanged) when it cannot be read.
  [[nodiscard]] bool load_file(const std::filesystem::path& path);
  // Creates or replaces the file; false when it cannot be written completely.
  [[nodiscard]] bool save_file(const std::filesystem::path& path) const;
  // The same through a working file (path + ".part") renamed over the file once it is complete, so a
  // save that fails or is cut short leaves the previous file as it was (and no working file on a failure).
  [[nodiscard]] bool replace_file(const std::filesystem::path& path) const;
  // The same with `head` written in place of the table's lines before data row first_row (the column-name
  // line included): the bytes of those lines with their line ends, for a table that holds them elsewhere.
  [[nodiscard]] bool replace_file_after(const std::filesystem::path& path, std::string_view head, int first_row) const;
  // Appends the table's lines from data row first_row on to the open file `descriptor` (left open), which
  // holds the `written` bytes of the lines before them, their write to the disk started: the rest of a
  // save whose first part was written ahead. False when they cannot be written completely.
  [[nodiscard]] bool append_to_file(int descriptor, std::size_t written, int first_row) const;
  void load_text(std::string_view text);
  // load_text for a text the table may keep: an on-demand load takes it over without a copy.
  void load_kept_text(std::string&& text);
  std::string save_text() const;

  int row_count() const;     // data rows (the column-name line not counted)
  int column_count() const;  // cells of the widest line, the column-name line included

  // The cell's text; "" for a cell or row the table does not have.
  std::string cell(int row, int column) const;
  // The cell as the file holds it (a quoted cell with its quotes), valid until the table changes; empty
  // where cell() is empty. Reading it takes no copy.
  // Inline for a cell of a text line: the checks of the hourly files look at millions of cells a run.
  std::string_view raw_cell(int row, int column) const {
    if (row < 0 || column < 0) return {};
    const auto index = static_cast<std::size_t>(row + first_data_line());
    if (index >= lines_.size()) return {};
    const CsvRow& line = lines_[index];
    if (line.in_block() || line.decimal_form()) return raw_cell_of_decimal_line(index, column);
    return line.raw_cell_or_empty(column);
  }
  // The data row's bytes as loaded (without the line end), for a reader that walks its cells in one go;
  // false for a row the table does not have or holds in decimal form (its cells are then read one by one).
  bool text_of_row(int row, std::string_view& text) const {
    if (row < 0) return false;
    const auto index = static_cast<std::size_t>(row + first_data_line());
    if (index >= lines_.size()) return false;
    const CsvRow& line = lines_[index];
    if (line.in_block() || line.decimal_form()) return false;
    text = line.text();
    return true;
  }
  // Sets the cell, adding rows and cells as needed; false only for a negative row or column.
  bool set_cell(int row, int column, std::string_view text);
  // The same for a number given as a decimal: the cell gets the decimal's text (decimal_cell.h), which a
  // line written with nothing but such numbers and empty cells holds without making it.
  // Inline for the common case (a cell of a decimal line that has room for it): the calculation writes
  // millions of such cells a run.
  bool set_decimal_cell(int row, int column, const Decimal& value) {
    if (row < 0 || column < 0) return false;
    const auto index = static_cast<std::size_t>(row + first_data_line());
    if (index >= lines_.size()) return set_decimal_cell_otherwise(row, column, value);
    const CsvRow& line = lines_[index];
    // Only a decimal line takes the number in place, and it lies in a page of its own (table_lines.h).
    if (line.in_block() ? put_in_block(index, column, value)
                        : line.decimal_form() && lines_.writable(index).put_decimal_in_place(column, value, delimiter_)) {
      if (!column_written_in_place(row, column)) column_written(row, column);
      return true;
    }
    return set_decimal_cell_otherwise(row, column, value);
  }
  // Sets the row's cells one after the other as set_decimal_cell (set_cell with "" for an empty one) would;
  // a row of a decimal block with room for them all takes them with one look-up of its line and no
  // growth. False when one of them could not be set (a negative row or column).
  bool set_decimal_cells(int row, std::span<const DecimalCell> cells);
  // The room of a data row held in a decimal block, for a writer that puts a whole row of numbers: the
  // line is looked up once and each cell's code (decimal_code, kEmptyDecimalCode) goes straight into
  // codes[column] for a column below `width` (numbers with decimals only in `separator`). The writer then
  // tells the table which columns it wrote (decimal_row_written) before anything else changes the table.
  // No codes (nullptr, width 0) for a negative row or one that is no line of a block: the writer then sets
  // its cells as set_decimal_cells does.
  struct DecimalRowRoom {
    std::uint32_t* codes = nullptr;
    int width = 0;
    char separator = '.';
  };
  DecimalRowRoom decimal_row_room(int row);
  // The columns of the row written into its room, as bits (bit c for column c, so the first 64 columns
  // only): a writer marks each cell with one OR instead of listing it.
  using WrittenColumns = std::uint64_t;
  static constexpr int kWrittenColumnsWidth = 64;
  // The row's cells up to its highest column written are its cells from now on (those not written stay
  // as they were, empty beyond the line's earlier cells), and the columns written change their stamps.
  void decimal_row_written(int row, WrittenColumns columns);
  // The cell as a decimal number where its line holds it so (a line written, not loaded, with nothing but
  // plain decimals and empty cells); otherwise DecimalRead::no and the cell as raw_cell gives it in `raw`.
  // One look-up for readers of numbers, which meet both kinds of line.
  DecimalRead read_cell(int row, int column, Decimal& value, std::string_view& raw) const;
  // The cells of a data row held in a decimal block, for a reader of several cells of one row: the
  // line looked up once, cell c (below count) read_cell's number of decimal_of_code(codes[c], separator)
  // or its empty cell (kEmptyDecimalCode), valid until the table changes. No codes (nullptr) for any
  // other row, whose cells are then read one by one.
  struct DecimalRowCells {
    const std::uint32_t* codes = nullptr;
    int count = 0;
    char separator = '.';
  };
  DecimalRowCells decimal_row_cells(int row) const;

  // The column-name line; "" / false when column names are off.
  std::string column_name(int column) const;
  [[nodiscard]] bool set_column_name(int column, std::string_view name);

  // Room for this many data rows, so that a table filled row by row does not move all its rows each time
  // it outgrows its room (rows beyond the table's end cost no memory until they are written). A later load
  // keeps the room, so a table reserved before its load is read into place.
  void reserve_rows(int rows);
  // Room each line added by a write starts with (bytes of text and cells; 64 and 16 unless set; a line
  // held as decimals takes 4 bytes for each of the cells), so a table whose new lines are known to grow
  // long takes their room once instead of growing each line step by step (a copy and a fresh block each
  // step). Lines already there keep theirs.
  void set_new_line_room(std::size_t bytes, int cells);

  // Room for the data rows first_row..first_row+rows-1 as lines of up to `cells` decimal cells, numbers
  // with decimals in `separator`, taken at once in one block of memory (decimal_block.h): a result block
  // written line by line then takes one allocation instead of one a line, and a cell is put into room that
  // is there already. Rows of the range the table has keep their cells; rows below its end are still
  // added only by writes. A line that gets a cell the block cannot hold (a text, a number in the other
  // separator, a cell beyond `cells`) goes on as a line of its own. Nothing is done for a range that
  // overlaps a block already reserved (reserving the same block again keeps it and its lines), for a
  // delimiter that can stand in a number, or outside 1..DecimalBlock::kMaxWidth cells.
  void reserve_decimal_rows(int first_row, int rows, int cells, char separator);

  // The data rows first_row..first_row+rows-1 as those of `other` hold them (rows `other` does not have
  // stay as they are), each taken whole instead of cell by cell: a block of results that a copy of the
  // table was given, taken over. Nothing is copied: a decimal block of `other` that lies within the rows
  // comes over as it is where this table has none over its lines, and the other lines move. `other` is
  // left with those rows empty.
  void take_rows_from(CsvTable& other, int first_row, int rows);

  // Removes the data row; false when there is no such row.
  [[nodiscard]] bool delete_row(int row);
  // Removes the data rows from `first_row` on (`count` of them, or all to the end when fewer are
  // left) in one step; false when there is no row `first_row`.
  [[nodiscard]] bool delete_rows(int first_row, int count);

  // A stamp of the column's data cells that changes whenever one of them may have changed (a write to
  // the column, a load, a deleted row, another delimiter or column-name setting), so a reader can keep
  // what it derived from a column for as long as the stamp stays. Stamps come from one process-wide
  // counter, so a table made later at the same address never repeats an earlier table's stamp; 0 is the
  // stamp of a column nothing has been loaded or written into.
  std::uint64_t column_stamp(int column) const;
  // The same for the data rows first_row..last_row only. Writes are told apart by bands of data rows
  // (set_stamp_band_rows; the whole table is one band by default): a write to a band changes the stamp
  // of every range touching that band, so a file of several blocks can keep one block's derived values
  // while another block is written.
  std::uint64_t column_stamp(int column, int first_row, int last_row) const;
  void set_stamp_band_rows(int rows);
  // One stamp for every column of the data rows first_row..last_row: it changes whenever any of their
  // cells may have changed, so a reader holding values of many columns checks them all with one look
  // and asks for the column stamps only once it has changed. Inline for a range within the first band:
  // readers of the hour rows look at it on every cell.
  std::uint64_t rows_stamp(int first_row, int last_row) const {
    stamp_seen_.mark();
    if (band_rows_ <= 0 || (first_row >= 0 && last_row < band_rows_))
      return band_latest_.empty() ? table_stamp_ : std::max(table_stamp_, band_latest_.front());
    return rows_stamp_of_bands(first_row, last_row);
  }

 private:
  // The stamp a write gives its column: a new one only when a stamp may have been read since the
  // last one was drawn, so a run of writes with no reader in between shares one draw. Every stamp a
  // reader has seen is older than the next draw, so each write after a read still changes what the
  // reader will see. The flag is atomic because readers only read the table.
  // A copy shares the stamps it was made with, so after a copy both tables draw anew on their next write
  // (the copy's stamps must not come back in the original's later cells, nor the other way round).
  struct StampSeen {
    mutable std::atomic<bool> seen{true};
    StampSeen() = default;
    StampSeen(const StampSeen& other) { other.seen.store(true, std::memory_order_relaxed); }
    StampSeen& operator=(const StampSeen& other) {
      other.seen.store(true, std::memory_order_relaxed);
      seen.store(true, std::memory_order_relaxed);
      return *this;
    }
    // A stamp was read. Stored only when not marked yet: threads reading one table side by side (the
    // climate) then only read the flag's cache line instead of taking it from one another on every cell.
    void mark() const {
      if (!seen.load(std::memory_order_relaxed)) seen.store(true, std::memory_order_relaxed);
    }
  };
  std::uint64_t write_stamp() {
    if (stamp_seen_.seen.load(std::memory_order_relaxed)) draw_write_stamp();
    return last_write_stamp_;
  }
  void draw_write_stamp();

  int first_data_line() const { return has_column_names_ ? 1 : 0; }
  // The line, added with the lines before it where the table ends before it.
  const CsvRow& line_for_writing(std::size_t index);
  void column_written(int row, int column);
  void columns_written(int row, std::span<const DecimalCell> cells);
  void columns_written(int row, WrittenColumns columns);
  // column_written where the band already has a stamp for the column; false (nothing done) otherwise.
  bool column_written_in_place(int row, int column) {
    const auto band = static_cast<std::size_t>(band_of(row));
    if (band >= band_stamps_.size() || static_cast<std::size_t>(column) >= band_stamps_[band].size()) return false;
    const std::uint64_t stamp = write_stamp();
    band_stamps_[band][static_cast<std::size_t>(column)] = stamp;
    band_latest_[band] = stamp;
    return true;
  }
  bool set_decimal_cell_otherwise(int row, int column, const Decimal& value);
  // The block of a line that stands for a line of a block (CsvRow::in_block).
  DecimalBlock& block_of(std::size_t index) const {
    for (DecimalBlock& block : blocks_)
      if (block.covers(index)) return block;
    return blocks_.front();  // not reached: a block line always lies in its block
  }
  // decimal_fits without its look at the delimiter: a table has blocks only with a delimiter no number holds.
  bool put_in_block(std::size_t index, int column, const Decimal& value) {
    return value.digits <= kMaxDecimalDigits && value.decimals <= kMaxDecimals &&
           block_of(index).put(index, column, value);
  }
  // The line as a line of its own from now on (a line already its own stays as it is).
  CsvRow& own_line(std::size_t index) const;
  // Every line of the blocks as a line of its own, and no blocks.
  void dissolve_blocks();
  // Removes lines first..end-1 (end at most the line count); a cut to the end moves no line and costs
  // only the lines it drops.
  void erase_lines(std::size_t first, std::size_t end);
  void append_line(std::size_t index, std::string& out) const;
  LineRoom new_line_room() const { return {new_line_bytes_, new_line_cells_}; }
  void all_columns_changed();
  // Columns 0..columns-1 of the data rows first_row..last_row may have changed (their bands' stamps move).
  void rows_written(int first_row, int last_row, int columns);
  std::string_view raw_cell_of_decimal_line(std::size_t index, int column) const;
  std::uint64_t rows_stamp_of_bands(int first_row, int last_row) const;
  void load_lines(std::string_view text);
  // Writes `head`, then the lines from index `first` on.
  [[nodiscard]] bool save_lines(const std::filesystem::path& path, std::string_view head, std::size_t first) const;
  // The same into an open stream, after the `sent` bytes it holds already, whose write-out is under way.
  [[nodiscard]] bool write_lines_to(std::FILE* file, std::string_view head, std::size_t first, std::int64_t sent) const;

  // Every write and stamp read asks for a band, and the rows of a file of a few blocks lie in its first
  // bands: those are told by comparing, without a division.
  int band_of(int row) const {
    if (band_rows_ <= 0 || row < band_rows_) return 0;
    const std::int64_t band_rows = band_rows_;
    if (row < 2 * band_rows) return 1;
    if (row < 3 * band_rows) return 2;
    return row / band_rows_;
  }

  // Stamps [band][column] of the columns written since table_stamp_ was drawn; a column beyond the
  // vectors or with a smaller stamp has table_stamp_.
  std::vector<std::vector<std::uint64_t>> band_stamps_;
  std::vector<std::uint64_t> band_latest_;  // by band: the stamp of its latest write (sized as band_stamps_)
  std::uint64_t table_stamp_ = 0;
  std::uint64_t last_write_stamp_ = 0;
  mutable StampSeen stamp_seen_;
  int band_rows_ = 0;  // 0: one band
  // The columns of band stamped_band_ whose stamp is stamped_stamp_ already, as the latest writes of
  // whole rows (columns_written) left them: the rows of a day written one after another with no reader
  // in between share one stamp, and their columns are stamped once instead of once a row.
  WrittenColumns stamped_columns_ = 0;
  std::uint64_t stamped_stamp_ = 0;
  std::size_t stamped_band_ = 0;

  // Mutable because a view of a cell (raw_cell) turns a decimal line into its text form, which changes
  // none of its cells or bytes.
  mutable TableLines lines_;
  // Ranges of lines reserved for decimals, in no order, none overlapping another; a line of lines_ in one
  // of them is a block line (CsvRow::in_block) unless it has left it.
  mutable std::vector<DecimalBlock> blocks_;
  char delimiter_ = ';';
  bool has_column_names_ = false;
  bool cells_on_demand_ = false;
  // The texts the lines of an on-demand load borrow their bytes from; shared with the table's copies,
  // whose lines borrow from them too.
  std::vector<std::shared_ptr<const std::string>> loaded_texts_;
  LineEnd new_line_end_ = LineEnd::crlf;
  std::size_t new_line_bytes_ = 64;
  int new_line_cells_ = 16;
};

}  // namespace platform::csv
