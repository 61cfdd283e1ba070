/*
 * Pairs each field with a lock picture at the same index and in the same container. Positions are
 * computed once, on construction; Sync later copies visibility alone, so it has to be called
 * whenever a field is shown or hidden.
 */
#include "main/pages/zonedialogs/read_only_locks.h"

#include "common/program_folder.h"

namespace zonedialogs {
namespace {

constexpr vbf::Twips kLockSize = 240, kLockGap = 45;

}  // namespace

std::string ReadOnlyLocks::Picture() { return common::ToolbarPicturePath("LOCK.bmp"); }

// The fields are held as plain pointers and must outlive this object.
ReadOnlyLocks::ReadOnlyLocks(vbf::Form& form, std::vector<vbf::Control*> fields, std::string_view tip)
    : fields_(std::move(fields)) {
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    vbf::Control& field = *fields_[i];
    field.setToolTipText(tip);
    auto lock = std::make_unique<vbf::ImageBox>(form, "imgLock", field.container(), static_cast<int>(i));
    lock->setPicture(Picture());
    lock->setLeft(field.left() - kLockSize - kLockGap);
    lock->setTop(field.top() + (field.height() - kLockSize) / 2);
    lock->setWidth(kLockSize);
    lock->setHeight(kLockSize);
    locks_.push_back(std::move(lock));
  }
  Sync();
}

void ReadOnlyLocks::Sync() {
  for (std::size_t i = 0; i < fields_.size(); ++i) locks_[i]->setVisible(fields_[i]->visible());
}

}  // namespace zonedialogs
