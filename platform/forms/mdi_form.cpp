// mdi_form.cpp: MDI children, their activation order and closing the frame.
#include "platform/forms/mdi_form.h"

#include <algorithm>

#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace vbf {

void MdiForm::arrange(int arrangement) {
    arrangement_ = arrangement;
    changed("Arrange");
}

void MdiForm::activateChild(Form& child) {
    if (activeChild_ == &child || !child.loaded()) return;
    Form* old = activeChild_;
    activeChild_ = &child;
    zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), &child), zOrder_.end());
    zOrder_.insert(zOrder_.begin(), &child);
    if (old && old->loaded() && old->activationDelivered_) old->Deactivate();
    if (activeChild_ == &child) deliverActivation(child);
}

void MdiForm::deliverActivation(Form& child) {
    if (!child.firstActivationPending_) {
        child.activationDelivered_ = true;
        child.Activate();
        if (activeChild_ == &child && child.shown()) runtime().deliverQueuedKeys(child);
        return;
    }
    child.firstActivationPending_ = false;
    std::weak_ptr<bool> childAlive = child.alive_;
    std::weak_ptr<bool> frameAlive = alive_;
    Form* c = &child;
    runtime().host().post([this, c, childAlive, frameAlive] {
        if (childAlive.expired() || frameAlive.expired()) return;
        if (activeChild_ != c || !c->loaded()) return;  // another child became active meanwhile
        c->activationDelivered_ = true;
        c->Activate();
        if (activeChild_ == c && c->shown()) runtime().deliverQueuedKeys(*c);
    });
}

void MdiForm::childUnloaded(Form& child) {
    zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), &child), zOrder_.end());
    if (activeChild_ != &child) return;
    activeChild_ = nullptr;
    if (closing_ || zOrder_.empty()) return;
    activeChild_ = zOrder_.front();
    deliverActivation(*activeChild_);
}

bool MdiForm::queryUnload() {
    if (!Form::queryUnload()) return false;
    const std::vector<Form*> children = zOrder_;
    for (Form* child : children) {
        if (!child->loaded()) continue;
        bool cancel = false;
        child->QueryUnload(cancel);
        if (cancel) return false;
    }
    return true;
}

void MdiForm::completeUnload() {
    closing_ = true;
    const std::vector<Form*> children = zOrder_;
    for (Form* child : children)
        if (child->loaded()) child->completeUnload();
    closing_ = false;
    Form::completeUnload();
}

}  // namespace vbf
