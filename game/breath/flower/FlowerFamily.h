#pragma once
// The flower family's table: its type, frame, ink, sound and breaths (see game/breath/BreathFamily.h).

#include "game/breath/BreathFamily.h"

namespace game {

const BreathFamily& FlowerFamily();

} // namespace game
