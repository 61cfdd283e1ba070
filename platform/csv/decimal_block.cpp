// decimal_block.cpp: the lines of a decimal block read, written as text and moved in and out.
#include "platform/csv/decimal_block.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace platform::csv {
namespace {

// Maps the pages of a block's room now, on the thread that takes it, without writing them: a result
// block's room is taken side by side for every zone before a pass, and its pages would otherwise be
// faulted in one at a time by the pass's own thread as its hours reach them (a fault each 4 KB, a few
// percent of a pass). Where the system cannot (an older kernel), the pages come as before.
void MapPagesNow(void* room, std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  if (page == 0 || bytes < 16 * page) return;
  const auto begin = (reinterpret_cast<std::uintptr_t>(room) + page - 1) / page * page;
  const auto end = (reinterpret_cast<std::uintptr_t>(room) + bytes) / page * page;
  if (end > begin) (void)madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
#else
  (void)room;
  (void)bytes;
#endif
}

}  // namespace

DecimalBlock::DecimalBlock(std::size_t first_line, std::size_t lines, int width, char separator)
    : first_(first_line),
      lines_(lines),
      width_(std::clamp(width, 1, kMaxWidth)),
      separator_(separator),
      codes_(std::make_unique_for_overwrite<std::uint32_t[]>(lines * static_cast<std::size_t>(width_))),
      counts_(lines, 0) {
  MapPagesNow(codes_.get(), code_count() * sizeof(std::uint32_t));
}

// The whole room as bytes: the room of lines that have not come to the block holds no values yet.
DecimalBlock::DecimalBlock(const DecimalBlock& other)
    : first_(other.first_),
      lines_(other.lines_),
      width_(other.width_),
      separator_(other.separator_),
      codes_(std::make_unique_for_overwrite<std::uint32_t[]>(other.code_count())),
      counts_(other.counts_) {
  std::memcpy(codes_.get(), other.codes_.get(), code_count() * sizeof(std::uint32_t));
}

DecimalBlock& DecimalBlock::operator=(const DecimalBlock& other) {
  if (this != &other) *this = DecimalBlock(other);
  return *this;
}

DecimalRead DecimalBlock::read(std::size_t line, int column, Decimal& value) const {
  if (column < 0 || column >= cell_count(line)) return DecimalRead::no;
  const std::uint32_t code = codes_of(line)[column];
  if (code == kEmptyDecimalCode) return DecimalRead::empty;
  value = decimal_of_code(code, separator_);
  return DecimalRead::number;
}

std::string DecimalBlock::text(std::size_t line, int column) const {
  Decimal value;
  if (read(line, column, value) != DecimalRead::number) return {};
  char text[kDecimalTextRoom];
  return std::string(text, decimal_text(value, text));
}

void DecimalBlock::append_text(std::size_t line, std::string& out, char delimiter) const {
  append_decimal_line(out, reinterpret_cast<const char*>(codes_of(line)), static_cast<std::size_t>(cell_count(line)),
                      separator_, delimiter);
}

bool DecimalBlock::take_in(std::size_t line, const CsvRow& row) {
  const std::size_t at = line - first_;
  const int count = row.cell_count();
  const bool fits = count == 0 || (row.decimal_form() && count <= width_ &&
                                   (row.decimal_separator() == '\0' || row.decimal_separator() == separator_));
  if (!fits) {
    counts_[at] = kLeft;
    return false;
  }
  std::uint32_t* codes = codes_for_writing(line);
  for (int c = 0; c < count; ++c) codes[c] = row.code(c);
  std::fill(codes + count, codes + width_, kEmptyDecimalCode);
  counts_[at] = static_cast<std::uint8_t>(count);
  return true;
}

CsvRow DecimalBlock::take_out(std::size_t line, LineEnd end) {
  const std::size_t at = line - first_;
  std::uint32_t* codes = codes_for_writing(line);
  const int count = holds(line) ? cell_count(line) : 0;
  CsvRow row = CsvRow::of_codes(codes, count, separator_, end);
  std::fill(codes, codes + count, kEmptyDecimalCode);
  counts_[at] = kLeft;
  return row;
}

}  // namespace platform::csv
