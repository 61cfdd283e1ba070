// zone_input_share.cpp: the hand-over of checked hour rows between the loads of the same bytes.
#include "calc/model/zone_input_share.h"

namespace calc {

ZoneInputShare::Claim ZoneInputShare::ClaimRows(const Rows& rows) {
  const Key key{rows.bytes, rows.fingerprint};
  std::unique_lock lock(mutex_);
  if (closed_) return {};
  auto entry = entries_.find(key);
  if (entry == entries_.end()) {
    entries_.emplace(key, Entry{});
    return {Kind::LoadAndLeave, {}};
  }
  left_.wait(lock, [&] {
    entry = entries_.find(key);
    return closed_ || entry == entries_.end() || entry->second.left;
  });
  if (closed_ || entry == entries_.end() || !entry->second.numbers) return {};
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

void ZoneInputShare::LoadingEnded() {
  const std::lock_guard lock(mutex_);
  if (++ended_ >= sides_) entries_.clear();  // no load comes any more
}

void ZoneInputShare::Close() {
  {
    const std::lock_guard lock(mutex_);
    closed_ = true;
    entries_.clear();
  }
  left_.notify_all();
}

}  // namespace calc
