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

  void push_back(CsvRow&& row);
  // Replaces the line; a bare line where its page shares one of its kind changes nothing.
  void set(std::size_t index, CsvRow&& row);
  // Pages that hold lines of their own within lines first..end-1 share one again where every line of
  // them is bare of one kind (after lines were turned into such lines one by one).
  void share_bare_pages(std::size_t first, std::size_t end);

  void clear();
  void reserve(std::size_t lines) { pages_.reserve((lines + kPageLines - 1) >> kPageShift); }
  // Removes lines first..end-1; the lines after them move up.
  void erase(std::size_t first, std::size_t end);

 private:
  struct Page {
    const CsvRow* rows = nullptr;  // kPageLines lines of its own (mask kPageLines - 1), or one shared
    std::size_t mask = 0;
  };

  // The shared line for a bare row's kind; nullptr for any other row.
  static const CsvRow* shared_line(const CsvRow& row);
  static Page shared_page(const CsvRow* line) { return {line, 0}; }
  static void own(Page& page);
  static void release(Page& page);
  static Page copy_of(const Page& page);

  std::vector<Page> pages_;
  std::size_t size_ = 0;
};

}  // namespace platform::csv
