// entries_in_use.h: the entries of a zone's fixed array of sources or devices that are in use.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

namespace calc {

// The first `count` entries of a fixed array of sources or devices (those the zone uses; the hours
// neither set nor read the others).
template <class T, std::size_t N>
[[nodiscard]] std::span<T> InUse(std::array<T, N>& entries, int count) {
  return std::span<T>(entries).first(static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(N))));
}

}  // namespace calc
