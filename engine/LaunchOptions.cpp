/*
 * Hands out the current context's own launch options, by reference.
 */
#include "engine/LaunchOptions.h"

#include "engine/Context.h"

namespace engine {

LaunchOptions& LaunchOptions::Current() {
    return TheContext().launch;
}

} // namespace engine
