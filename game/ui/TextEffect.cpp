#include "game/ui/TextEffect.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/player/Player.h"
#include "game/util/Prefabs.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace game {

namespace {
Prefab prefab{"Prefab/textEffect"};
// The holder of the current scene's numbers; a handle from an earlier world reads as null.
engine::Ref<TextEffect> holder;
// The world's timers count a destroy as due this close to its time.
constexpr double kClockEpsilon = 1e-6;
constexpr size_t kFirstRing = 64;
} // namespace

GAME_REGISTER_COMPONENT(TextEffect);

void TextEffect::VisitFields(engine::FieldVisitor& v) {
    v.Field("textMesh", textMesh);
}

TextEffect* TextEffect::Current() {
    return holder.Get();
}

TextEffect::Number TextEffect::NewTextEffect(engine::Vector3 position) {
    TextEffect* h = holder.Get();
    if (!h) {
        h = prefab.Clone<TextEffect>();
        holder = h;
        if (!h) return {};
    }
    return h->Add(position);
}

void TextEffect::Reserve(size_t more) {
    TextEffect* h = holder.Get();
    if (!h) {
        h = prefab.Clone<TextEffect>();
        holder = h;
        if (!h) return;
    }
    size_t size = std::max(kFirstRing, h->ring_.size());
    while (size < h->count_ + more)
        size *= 2;
    if (size > h->ring_.size()) h->Grow(size);
}

void TextEffect::Grow(size_t size) {
    const auto head = static_cast<std::ptrdiff_t>(head_);
    std::rotate(ring_.begin(), ring_.begin() + head, ring_.end());
    std::rotate(heights_.begin(), heights_.begin() + head, heights_.end());
    head_ = 0;
    ring_.resize(size);
    heights_.resize(size);
}

TextEffect::Number TextEffect::Add(engine::Vector3 position) {
    // Full: double the ring (a recycled holder keeps the capacity of the last one).
    if (count_ == ring_.size()) Grow(std::max(kFirstRing, ring_.size() * 2));
    Entry& e = Slot(count_);
    heights_[Index(count_)] = position.y;
    ++count_;
    e.x = position.x;
    e.z = position.z;
    // What a clone of the template would show: the look's colour, and its text's scale under the
    // number's own.
    const engine::TextMesh* look = textMesh.Get();
    e.color = look ? look->color : engine::Color::White();
    const engine::GameObject* root = gameObject();
    e.scaleY = look ? look->gameObject()->LossyScale().y : root->LossyScale().y;
    e.madeAt = engine::World::Current().time.startPasses;
    e.madeTime = engine::World::Current().time.time;
    e.endsAt = 0;
    e.shows = 1;
    e.follows = false;
    e.text.clear();
    e.shown.clear();
    return Number(this, headSerial_ + count_ - 1);
}

void TextEffect::StartWaiting() {
    const engine::TimeState& t = engine::World::Current().time;
    while (started_ < count_ && Slot(started_).madeAt < t.startPasses) {
        // As Destroy(number, kLifetime) from its Start would time it.
        Slot(started_).endsAt = t.time + kLifetime;
        ++started_;
    }
}

void TextEffect::FixedUpdate() {
    // Starts happen just before a fixed step's pass, and the clock moves only after the steps: the
    // numbers that started for this step take the clock they started at.
    StartWaiting();
    const Player* player = Player::instance.Get();
    const float speed = player ? player->scrollSpeed : 1;
    const float dy = engine::Time::DeltaTime() * speed;
    // The started entries, in at most two runs of the ring.
    const size_t first = std::min(started_, ring_.size() - head_);
    float* heights = heights_.data();
    for (size_t i = head_; i < head_ + first; ++i)
        heights[i] += dy;
    for (size_t i = 0; i < started_ - first; ++i)
        heights[i] += dy;
    if (followers_ > 0 && player) {
        const engine::Vector3 p = player->gameObject()->Position();
        for (size_t i = 0; i < count_; ++i) {
            Entry& e = Slot(i);
            if (!e.follows) continue;
            e.x = p.x + e.followX;
            heights_[Index(i)] = p.y + e.followY;
            e.followY += dy; // it still rises a little over its second, as every number does
        }
    }
}

float TextEffect::MergeGrowth(uint32_t n) {
    return n <= 1 ? 1.0f : std::min(kMergeGrowthMax, 1 + 0.3f * std::log2(static_cast<float>(n)));
}

bool TextEffect::Mergeable(const Entry& leader, const Entry& e, float leaderY, float y) const {
    // Numbers are wide: the reach is twice as far sideways as up and down, so folded numbers side
    // by side do not run into each other.
    const float dx = (leader.x - e.x) * 0.5f, dy = leaderY - y;
    return dx * dx + dy * dy < kMergeRadius * kMergeRadius && leader.shows > 0 && !leader.follows &&
           e.madeTime - leader.madeTime < kMergeSeconds && leader.scaleY == e.scaleY &&
           leader.color == e.color && leader.text == e.text;
}

void TextEffect::KeepClearOfPlayer(Entry& e, float& y) const {
    // A crowd all round the player would put the middle of its numbers on him: a folded number
    // stands at least kPlayerClearance away, pushed straight out (up when it is on him).
    const Player* player = Player::instance.Get();
    if (!player) return;
    const engine::Vector3 p = player->gameObject()->Position();
    const float dx = e.x - p.x, dy = y - p.y;
    const float d2 = dx * dx + dy * dy;
    if (d2 >= kPlayerClearance * kPlayerClearance) return;
    if (d2 < 1e-8f) {
        y = p.y + kPlayerClearance;
        return;
    }
    const float k = kPlayerClearance / std::sqrt(d2);
    e.x = p.x + dx * k;
    y = p.y + dy * k;
}

