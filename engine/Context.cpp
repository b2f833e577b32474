/*
 * Builds the shared context on the first call; later calls return that same object.
 */
#include "engine/Context.h"

namespace engine {

Context& TheContext() {
    static Context context;
    return context;
}

} // namespace engine
