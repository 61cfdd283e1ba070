// form_ref.h: FormRef<F>, a form's default instance. Touching it (-> or *) loads the form when it
// is not loaded, as the system expects of its windows. A form that has been unloaded is rebuilt
// from its constructor on the next touch, so the caller reads design values and Load runs again;
// the old instance is kept until the rebuild after that, in case one of its handlers is still
// running. The program owns its FormRefs (one per window, next to its Runtime).
#pragma once

#include <memory>

#include "platform/forms/form.h"

namespace vbf {

class Runtime;

template <class F>
class FormRef {
public:
    explicit FormRef(Runtime& runtime) : runtime_(runtime) {}

    F* operator->() { return &get(); }
    F& operator*() { return get(); }

    // The instance, loaded.
    F& get() {
        if (!form_ || form_->wasUnloaded()) renew();
        form_->load();
        return *form_;
    }
    // Whether the window is loaded, without loading it (the system's IsFormLoaded).
    [[nodiscard]] bool loaded() const { return form_ && form_->loaded(); }
    // The instance if one exists, loaded or not; never loads.
    [[nodiscard]] F* peek() const { return form_.get(); }
    // Unloads the window if it is loaded; false when a QueryUnload handler cancelled.
    bool unload() { return !loaded() || form_->unload(); }

private:
    void renew() {
        retired_ = std::move(form_);
        form_ = std::make_unique<F>(runtime_);
    }

    Runtime& runtime_;
    std::unique_ptr<F> form_;
    std::unique_ptr<F> retired_;
};

}  // namespace vbf
