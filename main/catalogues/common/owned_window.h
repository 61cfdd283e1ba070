// owned_window.h: a window that needs more than the runtime to be built, held by its owner as a
// default instance: touching it loads it, and a window that was unloaded (by its close box, say) is
// built anew on the next touch; the old instance is kept until then in case one of its handlers is
// still running.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "main/shell/shell_hooks.h"

namespace catalogues {

template <class F>
class OwnedWindow {
 public:
  explicit OwnedWindow(std::function<std::unique_ptr<F>()> make) : make_(std::move(make)) {}

  F& get() {
    if (!form_ || form_->wasUnloaded()) {
      retired_ = std::move(form_);
      form_ = make_();
    }
    form_->load();
    return *form_;
  }
  [[nodiscard]] bool loaded() const { return form_ && form_->loaded(); }
  bool unload() { return !loaded() || form_->unload(); }
  [[nodiscard]] shell::WindowHook hook() {
    return {[this]() -> vbf::Form& { return get(); }, [this] { return loaded(); }, [this] { return unload(); }};
  }

 private:
  std::function<std::unique_ptr<F>()> make_;
  std::unique_ptr<F> form_;
  std::unique_ptr<F> retired_;
};

}  // namespace catalogues
