// zone_input_share.cpp: the hand-over of checked hour rows between the loads of the same bytes.
#include "calc/model/zone_input_share.h"

#include <algorithm>

namespace calc {

ZoneInputShare::Claim ZoneInputShare::ClaimRows(const Rows& rows) {
  const Key key{rows.bytes, rows.fingerprint};
  std::unique_lock lock(mutex_);
  if (over_) return {};
  auto entry = entries_.find(key);
  if (entry == entries_.end()) {
    entries_.emplace(key, Entry{});
    return {Kind::LoadAndLeave, {}};
  }
  left_.wait(lock, [&] {
    entry = entries_.find(key);
    return entry == entries_.end() || entry->second.left;
  });
  if (entry == entries_.end() || !entry->second.numbers) return {};
  return {Kind::Take, *entry->second.numbers};
}

void ZoneInputShare::Leave(const Rows& rows, std::optional<HourNumbers::HeldNumbers> numbers) {
  {
    const std::lock_guard lock(mutex_);
    const auto entry = entries_.find(Key{rows.bytes, rows.fingerprint});
    if (entry == entries_.end()) return;
    entry->second.left = true;
    entry->second.numbers = std::move(numbers);
  }
  left_.notify_all();
}

void ZoneInputShare::LoadingEnded(int side) {
  {
    const std::lock_guard lock(mutex_);
    ended_.at(static_cast<std::size_t>(side)) = true;
    if (std::find(ended_.begin(), ended_.end(), false) != ended_.end()) return;
    over_ = true;  // no load comes any more: nothing is kept for one
    entries_.clear();
  }
  left_.notify_all();  // a load of a side said gone while it still loads reads its rows itself
}

}  // namespace calc
