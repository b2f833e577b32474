/*
 * Holds the one journal that the test components write to and registers Probe.
 */
#include "TestComponents.h"

namespace enginetest {

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

GAME_REGISTER_COMPONENT(Probe);

} // namespace enginetest
