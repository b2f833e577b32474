#pragma once
// Sprites by number. A content key ("Sprites/Character/body1") is given its number once, when it is
// read into a field (a template's sprite, a record's icon set on an image), and the draw lists carry
// the number alone: drawing never hashes or compares a key. The renderer maps numbers to places in
// its texture atlases in one table. Numbers are handed out for the whole process, in the order keys
// are first seen, and never reused; the same key always has the same number.
//
//   SpriteKey body = "Sprites/Character/body1"; // the number is looked up here, once
//   list.AddSprite({.sprite = body.Id(), ...});  // and only carried from then on

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

using SpriteId = uint32_t;
inline constexpr SpriteId kNoSprite = 0; // the empty key: nothing is drawn

class SpriteIds {
public:
    // The number of a content key (kNoSprite for an empty one); a new key gets the next number.
    static SpriteId Of(std::string_view key);
    // The key of a number; empty for kNoSprite or a number never handed out.
    static const std::string& Key(SpriteId id);
    // One more than the highest number handed out so far: a table by number needs this many rows.
    static SpriteId Count();
};

// A sprite field: the content key as written, and its number, kept together so that setting the
// key (from a file or from code) is the one place where the number is looked up.
class SpriteKey {
public:
    SpriteKey() = default;
    SpriteKey(std::string_view key) { Set(key); }
    SpriteKey(const std::string& key) { Set(key); }
    SpriteKey(const char* key) { Set(key); }
    SpriteKey& operator=(std::string_view key) {
        Set(key);
        return *this;
    }
    SpriteKey& operator=(const std::string& key) {
        Set(key);
        return *this;
    }
    SpriteKey& operator=(const char* key) {
        Set(key);
        return *this;
    }

    SpriteId Id() const { return id_; }
    const std::string& Key() const { return key_; }
    operator const std::string&() const { return key_; }
    operator std::string_view() const { return key_; }
    bool empty() const { return key_.empty(); }
    void clear() {
        key_.clear();
        id_ = kNoSprite;
    }
    friend bool operator==(const SpriteKey& a, std::string_view b) { return a.key_ == b; }

private:
    void Set(std::string_view key) {
        key_.assign(key); // keeps its buffer: a recycled clone's copy does not allocate
        id_ = SpriteIds::Of(key);
    }

    std::string key_;
    SpriteId id_ = kNoSprite;
};

} // namespace engine
