// cell_offsets.h: the start offsets of the cells of one CSV line, stored as 16-bit numbers while the
// line is shorter than 64 KiB (every hourly file's line is) and as 32-bit numbers beyond that. Half
// the memory of plain 32-bit offsets matters when hundreds of millions of cells are held at once, and
// both widths share one vector (a wide offset takes two of its entries, low half first), so that every
// line of a table carries one vector, not two.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace platform::csv {

class CellOffsets {
 public:
  std::size_t size() const { return wide_mode_ ? units_.size() / 2 : units_.size(); }
  bool empty() const { return units_.empty(); }

  std::uint32_t operator[](std::size_t i) const {
    if (!wide_mode_) return units_[i];
    return static_cast<std::uint32_t>(units_[2 * i]) | (static_cast<std::uint32_t>(units_[2 * i + 1]) << 16);
  }

  void push_back(std::uint32_t offset) {
    if (!wide_mode_ && offset > std::numeric_limits<std::uint16_t>::max()) widen();
    if (wide_mode_) {
      push_wide(offset);
    } else {
      units_.push_back(static_cast<std::uint16_t>(offset));
    }
  }

  // Adds delta to every offset from index first on (a cell before them changed its length).
  void shift_from(std::size_t first, std::int64_t delta) {
    if (first >= size() || delta == 0) return;
    if (!wide_mode_ && static_cast<std::int64_t>(units_.back()) + delta >
                           std::numeric_limits<std::uint16_t>::max()) {
      widen();
    }
    if (wide_mode_) {
      for (std::size_t i = first; i < size(); ++i) set_wide(i, static_cast<std::uint32_t>((*this)[i] + delta));
    } else {
      for (std::size_t i = first; i < units_.size(); ++i) {
        units_[i] = static_cast<std::uint16_t>(units_[i] + delta);
      }
    }
  }

  // The offsets of a line of fewer than 64 KiB bytes without quotes: 0 and the position after each
  // delimiter. One loop without the width check of push_back: loading a file runs it on every byte.
  void assign_plain_line(const char* begin, const char* end, char delimiter) {
    wide_mode_ = false;
    units_.clear();
    units_.push_back(0);
    for (const char* p = begin; p < end; ++p)
      if (*p == delimiter) units_.push_back(static_cast<std::uint16_t>(p + 1 - begin));
  }

  void reserve(std::size_t count) { units_.reserve(wide_mode_ ? 2 * count : count); }

 private:
  void widen() {
    std::vector<std::uint16_t> wide;
    wide.reserve(2 * units_.size() + 2);
    for (std::uint16_t unit : units_) {
      wide.push_back(unit);
      wide.push_back(0);
    }
    units_.swap(wide);
    wide_mode_ = true;
  }
  void push_wide(std::uint32_t offset) {
    units_.push_back(static_cast<std::uint16_t>(offset & 0xFFFFu));
    units_.push_back(static_cast<std::uint16_t>(offset >> 16));
  }
  void set_wide(std::size_t i, std::uint32_t offset) {
    units_[2 * i] = static_cast<std::uint16_t>(offset & 0xFFFFu);
    units_[2 * i + 1] = static_cast<std::uint16_t>(offset >> 16);
  }

  std::vector<std::uint16_t> units_;  // narrow: one offset each; wide: two entries an offset
  bool wide_mode_ = false;
};

}  // namespace platform::csv
