// event.h: Event<A...>, a list of handlers that a window wires in its constructor and the runtime
// raises synchronously. Handlers may raise other events (nested) and may wire more handlers while
// the event runs. A copy of an event starts without handlers, so a control copied into a new
// control-array element gets the array's wiring, not its model's.
#pragma once

#include <functional>
#include <vector>

namespace vbf {

template <class... A>
class Event {
public:
    using Handler = std::function<void(A...)>;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    void operator+=(Handler handler) { handlers_.push_back(std::move(handler)); }

    // Runs every handler in wiring order; reference arguments (KeyAscii, Cancel) come back
    // changed by the handlers.
    void operator()(A... args) const {
        for (std::size_t i = 0; i < handlers_.size(); ++i) {
            Handler h = handlers_[i];  // a handler may wire more handlers meanwhile
            h(args...);
        }
    }

    [[nodiscard]] bool wired() const { return !handlers_.empty(); }
    // Drops every handler: a window that takes over a command wired by the framework it builds on.
    void clear() { handlers_.clear(); }

private:
    std::vector<Handler> handlers_;
};

}  // namespace vbf
