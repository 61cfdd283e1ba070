// table_lines.h: the lines of a table, held in pages of 64. A zone's hourly table holds thousands of lines
// that have no cells of their own: the empty lines that stand for hour rows held as numbers elsewhere,
// and the lines that stand for the lines of a decimal block. A page whose every line is such a bare line
// of one kind (the same line end, in a block or not) is one line shared by them all and costs no line of
// its own; it takes lines of its own only when one of them changes (a write, a line leaving its block).
// A page of any other lines holds its 64 lines as a table held them before: one CsvRow each.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/csv/csv_row.h"

namespace platform::csv {

class TableLines {
 public:
  static constexpr std::size_t kPageShift = 6;
  static constexpr std::size_t kPageLines = std::size_t{1} << kPageShift;

  TableLines() = default;
  TableLines(const TableLines& other);
  TableLines& operator=(const TableLines& other);
  TableLines(TableLines&& other) noexcept;
  TableLines& operator=(TableLines&& other) noexcept;
  ~TableLines();

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

  // Inline: every cell read and write of a table looks its line up here. A shared page's mask is 0, so
  // each of its lines is the one it shares.
  const CsvRow& operator[](std::size_t index) const {
    const Page& page = pages_[index >> kPageShift];
    return page.rows[index & page.mask];
  }
  // The line for changing it in place; a shared page takes lines of its own first.
  CsvRow& writable(std::size_t index) {
    Page& page = pages_[index >> kPageShift];
    if (page.mask == 0) own(page);
    return const_cast<CsvRow&>(page.rows[index & (kPageLines - 1)]);  // a page of its own is not const
  }

  // Inline for a line within the last page: a load and the writes that add lines add them one by one.
  void push_back(CsvRow&& row) {
    const std::size_t at = size_ & (kPageLines - 1);
    if (at != 0) {
      const Page& last = pages_.back();
      if (last.mask != 0) {
        const_cast<CsvRow&>(last.rows[at]) = std::move(row);
        ++size_;
        return;
      }
      if (shared_line(row) == last.rows) {
        ++size_;
        return;
      }
    }
    push_back_otherwise(std::move(row));
  }
  // push_back for a bare line of this kind (a line a write adds): one comparison where its page shares one.
  void push_back_bare(LineEnd end, bool in_block) {
    if ((size_ & (kPageLines - 1)) != 0 && pages_.back().rows == &shared_of(end, in_block)) {
      ++size_;
      return;
    }
    push_back(CsvRow(end, in_block));
  }
  // Replaces the line; a bare line where its page shares one of its kind changes nothing.
  void set(std::size_t index, CsvRow&& row) {
    const Page& page = pages_[index >> kPageShift];
    if (page.mask == 0 && shared_line(row) == page.rows) return;
    writable(index) = std::move(row);
  }
  // Pages that hold lines of their own within lines first..end-1 share one again where every line of
  // them is bare of one kind (after lines were turned into such lines one by one).
  void share_bare_pages(std::size_t first, std::size_t end);

  void clear();
  void reserve(std::size_t lines) { pages_.reserve((lines + kPageLines - 1) >> kPageShift); }
  // Removes lines first..end-1; the lines after them move up. A cut to the end moves nothing: only the
  // pages after the new end go (truncate).
  void erase(std::size_t first, std::size_t end);
  // Keeps the first `lines` lines (fewer lines than that: nothing changes).
  void truncate(std::size_t lines);

 private:
  struct Page {
    const CsvRow* rows = nullptr;  // kPageLines lines of its own (mask kPageLines - 1), or one shared
    std::size_t mask = 0;
  };

  // One line for each kind, shared by every shared page of every table (never changed: a page takes lines
  // of its own before one of them changes). Initialised before any code runs.
  static constinit const CsvRow kSharedLines[3][2];
  static const CsvRow& shared_of(LineEnd end, bool in_block) {
    return kSharedLines[static_cast<std::size_t>(end)][in_block ? 1 : 0];
  }
  // The shared line for a bare row's kind; nullptr for any other row.
  static const CsvRow* shared_line(const CsvRow& row) {
    return row.bare() ? &shared_of(row.line_end(), row.in_block()) : nullptr;
  }
  static Page shared_page(const CsvRow* line) { return {line, 0}; }
  void push_back_otherwise(CsvRow&& row);
  // kPageLines lines, each a line like `shared` (an empty one without it).
  static CsvRow* new_rows(const CsvRow* shared);
  static void own(Page& page);
  static void release(Page& page);
  static Page copy_of(const Page& page);

  std::vector<Page> pages_;
  std::size_t size_ = 0;
};

}  // namespace platform::csv
