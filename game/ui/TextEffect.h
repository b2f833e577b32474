#pragma once
// Floating damage numbers in the world: each one drifts up with the road and goes after a second.
//
// A big fight makes thousands of them a second, so they are not an object each. One object of the
// scene, a clone of "Prefab/textEffect" made with the first number, holds them all as plain entries
// in the order they were made. Each entry keeps the timeline a number object of its own would have:
//   - it starts at the world's next pass over waiting starts (TimeState::startPasses);
//   - from then on it moves up on every fixed step, by the step times the player's scrollSpeed;
//   - it goes one scaled second after its start, in the frame and at the point where the world's
//     delayed destroys land (after the frame's timers, before it is drawn).
// The holder's text mesh gives the look (font size, colour, outline) and draws nothing itself. The
// numbers draw at sorting order 100, oldest first, as objects made one after another would.
//
// Numbers that say the same thing in the same place read as one: at the end of each frame, a new
// number with the text, colour and size of a number made less than kMergeSeconds before it and
// within kMergeRadius (twice that sideways) folds into that one, which then shows its count ("40000×12") and
// grows. A folded number keeps its entry and its timeline (Count, At and Text still see every number); it
// only stops drawing. So a burst that strikes two thousand demons at once shows a readable few.
//
//   if (TextEffect::Number n = TextEffect::NewTextEffect(pos)) n.ShowString("12");

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class TextEffect : public engine::Renderer {
    struct Entry;

public:
    GAME_COMPONENT(TextEffect)

    static constexpr float kLifetime = 1;        // scaled seconds from a number's start
    static constexpr float kMergeRadius = 2.4f;  // world units between numbers that fold together
    static constexpr double kMergeSeconds = 0.5; // scaled seconds between them
    static constexpr float kMergeGrowthMax = 2.0f;
    static constexpr float kPlayerClearance = 1.1f; // how far a folded number stands off the player // the
                                                    // largest a folded number grows, times its size
    // The size a number that shows `n` hits grows to, times its own.
    static float MergeGrowth(uint32_t n);

    engine::Ref<engine::TextMesh> textMesh; // the look every number takes when it is made

    // One floating number. It reads as false once it has gone (its second is over, or its scene).
    class Number {
    public:
        Number() = default;
        explicit operator bool() const { return Find() != nullptr; }

        void ShowString(const std::string& text);
        void SetColor(engine::Color color);
        // The text's scale becomes the number's own scale times `size` (2: twice as tall).
        void SetSize(float size);

        std::string_view Text() const;
        engine::Color TextColor() const;
        engine::Vector3 Position() const;
        float LineHeight() const; // world units
        // From now on it keeps its place beside the player as he walks (the hurt label), instead of
        // drifting with the road.
        void FollowPlayer();
        // How many numbers it shows: 1, more once others folded into it, 0 once it folded itself.
        uint32_t Shows() const;

    private:
        friend class TextEffect;
        Number(const TextEffect* holder, uint64_t serial) : holder_(holder), serial_(serial) {}
        Entry* Find() const;

        engine::Ref<TextEffect> holder_;
        uint64_t serial_ = 0;
    };

    // A new number at a world position: white, at the look's size, without text until ShowString.
    // An empty Number when the template is missing.
    static Number NewTextEffect(engine::Vector3 position);
    // Room for `more` numbers besides those shown, taken ahead of a burst of hits (the holder is
    // made now if it is not there yet).
    static void Reserve(size_t more);
    // The holder of the current scene's numbers; nullptr before the first one.
    static TextEffect* Current();

    TextEffect() { sortingOrder = 100; } // above everything else in the fight
    // The numbers now shown, the oldest first.
    size_t Count() const { return count_; }
    Number At(size_t i) const { return Number(this, headSerial_ + i); }

    void FixedUpdate() override;
    void LateUpdate() override;
    void AddDrawItems(engine::WorldDrawList& list) const override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    friend class Number;
    struct Entry {
        float x = 0, z = 0; // where it is; its height is kept apart, in heights_
        engine::Color color;
        float scaleY = 1;     // the text's scale in the world: its line height is fontSize times it
        uint64_t madeAt = 0;  // startPasses when it was made: it has started once that count grew
        double endsAt = 0;    // the scaled clock at which it goes, set at its start
        double madeTime = 0;  // the scaled clock when it was made
        uint32_t shows = 1;   // hits it stands for: 1, more when others folded in, 0 once folded
        bool follows = false; // keeps its offset from the player
        float followX = 0, followY = 0;
        std::string text;
        std::string shown; // the text with its count, once others folded in
    };
    Number Add(engine::Vector3 position);
    void Grow(size_t size); // lines the entries up from the start in a ring of `size`
    size_t Index(size_t i) const { return (head_ + i) & (ring_.size() - 1); } // the i-th oldest
    Entry& Slot(size_t i) { return ring_[Index(i)]; }
    const Entry& Slot(size_t i) const { return ring_[Index(i)]; }
    engine::Vector3 PositionOf(size_t i) const {
        return {ring_[Index(i)].x, heights_[Index(i)], ring_[Index(i)].z};
    }
    void StartWaiting();
    void MergeNew();
    bool Mergeable(const Entry& leader, const Entry& e, float leaderY, float y) const;
    void KeepClearOfPlayer(Entry& e, float& y) const;

    // The entries in the order they were made, from head_; its size is 0 or a power of two. The
    // started ones come first, since starts follow the order of making; a slot keeps its text's
    // buffer from number to number, so a steady fight allocates nothing here.
    std::vector<Entry> ring_;
    // The entries' heights, slot by slot: the one value that changes on every step, in one tight
    // array, since a big fight keeps tens of thousands of numbers in the air.
    std::vector<float> heights_;
    size_t head_ = 0, count_ = 0;
    size_t started_ = 0;      // the first this many entries have started
    uint64_t headSerial_ = 0; // the serial of the oldest entry; serials follow the order of making
    uint64_t mergedUpTo_ = 0; // serials below this have been through the folding pass
    size_t followers_ = 0;    // entries that follow the player (the pass over them is skipped at 0)
    // The serials of the latest numbers that others may fold into, oldest first: a fixed window, so
    // the pass costs a bounded scan per new number and never allocates after the first fight.
    static constexpr size_t kLeaders = 96;
    uint64_t leaders_[kLeaders] = {};
    size_t leaderHead_ = 0, leaderCount_ = 0;
};

} // namespace game
