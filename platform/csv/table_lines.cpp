// table_lines.cpp: pages of a table's lines taken, shared again, copied and cut.
#include "platform/csv/table_lines.h"

#include <algorithm>
#include <utility>

namespace platform::csv {

const CsvRow* TableLines::shared_line(const CsvRow& row) {
  if (!row.bare()) return nullptr;
  // One line for each kind, shared by every shared page of every table (never changed: a page takes lines
  // of its own before one of them changes).
  static const CsvRow lines[3][2] = {
      {CsvRow(LineEnd::none, false), CsvRow(LineEnd::none, true)},
      {CsvRow(LineEnd::lf, false), CsvRow(LineEnd::lf, true)},
      {CsvRow(LineEnd::crlf, false), CsvRow(LineEnd::crlf, true)},
  };
  return &lines[static_cast<std::size_t>(row.line_end())][row.in_block() ? 1 : 0];
}

void TableLines::own(Page& page) {
  if (page.mask != 0) return;
  auto* rows = new CsvRow[kPageLines];
  if (page.rows) std::fill(rows, rows + kPageLines, *page.rows);
  page.rows = rows;
  page.mask = kPageLines - 1;
}

void TableLines::release(Page& page) {
  if (page.mask != 0) delete[] page.rows;
  page = {};
}

TableLines::Page TableLines::copy_of(const Page& page) {
  if (page.mask == 0) return page;
  auto* rows = new CsvRow[kPageLines];
  std::copy(page.rows, page.rows + kPageLines, rows);
  return {rows, page.mask};
}

TableLines::TableLines(const TableLines& other) : size_(other.size_) {
  pages_.reserve(other.pages_.capacity());
  for (const Page& page : other.pages_) pages_.push_back(copy_of(page));
}

TableLines& TableLines::operator=(const TableLines& other) {
  if (this != &other) *this = TableLines(other);
  return *this;
}

TableLines::TableLines(TableLines&& other) noexcept
    : pages_(std::move(other.pages_)), size_(std::exchange(other.size_, 0)) {
  other.pages_.clear();
}

TableLines& TableLines::operator=(TableLines&& other) noexcept {
  if (this != &other) {
    clear();
    pages_ = std::move(other.pages_);
    other.pages_.clear();
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

TableLines::~TableLines() { clear(); }

void TableLines::clear() {
  // The room of the page list stays: a table reserved before its load is read into place.
  for (Page& page : pages_) release(page);
  pages_.clear();
  size_ = 0;
}

void TableLines::push_back(CsvRow&& row) {
  const std::size_t at = size_ & (kPageLines - 1);
  if (at == 0) {
    if (const CsvRow* shared = shared_line(row)) {
      pages_.push_back(shared_page(shared));
    } else {
      Page page;
      own(page);
      pages_.push_back(page);
      const_cast<CsvRow&>(page.rows[0]) = std::move(row);
    }
    ++size_;
    return;
  }
  const Page& last = pages_.back();
  ++size_;
  if (last.mask == 0 && shared_line(row) == last.rows) return;
  writable(size_ - 1) = std::move(row);
}

void TableLines::set(std::size_t index, CsvRow&& row) {
  const Page& page = pages_[index >> kPageShift];
  if (page.mask == 0 && shared_line(row) == page.rows) return;
  writable(index) = std::move(row);
}

void TableLines::share_bare_pages(std::size_t first, std::size_t end) {
  end = std::min(end, size_);
  if (first >= end) return;
  for (std::size_t p = first >> kPageShift; p <= (end - 1) >> kPageShift; ++p) {
    Page& page = pages_[p];
    if (page.mask == 0) continue;
    const std::size_t lines = std::min(kPageLines, size_ - (p << kPageShift));
    const CsvRow* shared = shared_line(page.rows[0]);
    if (!shared) continue;
    const bool alike = std::all_of(page.rows + 1, page.rows + lines,
                                   [shared](const CsvRow& row) { return shared_line(row) == shared; });
    if (!alike) continue;
    release(page);
    page = shared_page(shared);
  }
}

void TableLines::erase(std::size_t first, std::size_t end) {
  end = std::min(end, size_);
  if (first >= end) return;
  // Every line after the cut moves to another place in its page: the lines are taken anew one by one,
  // the pages of bare lines shared as a load shares them.
  TableLines kept;
  kept.reserve(size_ - (end - first));
  for (std::size_t i = 0; i < size_; ++i) {
    if (i >= first && i < end) continue;
    const CsvRow& row = (*this)[i];
    kept.push_back(shared_line(row) ? CsvRow(row) : std::move(writable(i)));
  }
  *this = std::move(kept);
}

}  // namespace platform::csv
