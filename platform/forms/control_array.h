// control_array.h: ControlArray<T>, a control array (txtNumber(3), mnuUpravyItem(i)): elements by
// index, possibly with gaps. Handlers are wired once for the array with wire(); elements loaded at
// run time (load(i)) copy the lowest element's properties, start invisible (menu items keep the
// model's visibility but take no shortcut from it: a key belongs to one item only) and get the
// same wiring.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/error.h"

namespace vbf {

class Menu;

template <class T>
class ControlArray {
public:
    // Design-time elements with the given indexes; extra constructor arguments follow the
    // container (for a menu array: the parent menu).
    ControlArray(Form& form, std::string name, std::initializer_list<int> indexes,
                 Control* container = nullptr)
        : name_(std::move(name)) {
        for (int i : indexes) elements_[i] = std::make_unique<T>(form, name_, container, i);
    }

    T& operator[](int i) const {
        auto it = elements_.find(i);
        if (it == elements_.end())
            throw ErrorAbout(err::ArrayElementMissing, name_ + "(" + std::to_string(i) + ")");
        return *it->second;
    }
    [[nodiscard]] bool exists(int i) const { return elements_.count(i) != 0; }
    [[nodiscard]] int count() const { return static_cast<int>(elements_.size()); }
    [[nodiscard]] int lbound() const { return elements_.empty() ? 0 : elements_.begin()->first; }
    [[nodiscard]] int ubound() const { return elements_.empty() ? -1 : elements_.rbegin()->first; }
    [[nodiscard]] std::vector<int> indexes() const {
        std::vector<int> out;
        for (auto& [i, e] : elements_) out.push_back(i);
        return out;
    }

    // Wires every element, now and when loaded later: wire([this](TextBox& t){ t.Change += ... }).
    void wire(std::function<void(T&)> wiring) {
        for (auto& [i, e] : elements_) wiring(*e);
        wirings_.push_back(std::move(wiring));
    }

    // The system's Load of a new element; Error 360 when it exists.
    T& load(int i) {
        if (exists(i)) throw Error(err::AlreadyLoaded);
        if (elements_.empty()) throw Error(err::ArrayElementMissing);
        auto element = std::make_unique<T>(*elements_.begin()->second);
        element->index_ = i;
        if constexpr (std::is_same_v<T, Menu>)
            element->setShortcut("");
        else
            element->visible_ = false;
        T& e = *element;
        elements_[i] = std::move(element);
        for (auto& w : wirings_) w(e);
        return e;
    }
    // The system's Unload of an element loaded at run time.
    void unload(int i) {
        if (!exists(i)) throw Error(err::ArrayElementMissing);
        elements_.erase(i);
    }

private:
    std::string name_;
    std::map<int, std::unique_ptr<T>> elements_;
    std::vector<std::function<void(T&)>> wirings_;
};

}  // namespace vbf
