#include "calc/model/hour_numbers.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

#include <sys/mman.h>
#include <unistd.h>

#include "calc/run/fatal_error.h"
#include "calc/model/hourly_file_access.h"

namespace calc {

namespace {

constexpr float kNoNumber = std::numeric_limits<float>::quiet_NaN();
// The stamp of a column with no numbers held: no table hands it out, so its first read parses it.
constexpr std::uint64_t kNothingHeld = std::numeric_limits<std::uint64_t>::max();

std::size_t Index(int row, int width, int column) {
  return static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(column);
}

// The whole pages of a buffer about to be freed, handed back to the system: the run's heap keeps what
// is freed for its next blocks (run_heap.h), so a large buffer read once would otherwise stay resident
// for the whole run. Its first and last page stay, where the heap keeps its own marks.
void ReleasePages(std::vector<float>& buffer) {
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto begin = reinterpret_cast<std::uintptr_t>(buffer.data());
  const std::uintptr_t first = (begin + 2 * page - 1) / page * page;
  const std::uintptr_t end = (begin + buffer.size() * sizeof(float)) / page * page;
  if (end > first + page) (void)madvise(reinterpret_cast<void*>(first), end - page - first, MADV_DONTNEED);
}

bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

// By column: whether the column holds the same bits in every row of the numbers (rows of `width`),
// found in one walk over the rows as they lie in memory (a walk down each column in turn missed the
// cache on nearly every row).
std::vector<bool> SameInEveryRow(const std::vector<float>& values, std::size_t width) {
  const std::size_t rows = width > 0 ? values.size() / width : 0;
  std::vector<std::uint32_t> first(width), differs(width, 0);
  if (rows > 0) std::memcpy(first.data(), values.data(), width * sizeof(float));
  for (std::size_t row = 1; row < rows; ++row) {
    const float* const line = values.data() + row * width;
    for (std::size_t column = 0; column < width; ++column)
      differs[column] |= std::bit_cast<std::uint32_t>(line[column]) ^ first[column];
  }
  std::vector<bool> same(width);
  for (std::size_t column = 0; column < width; ++column) same[column] = differs[column] == 0;
  return same;
}

}  // namespace

float HourNumbers::Read(const platform::csv::CsvTable& table, int row, int column) {
  if (row < 0 || row >= kRows || column < 0) return CellNumber(table, row, column);
  if (&table != table_ || column >= width_) Hold(table, std::max(column + 1, table.column_count()));
  if (const std::uint64_t rows = table.rows_stamp(0, kRows - 1); rows != rows_stamp_) {
    Revalidate(table);
    rows_stamp_ = rows;
  }
  const std::uint64_t stamp = table.column_stamp(column, 0, kRows - 1);
  if (stamps_[static_cast<std::size_t>(column)] != stamp) Parse(table, column, stamp);
  const float value = Held(row, column);
  if (std::isnan(value)) return CellNumber(table, row, column);  // stops the run with the cell's message
  return value;
}

void HourNumbers::Adopt(const platform::csv::CsvTable& table, common::HourlyTableNumbers numbers) {
  if (numbers.width <= 0 || numbers.values.size() != Index(kRows, numbers.width, 0) ||
      numbers.covered.size() != static_cast<std::size_t>(numbers.width))
    return;
  table_ = &table;
  width_ = numbers.width;
  const auto width = static_cast<std::size_t>(width_);
  slots_.assign(width, -1);
  constants_.assign(width, kNoNumber);
  stride_ = 0;
  const std::vector<bool> same = SameInEveryRow(numbers.values, width);
  for (std::size_t column = 0; column < width; ++column) {
    if (same[column])
      constants_[column] = numbers.values[column];
    else
      slots_[column] = stride_++;
  }
  // The columns held row by row, in the order of their slots.
  std::vector<std::size_t> moving;
  for (std::size_t column = 0; column < width; ++column)
    if (slots_[column] >= 0) moving.push_back(column);
  auto values = std::make_shared<std::vector<float>>(Index(kRows, stride_, 0));
  float* to = values->data();
  for (int row = 0; row < kRows; ++row) {
    const float* const from = numbers.values.data() + Index(row, width_, 0);
    for (const std::size_t column : moving) *to++ = from[column];
  }
  SetValues(std::move(values));
  used_slots_ = stride_;
  ReleasePages(numbers.values);
  stamps_.assign(width, kNothingHeld);
  rows_stamp_ = table.rows_stamp(0, kRows - 1);
  for (int column = 0; column < width_; ++column)  // a column no rule covers (NaN) is parsed on its first read
    if (numbers.covered[static_cast<std::size_t>(column)])
      stamps_[static_cast<std::size_t>(column)] = table.column_stamp(column, 0, kRows - 1);
}

void HourNumbers::AdoptHeld(const platform::csv::CsvTable& table, HeldNumbers held) {
  table_ = &table;
  width_ = held.width;
  slots_ = std::move(held.column_slots);
  constants_ = std::move(held.constants);
  stride_ = held.stride;
  used_slots_ = 0;
  for (const int slot : slots_) used_slots_ = std::max(used_slots_, slot + 1);
  SetValues(std::move(held.values));
  stamps_.resize(static_cast<std::size_t>(width_));
  for (int column = 0; column < width_; ++column)
    stamps_[static_cast<std::size_t>(column)] = table.column_stamp(column, 0, kRows - 1);
  rows_stamp_ = table.rows_stamp(0, kRows - 1);
}

bool HourNumbers::HoldEveryCell(const platform::csv::CsvTable& table) {
  Hold(table, std::max(width_, table.column_count()));
  if (const std::uint64_t rows = table.rows_stamp(0, kRows - 1); rows != rows_stamp_) {
    Revalidate(table);
    rows_stamp_ = rows;
  }
  for (int column = 0; column < width_; ++column) {
    const std::uint64_t stamp = table.column_stamp(column, 0, kRows - 1);
    if (stamps_[static_cast<std::size_t>(column)] != stamp) Parse(table, column, stamp);
  }
  const auto held = [](float v) { return v == v; };
  for (int column = 0; column < width_; ++column)
    if (slots_[static_cast<std::size_t>(column)] < 0 && !held(constants_[static_cast<std::size_t>(column)])) return false;
  return !values_ || std::all_of(values_->begin(), values_->end(), held);
}

void HourNumbers::HoldForRowsLeftOut(const platform::csv::CsvTable& table) {
  table_ = &table;
  rows_stamp_ = table.rows_stamp(0, kRows - 1);
  for (int column = 0; column < width_; ++column)
    stamps_[static_cast<std::size_t>(column)] = table.column_stamp(column, 0, kRows - 1);
}

void HourNumbers::Revalidate(const platform::csv::CsvTable& table) {
  for (int column = 0; column < width_; ++column) {
    const std::uint64_t held = stamps_[static_cast<std::size_t>(column)];
    if (held != kNothingHeld && held != table.column_stamp(column, 0, kRows - 1)) Forget(column);
  }
}

void HourNumbers::Forget(int column) {
  const auto c = static_cast<std::size_t>(column);
  if (const int slot = slots_[c]; slot >= 0) {
    std::vector<float>& values = OwnValues();
    for (int row = 0; row < kRows; ++row) values[Index(row, stride_, slot)] = kNoNumber;
  } else {
    constants_[c] = kNoNumber;
  }
  stamps_[c] = kNothingHeld;
}

// Room for `width` columns of the table's numbers; what is held of the same table stays. A column
// added is held once (as no number) until it is parsed.
void HourNumbers::Hold(const platform::csv::CsvTable& table, int width) {
  if (&table != table_) {
    table_ = &table;
    rows_stamp_ = 0;
    width_ = 0;
    stride_ = 0;
    used_slots_ = 0;
    SetValues(nullptr);
    slots_.clear();
    constants_.clear();
    stamps_.clear();
  }
  if (width <= width_) return;
  const auto wider = static_cast<std::size_t>(width);
  slots_.resize(wider, -1);
  constants_.resize(wider, kNoNumber);
  stamps_.resize(wider, kNothingHeld);
  width_ = width;
}

void HourNumbers::GiveSlot(int column) {
  if (used_slots_ == stride_) {
    const int stride = std::max(stride_ + 4, stride_ + stride_ / 2);
    // A wider set of its own: what another holder shares stays as it was. The room no column takes
    // holds 0, so that it never reads as a cell not held (HoldEveryCell).
    auto wider = std::make_shared<std::vector<float>>(Index(kRows, stride, 0), 0.0f);
    for (int row = 0; row < kRows && stride_ > 0; ++row)
      std::copy_n(held_values_ + Index(row, stride_, 0), stride_, wider->begin() + static_cast<std::ptrdiff_t>(Index(row, stride, 0)));
    SetValues(std::move(wider));
    stride_ = stride;
  }
  // Parse fills the slot's every row next.
  slots_[static_cast<std::size_t>(column)] = used_slots_++;
}

void HourNumbers::SetValues(std::shared_ptr<std::vector<float>> values) {
  values_ = std::move(values);
  held_values_ = values_ ? values_->data() : nullptr;
}

std::vector<float>& HourNumbers::OwnValues() {
  // A count read while another holder lets go may still say shared: one copy too many, never one too few.
  if (values_.use_count() > 1) SetValues(std::make_shared<std::vector<float>>(*values_));
  // The count is read without ordering; the fence orders the writes below after the last reads of a
  // holder on another thread that let go of them.
  std::atomic_thread_fence(std::memory_order_acquire);
  return *values_;
}

void HourNumbers::Parse(const platform::csv::CsvTable& table, int column, std::uint64_t stamp) {
  std::vector<float> parsed(static_cast<std::size_t>(kRows));
  for (int row = 0; row < kRows; ++row) {
    try {
      parsed[static_cast<std::size_t>(row)] = CellNumber(table, row, column);
    } catch (const FatalError&) {
      parsed[static_cast<std::size_t>(row)] = kNoNumber;
    }
  }
  const auto c = static_cast<std::size_t>(column);
  const bool same = std::all_of(parsed.begin(), parsed.end(), [&](float v) { return SameBits(v, parsed.front()); });
  if (same && slots_[c] < 0) {
    constants_[c] = parsed.front();
  } else {
    if (slots_[c] < 0) GiveSlot(column);
    std::vector<float>& values = OwnValues();
    for (int row = 0; row < kRows; ++row) values[Index(row, stride_, slots_[c])] = parsed[static_cast<std::size_t>(row)];
  }
  stamps_[c] = stamp;
}

}  // namespace calc
