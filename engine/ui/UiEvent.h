#pragma once
// The event of a button or switch: designer-set calls first (from JSON, cloned with templates), then
// listeners added in code (not cloned, since they capture the objects of the code that added them).

#include "engine/ui/PersistentCall.h"

#include <functional>
#include <vector>

namespace engine::ui {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    std::vector<PersistentCall> calls;

    UiEvent() = default;
    UiEvent(const UiEvent& other) : calls(other.calls) {}
    UiEvent& operator=(const UiEvent& other) {
        calls = other.calls;
        listeners_.clear();
        return *this;
    }

    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t ListenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) {
        for (size_t i = 0; i < calls.size(); ++i)
            calls[i].Invoke();
        // A listener may add or remove listeners: each is copied before it runs.
        for (size_t i = 0; i < listeners_.size(); ++i) {
            Listener l = listeners_[i];
            l(args...);
        }
    }

private:
    std::vector<Listener> listeners_;
};

} // namespace engine::ui
