/*
 * Hands out dense indices from 0, which StateSlots uses as vector positions.
 */
#include "engine/StateSlots.h"

namespace engine {

uint32_t NextStateSlotIndex() {
    static uint32_t next = 0;
    return next++;
}

} // namespace engine
