#pragma once
// The interface's part of a platform frame: layout, the draw list and where pointer events go.

#include "engine/ui/UiDrawList.h"
#include "platform/app/SdlInput.h"

namespace engine {
class World;
}

namespace platform {

void LayoutUi(engine::World& world);
void CollectUi(engine::World& world, engine::ui::UiDrawList& list);
PointerHandlers UiPointerHandlers();

} // namespace platform