void TextEffect::MergeNew() {
    if (mergedUpTo_ < headSerial_) mergedUpTo_ = headSerial_;
    for (; mergedUpTo_ < headSerial_ + count_; ++mergedUpTo_) {
        const size_t i = static_cast<size_t>(mergedUpTo_ - headSerial_);
        Entry& e = Slot(i);
        if (e.text.empty() || e.follows) continue;
        const float y = heights_[Index(i)];
        Entry* into = nullptr;
        uint64_t intoSerial = 0;
        for (size_t k = leaderCount_; k-- > 0;) {
            const uint64_t serial = leaders_[(leaderHead_ + k) % kLeaders];
            if (serial < headSerial_) break; // gone, and so are the older ones
            const size_t j = static_cast<size_t>(serial - headSerial_);
            if (Mergeable(Slot(j), e, heights_[Index(j)], y)) {
                into = &Slot(j);
                intoSerial = serial;
                break;
            }
        }
        if (!into) {
            if (leaderCount_ == kLeaders) {
                leaderHead_ = (leaderHead_ + 1) % kLeaders;
                --leaderCount_;
            }
            leaders_[(leaderHead_ + leaderCount_) % kLeaders] = mergedUpTo_;
            ++leaderCount_;
            continue;
        }
        e.shows = 0;
        ++into->shows;
        // The folded number stands at the middle of the numbers it shows.
        const size_t j = static_cast<size_t>(intoSerial - headSerial_);
        const float weight = 1.0f / static_cast<float>(into->shows);
        into->x += (e.x - into->x) * weight;
        heights_[Index(j)] += (y - heights_[Index(j)]) * weight;
        KeepClearOfPlayer(*into, heights_[Index(j)]);
        // "text×n", written into the buffer the slot keeps from number to number.
        char count[16];
        const auto end = std::to_chars(count, count + sizeof count, into->shows).ptr;
        into->shown.assign(into->text);
        into->shown.append("×");
        into->shown.append(count, end);
    }
}

void TextEffect::LateUpdate() {
    // Every hit of the frame has made its number by now, with its colour and size.
    MergeNew();
    // After the frame's timers: the numbers whose second is over go now, as their destroys would.
    StartWaiting();
    const double now = engine::World::Current().time.time;
    while (started_ > 0 && !(Slot(0).endsAt > now + kClockEpsilon)) {
        if (Slot(0).follows) {
            Slot(0).follows = false;
            --followers_;
        }
        head_ = (head_ + 1) & (ring_.size() - 1);
        --count_;
        --started_;
        ++headSerial_;
    }
}

void TextEffect::AddDrawItems(engine::WorldDrawList& list) const {
    const engine::TextMesh* look = textMesh.Get();
    if (!look) return;
    const float rotation = look->gameObject()->Rotation();
    for (size_t i = 0; i < count_; ++i) {
        const Entry& e = Slot(i);
        if (e.text.empty() || e.color.a <= 0 || e.shows == 0) continue;
        const bool many = e.shows > 1;
        list.AddText({many ? e.shown : e.text, PositionOf(i), rotation,
                      look->fontSize * std::fabs(e.scaleY) * MergeGrowth(e.shows), e.color,
                      look->outlineColor});
    }
}

TextEffect::Entry* TextEffect::Number::Find() const {
    TextEffect* h = holder_.Get();
    if (!h || serial_ < h->headSerial_ || serial_ - h->headSerial_ >= h->count_) return nullptr;
    return &h->Slot(static_cast<size_t>(serial_ - h->headSerial_));
}

void TextEffect::Number::ShowString(const std::string& text) {
    if (Entry* e = Find()) e->text = text;
}

void TextEffect::Number::SetColor(engine::Color color) {
    if (Entry* e = Find()) e->color = color;
}

void TextEffect::Number::SetSize(float size) {
    Entry* e = Find();
    if (!e) return;
    // The number's own object would be a root at the template's scale.
    const engine::Vector3 own = holder_->gameObject()->LocalScale();
    e->scaleY = engine::Vector3::Scale(own, own * size).y;
}

void TextEffect::Number::FollowPlayer() {
    Entry* e = Find();
    const Player* player = Player::instance.Get();
    if (!e || e->follows || !player) return;
    const TextEffect* h = holder_.Get();
    const engine::Vector3 at = h->PositionOf(static_cast<size_t>(serial_ - h->headSerial_));
    const engine::Vector3 p = player->gameObject()->Position();
    e->follows = true;
    e->followX = at.x - p.x;
    e->followY = at.y - p.y;
    ++holder_->followers_;
}

uint32_t TextEffect::Number::Shows() const {
    const Entry* e = Find();
    return e ? e->shows : 0;
}

std::string_view TextEffect::Number::Text() const {
    const Entry* e = Find();
    return e ? std::string_view(e->text) : std::string_view();
}

engine::Color TextEffect::Number::TextColor() const {
    const Entry* e = Find();
    return e ? e->color : engine::Color();
}

engine::Vector3 TextEffect::Number::Position() const {
    const TextEffect* h = holder_.Get();
    return Find() ? h->PositionOf(static_cast<size_t>(serial_ - h->headSerial_)) : engine::Vector3();
}

float TextEffect::Number::LineHeight() const {
    const Entry* e = Find();
    const TextEffect* h = holder_.Get();
    const engine::TextMesh* look = h ? h->textMesh.Get() : nullptr;
    return e && look ? look->fontSize * std::fabs(e->scaleY) : 0;
}

} // namespace game
