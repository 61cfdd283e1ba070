// element_list.h: a zone's list of opaque or transparent elements, read and written as a fixed array of
// kMax elements (element i at [i - 1], every element not yet written a default one) but holding only
// the elements written so far. A zone has tens of elements of the few hundred it may have; as fixed
// arrays its lists took about 0.4 MB a zone, each zone of both buildings of a run.
//
// The list never shrinks: a zone rebuilt with fewer elements keeps the later ones as they were, as the
// fixed array did. A write beyond the elements held adds default elements up to it, which moves them:
// a reference to an element is valid until the next write beyond the list's end.
#pragma once

#include <cstddef>
#include <span>
#include <stdexcept>
#include <vector>

namespace calc {

template <typename Element, std::size_t kMax>
class ElementList {
 public:
  // The fixed size the list reads as.
  static constexpr std::size_t size() { return kMax; }

  // Reads element `index` (below kMax): a default element where none was written.
  const Element& operator[](std::size_t index) const {
    if (index < items_.size()) [[likely]]
      return items_[index];
    return Unwritten();
  }
  Element& operator[](std::size_t index) {
    if (index >= items_.size()) [[unlikely]]
      HoldUpTo(index + 1);
    return items_[index];
  }

  // The first `count` elements side by side, for a reader that walks them. Every one of them must have
  // been written (or held, Hold) before.
  std::span<const Element> First(int count) const {
    const auto n = static_cast<std::size_t>(count < 0 ? 0 : count);
    if (n > items_.size()) throw std::logic_error("element list read beyond its written elements");
    return std::span<const Element>(items_.data(), n);
  }
  std::span<Element> First(int count) {
    const auto n = static_cast<std::size_t>(count < 0 ? 0 : count);
    if (n > items_.size()) HoldUpTo(n);
    return std::span<Element>(items_.data(), n);
  }

  // Makes sure the first `count` elements are held (default ones where none was written).
  void Hold(int count) {
    if (count > 0 && static_cast<std::size_t>(count) > items_.size()) HoldUpTo(static_cast<std::size_t>(count));
  }

  // The elements held: every index below it was written or held.
  std::size_t HeldCount() const { return items_.size(); }

 private:
  [[gnu::noinline]] void HoldUpTo(std::size_t count) {
    if (count > kMax) throw std::out_of_range("element list beyond its most elements");
    items_.resize(count);
  }
  static const Element& Unwritten() {
    static const Element unwritten{};
    return unwritten;
  }

  std::vector<Element> items_;
};

}  // namespace calc
