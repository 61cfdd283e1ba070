// cell_offsets.h: the start offsets of the cells of one CSV line, stored as 16-bit numbers while the
// line is shorter than 64 KiB (every hourly file's line is) and as 32-bit numbers beyond that. Half
// the memory of plain 32-bit offsets matters when hundreds of millions of cells are held at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace platform::csv {

class CellOffsets {
 public:
  std::size_t size() const { return wide_mode_ ? wide_.size() : narrow_.size(); }
  bool empty() const { return size() == 0; }

  std::uint32_t operator[](std::size_t i) const { return wide_mode_ ? wide_[i] : narrow_[i]; }

  void push_back(std::uint32_t offset) {
    if (!wide_mode_ && offset > std::numeric_limits<std::uint16_t>::max()) widen();
    if (wide_mode_) {
      wide_.push_back(offset);
    } else {
      narrow_.push_back(static_cast<std::uint16_t>(offset));
    }
  }

  // Adds delta to every offset from index first on (a cell before them changed its length).
  void shift_from(std::size_t first, std::int64_t delta) {
    if (first >= size() || delta == 0) return;
    if (!wide_mode_ && static_cast<std::int64_t>(narrow_.back()) + delta >
                           std::numeric_limits<std::uint16_t>::max()) {
      widen();
    }
    if (wide_mode_) {
      for (std::size_t i = first; i < wide_.size(); ++i) wide_[i] = static_cast<std::uint32_t>(wide_[i] + delta);
    } else {
      for (std::size_t i = first; i < narrow_.size(); ++i) {
        narrow_[i] = static_cast<std::uint16_t>(narrow_[i] + delta);
      }
    }
  }

  // The offsets of a line of fewer than 64 KiB bytes without quotes: 0 and the position after each
  // delimiter. One loop without the width check of push_back: loading a file runs it on every byte.
  void assign_plain_line(const char* begin, const char* end, char delimiter) {
    wide_.clear();
    wide_mode_ = false;
    narrow_.clear();
    narrow_.push_back(0);
    for (const char* p = begin; p < end; ++p)
      if (*p == delimiter) narrow_.push_back(static_cast<std::uint16_t>(p + 1 - begin));
  }

  void reserve(std::size_t count) {
    if (wide_mode_) {
      wide_.reserve(count);
    } else {
      narrow_.reserve(count);
    }
  }

 private:
  void widen() {
    wide_.assign(narrow_.begin(), narrow_.end());
    narrow_.clear();
    narrow_.shrink_to_fit();
    wide_mode_ = true;
  }

  std::vector<std::uint16_t> narrow_;
  std::vector<std::uint32_t> wide_;
  bool wide_mode_ = false;
};

}  // namespace platform::csv
