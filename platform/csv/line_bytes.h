// line_bytes.h: the bytes of one line of a table, in 16 bytes: either held in a block of their own,
// or borrowed from the text the table loaded (which the table keeps for as long as its lines may
// borrow from it). A borrowed line takes a block of its own on its first change. A table holds tens
// of thousands of lines: a loaded line that is never changed then costs no allocation and no copy.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <string>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace platform::csv {

class LineBytes {
 public:
  LineBytes() = default;
  // Bytes borrowed, not copied: they must outlive every LineBytes that borrows them.
  static LineBytes borrowed(const char* data, std::size_t size) {
    LineBytes bytes;
    bytes.data_ = const_cast<char*>(data);  // never written through: a borrowed line is copied first
    bytes.size_ = checked_size(size);
    return bytes;
  }
  LineBytes(const LineBytes& other) {
    if (other.capacity_ == 0) {
      data_ = other.data_;
      size_ = other.size_;
    } else {
      append(other.data_, other.size_);
    }
  }
  LineBytes(LineBytes&& other) noexcept
      : data_(std::exchange(other.data_, nullptr)),
        size_(std::exchange(other.size_, 0)),
        capacity_(std::exchange(other.capacity_, 0)) {}
  LineBytes& operator=(LineBytes other) noexcept {
    swap(other);
    return *this;
  }
  ~LineBytes() {
    if (capacity_ != 0) std::free(data_);
  }

  void swap(LineBytes& other) noexcept {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    std::swap(capacity_, other.capacity_);
  }

  const char* data() const { return data_; }
  // For writing in place: the bytes of their own (a borrowed line is copied first).
  char* data() {
    own();
    return data_;
  }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // Room held for bytes of their own (0 while borrowed).
  std::size_t capacity() const { return capacity_; }
  operator std::string_view() const { return std::string_view(data_, size_); }  // NOLINT: a view of the bytes

  void clear() {
    if (capacity_ == 0) data_ = nullptr;
    size_ = 0;
  }
  void reserve(std::size_t size) {
    if (size > capacity_) grow_to(size);
  }
  void push_back(char byte) {
    if (size_ == capacity_) grow_for(1);
    data_[size_++] = byte;
  }
  void append(const char* bytes, std::size_t count) {
    if (count == 0) return;
    if (inside(bytes)) {  // a part of these bytes, which growing may move
      const std::string copy(bytes, count);
      append(copy.data(), copy.size());
      return;
    }
    if (size_ + count > capacity_) grow_for(count);
    std::memcpy(data_ + size_, bytes, count);
    size_ = checked_size(size_ + count);
  }
  void append(std::string_view text) { append(text.data(), text.size()); }
  void assign(std::string_view text) {
    clear();
    append(text);
  }
  void assign(const char* begin, const char* end) { assign(std::string_view(begin, static_cast<std::size_t>(end - begin))); }
  // Grows with `fill` or cuts back to `size` bytes.
  void resize(std::size_t size, char fill) {
    own();
    if (size > size_) {
      reserve(size);
      std::memset(data_ + size_, fill, size - size_);
    }
    size_ = checked_size(size);
  }
  // The bytes pos..pos+count-1 replaced by text.
  void replace(std::size_t pos, std::size_t count, std::string_view text) {
    own();
    if (inside(text.data())) {  // a part of these bytes, which the move below may change
      const std::string copy(text);
      replace(pos, count, copy);
      return;
    }
    const std::size_t tail = size_ - pos - count;
    const std::size_t size = size_ - count + text.size();
    if (size > capacity_) grow_to(std::max<std::size_t>(size, 2 * static_cast<std::size_t>(capacity_)));
    std::memmove(data_ + pos + text.size(), data_ + pos + count, tail);
    std::memcpy(data_ + pos, text.data(), text.size());
    size_ = checked_size(size);
  }

 private:
  static std::uint32_t checked_size(std::size_t size) {
    if (size > UINT32_MAX) throw std::length_error("line longer than 4 GiB");
    return static_cast<std::uint32_t>(size);
  }
  bool inside(const char* p) const {
    return capacity_ != 0 && std::less_equal<const char*>()(data_, p) && std::less<const char*>()(p, data_ + capacity_);
  }
  void own() {
    if (capacity_ == 0 && size_ != 0) grow_to(size_);
  }
  void grow_for(std::size_t count) {
    grow_to(std::max<std::size_t>({size_ + count, 2 * static_cast<std::size_t>(capacity_), 16}));
  }
  // Room for `size` bytes of their own, the bytes held (own or borrowed) kept.
  void grow_to(std::size_t size) {
    const std::uint32_t capacity = checked_size(size);
    char* grown = static_cast<char*>(capacity_ == 0 ? std::malloc(capacity) : std::realloc(data_, capacity));
    if (!grown) throw std::bad_alloc();
    if (capacity_ == 0 && size_ != 0) std::memcpy(grown, data_, size_);
    data_ = grown;
    capacity_ = capacity;
  }

  char* data_ = nullptr;
  std::uint32_t size_ = 0;
  std::uint32_t capacity_ = 0;  // 0: no block of their own (borrowed bytes, or none)
};

}  // namespace platform::csv
