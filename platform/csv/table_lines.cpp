// table_lines.cpp: pages of a table's lines taken, shared again, copied and cut.
#include "platform/csv/table_lines.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace platform::csv {

constinit const CsvRow TableLines::kSharedLines[3][2] = {
    {CsvRow(LineEnd::none, false), CsvRow(LineEnd::none, true)},
    {CsvRow(LineEnd::lf, false), CsvRow(LineEnd::lf, true)},
    {CsvRow(LineEnd::crlf, false), CsvRow(LineEnd::crlf, true)},
};

// Lines made in place (no copy of a line to each): a page of a table written line by line takes its lines
// at its first write.
CsvRow* TableLines::new_rows(const CsvRow* shared) {
  CsvRow* rows = std::allocator<CsvRow>().allocate(kPageLines);
  const LineEnd end = shared ? shared->line_end() : LineEnd::crlf;
  const bool in_block = shared && shared->in_block();
  for (std::size_t i = 0; i < kPageLines; ++i) std::construct_at(rows + i, end, in_block);
  return rows;
}

void TableLines::own(Page& page) {
  if (page.mask != 0) return;
  page.rows = new_rows(page.rows);
  page.mask = kPageLines - 1;
}

void TableLines::release(Page& page) {
  if (page.mask != 0) {
    CsvRow* rows = const_cast<CsvRow*>(page.rows);  // a page of its own is not const
    std::destroy_n(rows, kPageLines);
    std::allocator<CsvRow>().deallocate(rows, kPageLines);
  }
  page = {};
}

TableLines::Page TableLines::copy_of(const Page& page) {
  if (page.mask == 0) return page;
  CsvRow* rows = std::allocator<CsvRow>().allocate(kPageLines);
  std::uninitialized_copy_n(page.rows, kPageLines, rows);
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

void TableLines::push_back_otherwise(CsvRow&& row) {
  if ((size_ & (kPageLines - 1)) == 0) {  // the first line of a page: a bare one starts a shared page
    const CsvRow* shared = shared_line(row);
    pages_.push_back(shared_page(shared));
    if (shared) {
      ++size_;
      return;
    }
  }
  writable(size_) = std::move(row);  // a line unlike those its page shares, or the first of a page of its own
  ++size_;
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
  if (end == size_) {
    truncate(first);
    return;
  }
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

void TableLines::truncate(std::size_t lines) {
  if (lines >= size_) return;
  const std::size_t pages = (lines + kPageLines - 1) >> kPageShift;
  for (std::size_t p = pages; p < pages_.size(); ++p) release(pages_[p]);
  pages_.resize(pages);
  size_ = lines;
  const std::size_t kept = lines & (kPageLines - 1);
  if (kept == 0) return;
  Page& last = pages_.back();
  if (last.mask == 0) return;
  // The lines past the end in a page of its own are bare again (a later push_back overwrites them), and
  // a page left with nothing but bare lines of one kind shares one as a load would have made it.
  CsvRow* rows = const_cast<CsvRow*>(last.rows);  // a page of its own is not const
  for (std::size_t i = kept; i < kPageLines; ++i) rows[i] = CsvRow(rows[i].line_end(), false);
  share_bare_pages(lines - kept, lines);
}

}  // namespace platform::csv
