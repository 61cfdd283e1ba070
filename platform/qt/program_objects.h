// program_objects.h: ProgramObjects, what a desktop program makes in run_application's start (its
// windows and what wires them) handed over to run_application, which destroys it in reverse order
// of keeping after the event loop and before the renderer and the runtime it belongs to.
#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace platform::qt {

class ProgramObjects {
public:
    ProgramObjects() = default;
    ~ProgramObjects() { clear(); }
    ProgramObjects(const ProgramObjects&) = delete;
    ProgramObjects& operator=(const ProgramObjects&) = delete;

    // Takes the object over; the reference stays valid until clear().
    template <class T>
    T& keep(std::unique_ptr<T> object) {
        T& kept = *object;
        objects_.emplace_back(object.release(), [](void* p) { delete static_cast<T*>(p); });
        return kept;
    }
    template <class T, class... Args>
    T& make(Args&&... args) {
        return keep(std::make_unique<T>(std::forward<Args>(args)...));
    }

    // Destroys the objects, the last kept first.
    void clear() {
        while (!objects_.empty()) objects_.pop_back();
    }

private:
    std::vector<std::unique_ptr<void, void (*)(void*)>> objects_;
};

}  // namespace platform::qt
