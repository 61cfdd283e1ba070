// mdi_form.cpp: MDI children, their activation order and closing the frame.
#include "platform/forms/mdi_form.h"

#include <algorithm>

#include "platform/forms/bars.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace vbf {
namespace {

// The height a control aligned to an edge of the frame takes from the children's area.
Twips alignedHeight(const Form& frame, const Control& c) {
    if ((c.container() != nullptr && c.container() != &frame) || !c.visible()) return 0;
    if (const auto* strip = dynamic_cast<const PictureBox*>(&c)) return strip->align != 0 ? c.height() : 0;
    if (const auto* bar = dynamic_cast<const Toolbar*>(&c)) return bar->align != 0 ? c.height() : 0;
    if (dynamic_cast<const StatusBar*>(&c)) return c.height();
    return 0;
}

void place(Form& child, Twips left, Twips top, Twips width, Twips height) {
    if (child.windowState() == 2) child.setWindowState(0);
    child.setLeft(left);
    child.setTop(top);
    child.setWidth(width);
    child.setHeight(height);
}

}  // namespace

void MdiForm::arrange(int arrangement) {
    arrangement_ = arrangement;
    if (arrangement == 0) cascade();
    if (arrangement == 1) tileHorizontally();
    changed("Arrange");
}

std::pair<Twips, Twips> MdiForm::childArea() const {
    Twips height = scaleHeight();
    for (const Control* c : controls()) height -= alignedHeight(*this, *c);
    return {scaleWidth(), std::max<Twips>(0, height)};
}

// Shown children that are not minimised, the active one first.
std::vector<Form*> MdiForm::arrangeable() const {
    std::vector<Form*> out;
    for (Form* child : zOrder_)
        if (child->loaded() && child->visible() && child->windowState() != 1) out.push_back(child);
    return out;
}

void MdiForm::cascade() {
    const std::vector<Form*> windows = arrangeable();
    if (windows.empty()) return;
    const auto [areaWidth, areaHeight] = childArea();
    const Twips step = runtime().host().screen().captionHeight + (width() - scaleWidth());  // caption and borders
    const auto n = static_cast<Twips>(windows.size());
    const Twips width = std::max(areaWidth - step * (n - 1), areaWidth / 2);
    const Twips height = std::max(areaHeight - step * (n - 1), areaHeight / 2);
    Twips offset = 0;
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        // A cascade longer than the area allows starts again at its corner.
        if (offset + width > areaWidth || offset + height > areaHeight) offset = 0;
        place(**it, offset, offset, width, height);
        offset += step;
    }
}

void MdiForm::tileHorizontally() {
    const std::vector<Form*> windows = arrangeable();
    if (windows.empty()) return;
    const auto [areaWidth, areaHeight] = childArea();
    const auto n = static_cast<Twips>(windows.size());
    Twips top = 0;
    bool grown = false;
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const Twips height = i + 1 == windows.size() ? areaHeight - top : areaHeight / n;
        place(*windows[i], 0, top, areaWidth, height);
        grown = grown || windows[i]->height() > height;
        top += height;
    }
    // A child that keeps a least height of its own, larger than its share, covers the children
    // placed below it (the active one on top hid the next one wholly): the tops are spread instead,
    // the last child ending at the bottom of the area, so that each child below the first shows an
    // equal strip to click into. A child taller than the whole area leaves nothing to spread.
    const Twips room = areaHeight - windows.back()->height();
    if (!grown || windows.size() < 2 || room <= 0) return;
    for (std::size_t i = 1; i < windows.size(); ++i) windows[i]->setTop(room * static_cast<Twips>(i) / (n - 1));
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
