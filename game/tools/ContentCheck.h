#pragma once
// Loads every record, template and scene of the content store and checks the rules the code relies
// on. Each problem is one line "[kind] file: reason"; the kinds keep separable what is broken:
//   load     a file that cannot be read as what it claims to be
//   rule     authored values that break what the code expects
//   monster  a monster template named by a level that the store does not hold
//   sprite   a sprite key that names no image
//   sound    a sound or piece of music the code plays that no clip answers, or a clip folder
//            with nothing in it to draw from

#include <iosfwd>

namespace engine {
class ContentStore;
}

namespace game {

// The number of problems found; 0 when all content holds.
int RunContentCheck(engine::ContentStore& store, std::ostream& out);

} // namespace game
