/*
 * Holds the one shared event journal and registers the recorder component.
 */
#include "UiTestSupport.h"

namespace uitest {

std::vector<std::string>& UiJournal() {
    static std::vector<std::string> journal;
    return journal;
}

GAME_REGISTER_COMPONENT(UiRecorder);

} // namespace uitest
