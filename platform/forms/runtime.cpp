// runtime.cpp: loaded forms, top-level activation and the program's end.
#include "platform/forms/runtime.h"

#include <algorithm>
#include <cstdlib>

#include "platform/draw/raster.h"
#include "platform/forms/form.h"
#include "platform/forms/ui.h"
#include "platform/host/host.h"

namespace vbf {

Runtime::Runtime(Host& host) : host_(host), software_(std::make_unique<platform::draw::SoftwareRasterizer>()) {}

Runtime::~Runtime() = default;

// The returned switch holds a bare pointer to this runtime, so it must not be called after the
// runtime is gone. Switching off sets pointer 0 rather than the earlier one.
std::function<void(bool)> Runtime::hourglassSwitch() {
    return [this](bool on) { setMousePointer(on ? kHourglassPointer : 0); };
}

const platform::draw::Rasterizer& Runtime::rasterizer() const { return rasterizer_ ? *rasterizer_ : *software_; }

bool Runtime::isLoaded(const Form& form) const {
    return std::find(forms_.begin(), forms_.end(), &form) != forms_.end();
}

void Runtime::end(int code) {
    host_.exitProcess(code);
    std::abort();  // a host's exitProcess never returns
}

// active_ changes before any handler runs, so Deactivate already sees the new form as active. A
// handler may itself activate or unload a form, which is why active_ is compared again before
// Activate and again before the queued keys are sent.
void Runtime::activate(Form* form) {
    if (form == active_) return;
    Form* old = active_;
    active_ = form;
    if (old && old->loaded()) old->Deactivate();
    if (form && active_ == form && form->loaded()) {
        form->Activate();
        if (active_ == form && form->shown()) deliverQueuedKeys(*form);
    }
}

void Runtime::deliverQueuedKeys(Form& form) {
    if (queuedKeys_.empty()) return;
    // The queue is emptied before sending, because a key may activate another form and lead back
    // here; the same keys would then go out twice.
    const std::string keys = std::move(queuedKeys_);
    queuedKeys_.clear();
    ui::sendKeys(form, keys);
}

void Runtime::formLoaded(Form& form) {
    if (!isLoaded(form)) forms_.push_back(&form);
}

void Runtime::formUnloaded(Form& form) {
    forms_.erase(std::remove(forms_.begin(), forms_.end(), &form), forms_.end());
    if (active_ == &form) active_ = nullptr;
}

}  // namespace vbf
