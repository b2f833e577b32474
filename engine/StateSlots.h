#pragma once
// One value of each type, made on first use and gone with its owner. The world and the content
// store each keep one, so that a subsystem can keep state for that world (or that store) alone
// without the owner knowing the subsystem: nothing of one world is then seen by the next, even
// when they are made one after another in one process.

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// A small number per state type, the same for the whole run.
uint32_t NextStateSlotIndex();
template <class T>
uint32_t StateSlotIndex() {
    static const uint32_t index = NextStateSlotIndex();
    return index;
}

class StateSlots {
public:
    // The owner's T, default-made on first use; the reference holds as long as the owner.
    template <class T>
    T& Get() {
        const uint32_t index = StateSlotIndex<T>();
        if (index >= slots_.size()) slots_.resize(index + 1);
        std::shared_ptr<void>& slot = slots_[index];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

private:
    std::vector<std::shared_ptr<void>> slots_; // by state type index
};

} // namespace engine
