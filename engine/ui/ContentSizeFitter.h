#pragma once
// Sizes its own rectangle to what its content wants (a scroll list's content grows with its cells).

#include "engine/Component.h"

namespace engine::ui {

// MinSize is treated as PreferredSize: the game's layouts have no separate minimum sizes.
enum class FitMode { Unconstrained, MinSize, PreferredSize }; // 0, 1, 2

class ContentSizeFitter : public ComponentT<ContentSizeFitter> {
public:
    GAME_COMPONENT(ContentSizeFitter)

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::PreferredSize;

    void VisitFields(FieldVisitor& v) override;
};

} // namespace engine::ui
