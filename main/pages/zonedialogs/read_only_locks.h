// read_only_locks.h: the values a dialog only shows (taken from the chosen equipment type): a lock
// picture imgLock(i) beside each, left of the field, and the field's tool tip telling where its value
// comes from. The renderer shows a disabled control's tool tip, so the field carries it itself.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/static_controls.h"

namespace vbf {
class Form;
}

namespace zonedialogs {

class ReadOnlyLocks {
 public:
  // `fields` already placed, in the order of the locks' indexes.
  ReadOnlyLocks(vbf::Form& form, std::vector<vbf::Control*> fields, std::string_view tip);
  ReadOnlyLocks(const ReadOnlyLocks&) = delete;
  ReadOnlyLocks& operator=(const ReadOnlyLocks&) = delete;

  // Each lock shown exactly while its field is.
  void Sync();
  [[nodiscard]] vbf::ImageBox& lock(int i) { return *locks_.at(static_cast<std::size_t>(i)); }

  [[nodiscard]] static std::string Picture();

 private:
  std::vector<vbf::Control*> fields_;
  std::vector<std::unique_ptr<vbf::ImageBox>> locks_;
};

}  // namespace zonedialogs
