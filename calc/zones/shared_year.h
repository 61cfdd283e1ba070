// shared_year.h: a table of the hours of the year that the threads of the process share (the suns at a
// site, the irradiance of the planes): the one the process works with now, made anew when another key
// (site, ground) is asked for. A thread keeps the table it works with, so it asks for it again only
// when its key changes, and a table stays alive while any thread still works with it.
#pragma once

#include <memory>
#include <mutex>

namespace calc {

// `Year` is made from its key and holds it as `key`.
template <class Year, class Key>
Year& SharedYearAt(const Key& key) {
  thread_local std::shared_ptr<Year> mine;
  if (mine && mine->key == key) return *mine;
  static std::mutex guard;
  static std::shared_ptr<Year> latest;
  const std::lock_guard lock(guard);
  if (!latest || latest->key != key) latest = std::make_shared<Year>(key);
  mine = latest;
  return *mine;
}

}  // namespace calc
