#include "platform/render/FrameRenderer.h"

#include "platform/render/TextDrawer.h"
#include "platform/render/TextureAtlas.h"
#include "platform/render/TextureCache.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr float kCanvasWidth = engine::kViewPixelWidth;
constexpr float kCanvasHeight = engine::kViewPixelHeight;
// More tiles than this in one tiled sprite is a content mistake; the rest are not drawn.
constexpr int kMaxTiles = 4096;
// Geometry is cut a hair inside the target's far edges: SDL's software rasteriser writes one
// pixel past a triangle that ends exactly on them.
constexpr float kEdgeInset = 0.01f;

// Zero counts as positive, so the result can go into a scale without collapsing it.
float Sign(float v) {
    return v < 0 ? -1.0f : 1.0f;
}

} // namespace

FrameRenderer::FrameRenderer(SDL_Renderer* renderer, engine::ContentStore& content)
    : renderer_(renderer), atlas_(std::make_unique<TextureAtlas>(renderer)),
      textures_(std::make_unique<TextureCache>(content, *atlas_)), batch_(renderer),
      text_(std::make_unique<TextDrawer>(batch_, *atlas_)) {
    SDL_RendererInfo info;
    software_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// Defined here, where TextureCache and TextDrawer are complete types; the header only
// forward-declares them, and unique_ptr cannot delete an incomplete type.
FrameRenderer::~FrameRenderer() = default;

const AtlasRegion& FrameRenderer::Plain() {
    // The atlas's white block, so plain colour joins the batch of the pictures around it; on the
    // software renderer (screenshots) plain colour stays untextured, which it fills exactly, while
    // its textured triangles round the colour by a step.
    static const AtlasRegion untextured;
    return software_ ? untextured : atlas_->White();
}

void FrameRenderer::BeginFrame() {
    int lw = 0, lh = 0;
    SDL_RenderGetLogicalSize(renderer_, &lw, &lh);
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    if (sx <= 0) sx = 1;
    if (sy <= 0) sy = 1;
    logical_ = lw > 0 && lh > 0;
    if (logical_) {
        // SDL letterboxes; we only map the canvas onto the logical size it was given.
        float s = std::min(float(lw) / kCanvasWidth, float(lh) / kCanvasHeight);
        canvasToTarget_ =
            Affine::Translate((float(lw) - kCanvasWidth * s) / 2, (float(lh) - kCanvasHeight * s) / 2) *
            Affine::Scale(s, s);
        deviceScale_ = s * sx;
        canvasOnTarget_ = {0, 0, lw, lh};
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(renderer_, &ow, &oh);
        letterboxed_ = std::abs(float(ow) / sx - float(lw)) > 1 || std::abs(float(oh) / sy - float(lh)) > 1;
        batch_.SetBounds(0, 0, float(lw) - kEdgeInset, float(lh) - kEdgeInset);
        boundsWidth_ = float(lw);
        boundsHeight_ = float(lh);
        return;
    }
    int ow = 0, oh = 0;
    if (SDL_Texture* target = SDL_GetRenderTarget(renderer_))
        SDL_QueryTexture(target, nullptr, nullptr, &ow, &oh);
    else
        SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    float tw = float(ow) / sx, th = float(oh) / sy;
    float s = std::min(tw / kCanvasWidth, th / kCanvasHeight);
    if (!(s > 0)) s = 1;
    float ox = (tw - kCanvasWidth * s) / 2, oy = (th - kCanvasHeight * s) / 2;
    canvasToTarget_ = Affine::Translate(ox, oy) * Affine::Scale(s, s);
    deviceScale_ = s * sx;
    canvasOnTarget_ = {int(std::lround(ox)), int(std::lround(oy)), int(std::lround(kCanvasWidth * s)),
                       int(std::lround(kCanvasHeight * s))};
    letterboxed_ = std::abs(tw - kCanvasWidth * s) > 1 || std::abs(th - kCanvasHeight * s) > 1;
    batch_.SetBounds(0, 0, tw - kEdgeInset, th - kEdgeInset);
    boundsWidth_ = tw;
    boundsHeight_ = th;
}

// Takes a rectangle in canvas pixels, or null to go back to the whole canvas. It works on SDL's
// state directly, so each call ends the current batch.
void FrameRenderer::SetClip(const engine::ui::UiRect* clip) {
    // Queued geometry belongs to the old clip; changing the rectangle first would cut it by the
    // new one.
    batch_.Flush();
    if (!clip) {
        // With a logical size the clip can simply be lifted. Without one, nothing else keeps
        // drawing off the bars, so the canvas rectangle becomes the clip.
        if (logical_)
            SDL_RenderSetClipRect(renderer_, nullptr);
        else
            SDL_RenderSetClipRect(renderer_, &canvasOnTarget_);
        return;
    }
    SDL_FPoint a = canvasToTarget_.Apply(clip->x, clip->y);
    SDL_FPoint b =
        canvasToTarget_.Apply(clip->x + std::max(0.0f, clip->width), clip->y + std::max(0.0f, clip->height));
    // Rounds outwards so that partly covered edge pixels stay visible: a span from 10.4 to 20.2
    // becomes x = 10 with width 11.
    SDL_Rect r{int(std::floor(a.x)), int(std::floor(a.y)), 0, 0};
    r.w = std::max(0, int(std::ceil(b.x)) - r.x);
    r.h = std::max(0, int(std::ceil(b.y)) - r.y);
    SDL_Rect clipped;
    if (!SDL_IntersectRect(&r, &canvasOnTarget_, &clipped))
        clipped = {canvasOnTarget_.x, canvasOnTarget_.y, 0, 0};
    if (clipped.w == 0 || clipped.h == 0) clipped.w = clipped.h = 0;
    // SDL treats an empty clip rectangle as "no clipping"; a one-pixel one off the canvas hides all.
    if (clipped.w == 0) clipped = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &clipped);
}

void FrameRenderer::Draw(engine::World& world, const engine::ui::UiDrawList* ui) {
    engine::BuildWorldDrawList(world, worldList_);
    Draw(worldList_, ui);
}

void FrameRenderer::Draw(const engine::WorldDrawList& world, const engine::ui::UiDrawList* ui) {
    stats_ = {};
    // The text drawer's count runs on across frames, so the frame's own figure is the difference
    // taken at the end.
    int glyphsBefore = text_->GlyphsRasterised();
    batch_.ResetDrawCalls();
    BeginFrame();
    // Has to follow BeginFrame, which sets the scale for this frame.
    text_->SetMeasureScale(deviceScale_);

    engine::Color bg = world.view.background;
    // A clip left on the renderer would also cut the canvas fill below.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_Color c = ToSdlColor(bg);
    if (letterboxed_) {
        // Black bars, the camera's colour on the canvas.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
        SDL_RenderFillRect(renderer_, &canvasOnTarget_);
    } else {
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
        SDL_RenderClear(renderer_);
    }
    // Geometry without a texture takes its blend mode from the renderer, so translucent lines and
    // plain interface rectangles need this set.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    SetClip(nullptr);
    if (world.view.present) DrawWorld(world);
    if (ui) DrawUi(*ui);
    // The last batch is still queued here. It must go out before the clip is lifted and before the
    // draw calls are read, or it would be drawn unclipped and left out of the count.
    batch_.Flush();
    SDL_RenderSetClipRect(renderer_, nullptr);
    stats_.glyphsRasterised = text_->GlyphsRasterised() - glyphsBefore;
    stats_.drawCalls = batch_.DrawCalls();
}

void FrameRenderer::DrawWorld(const engine::WorldDrawList& world) {
    const engine::WorldView& view = world.view;
    worldToCanvasScale_ = kCanvasHeight / (2 * view.orthographicSize);
    // World (y up) to canvas (y down), seen from the camera's position and turn.
    Affine worldToCanvas = Affine::Translate(kCanvasWidth / 2, kCanvasHeight / 2) *
                           Affine::Scale(worldToCanvasScale_, -worldToCanvasScale_) *
                           Affine::Rotate(-view.rotation) * Affine::Translate(-view.eye.x, -view.eye.y);
    worldToTarget_ = canvasToTarget_ * worldToCanvas;
    FindHidden(world);
    for (size_t i = 0; i < world.items.size(); ++i) {
        const engine::WorldDrawItem& item = world.items[i];
        switch (item.kind) {
        case engine::WorldDrawItem::Kind::Sprite:
            if (hidden_[i])
                ++stats_.hidden;
            else
                DrawSprite(world.sprites[item.index], frames_[item.index]);
            break;
        case engine::WorldDrawItem::Kind::Line:
            DrawLine(world, world.lines[item.index]);
            break;
        case engine::WorldDrawItem::Kind::Text:
            DrawText(world.texts[item.index]);
            break;
        }
    }
}

bool FrameRenderer::Drawn(const engine::WorldDrawSprite& s) {
    return s.sprite != engine::kNoSprite && s.color.a > 0 && s.width != 0 && s.height != 0 &&
           std::isfinite(s.width) && std::isfinite(s.height);
}

Affine FrameRenderer::SpriteFrame(const engine::WorldDrawSprite& s) const {
    // World units, y up, about the sprite's centre; a negative size mirrors it.
    return worldToTarget_ * Affine::Translate(s.position.x, s.position.y) * Affine::Rotate(s.rotation) *
           Affine::Scale(Sign(s.width), Sign(s.height));
}

void FrameRenderer::FindHidden(const engine::WorldDrawList& world) {
    const size_t n = world.items.size();
    hidden_.assign(n, 0); // these keep their capacity from frame to frame
    frames_.resize(world.sprites.size());
    occlusion_.Reset(boundsWidth_, boundsHeight_);
    // Target units of one output pixel, and world units of one at the sprites' scale.
    const float pixel = std::hypot(canvasToTarget_.a, canvasToTarget_.b) / deviceScale_;
    const float toDevice = worldToCanvasScale_ * deviceScale_;
    // Front to back: each sprite is tested against what is drawn after it, then hides its part.
    for (size_t i = n; i-- > 0;) {
        const engine::WorldDrawItem& item = world.items[i];
        if (item.kind != engine::WorldDrawItem::Kind::Sprite) continue;
        const engine::WorldDrawSprite& s = world.sprites[item.index];
        if (!Drawn(s)) continue;
        const Affine local = frames_[item.index] = SpriteFrame(s);
        const float hw = std::fabs(s.width) / 2, hh = std::fabs(s.height) / 2;
        const SDL_FPoint corners[4] = {local.Apply(-hw, hh), local.Apply(hw, hh), local.Apply(hw, -hh),
                                       local.Apply(-hw, -hh)};
        float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
        for (const SDL_FPoint& c : corners)
            x0 = std::min(x0, c.x), x1 = std::max(x1, c.x), y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
        // Two pixels of margin: what a sprite touches lies within half a pixel of its box.
        if (!skipHidden_) continue;
        if (occlusion_.Hides(x0 - 2 * pixel, y0 - 2 * pixel, x1 + 2 * pixel, y1 + 2 * pixel)) {
            hidden_[i] = 1;
            continue;
        }
        // Only a sprite at full alpha, drawn once and whole, replaces what lies below it.
        const bool tiled = s.tileWidth > 0 && s.tileHeight > 0;
        if (tiled || ToSdlColor(s.color).a != 255) continue;
        const AtlasRegion* t = textures_->Get(s.sprite, 2 * hw * toDevice, 2 * hh * toDevice, s.flash);
        if (!t || !(t->opaqueU1 > t->opaqueU0) || !(t->opaqueV1 > t->opaqueV0)) continue;
        // The opaque middle in the local frame (u right, v down; mirrored with a flip), a pixel and a
        // half inside it, so a rounding in the rasteriser or a snap to whole pixels stays within.
        const float inset = 1.5f / toDevice;
        float u0 = t->opaqueU0, u1 = t->opaqueU1, v0 = t->opaqueV0, v1 = t->opaqueV1;
        if (s.flipX) std::swap(u0, u1), u0 = 1 - u0, u1 = 1 - u1;
        if (s.flipY) std::swap(v0, v1), v0 = 1 - v0, v1 = 1 - v1;
        const float lx0 = -hw + u0 * 2 * hw + inset, lx1 = -hw + u1 * 2 * hw - inset;
        const float ly0 = hh - v1 * 2 * hh + inset, ly1 = hh - v0 * 2 * hh - inset;
        if (!(lx0 < lx1) || !(ly0 < ly1)) continue;
        const SDL_FPoint middle[4] = {local.Apply(lx0, ly1), local.Apply(lx1, ly1), local.Apply(lx1, ly0),
                                      local.Apply(lx0, ly0)};
        occlusion_.Cover(middle);
    }
}

void FrameRenderer::DrawSprite(const engine::WorldDrawSprite& s, const Affine& local) {
    if (!Drawn(s)) return;
    float w = s.width, h = s.height;
    float aw = std::fabs(w), ah = std::fabs(h);
    float toDevice = worldToCanvasScale_ * deviceScale_;
    bool flash = s.flash;
    // A flash is plain white whatever the tint, so it also shows on red elites and bosses.
    SDL_Color color = ToSdlColor(flash ? engine::Color(1, 1, 1, s.color.a) : s.color);
    float tw = s.tileWidth, th = s.tileHeight;
    bool tiled = tw > 0 && th > 0 && std::isfinite(tw) && std::isfinite(th);

    // (x0, y0) bottom-left, (x1, y1) top-right in the local frame; (u, v) across the picture, v down.
    auto quad = [&](const AtlasRegion& r, float x0, float y0, float x1, float y1, float u0, float v0,
                    float u1, float v1) {
        SDL_FPoint p[4] = {local.Apply(x0, y1), local.Apply(x1, y1), local.Apply(x1, y0),
                           local.Apply(x0, y0)};
        SDL_FPoint uv[4] = {r.At(u0, v0), r.At(u1, v0), r.At(u1, v1), r.At(u0, v1)};
        batch_.Quad(r.texture, p, uv, color);
    };

    if (!tiled) {
        const AtlasRegion* t = textures_->Get(s.sprite, aw * toDevice, ah * toDevice, flash);
        if (!t) return;
        float u0 = s.flipX ? 1.0f : 0.0f, v0 = s.flipY ? 1.0f : 0.0f;
        quad(*t, -aw / 2, -ah / 2, aw / 2, ah / 2, u0, v0, 1 - u0, 1 - v0);
        ++stats_.sprites;
        return;
    }
    const AtlasRegion* t = textures_->Get(s.sprite, tw * toDevice, th * toDevice, flash);
    if (!t) return;
    // Tiles start at the bottom-left corner; the last column and row are cut to fit.
    int nx = std::max(1, int(std::ceil(aw / tw - 1e-4f)));
    int ny = std::max(1, int(std::ceil(ah / th - 1e-4f)));
    if (double(nx) * ny > kMaxTiles) ny = std::max(1, kMaxTiles / nx), nx = std::min(nx, kMaxTiles);
    for (int j = 0; j < ny; ++j) {
        float y0 = -ah / 2 + float(j) * th, y1 = std::min(y0 + th, ah / 2);
        float fy = std::min(1.0f, (y1 - y0) / th); // SDL rejects a whole batch for a uv past 1
        // The cut tile keeps the bottom of the picture.
        float vTop = s.flipY ? fy : 1 - fy, vBottom = s.flipY ? 0.0f : 1.0f;
        for (int i = 0; i < nx; ++i) {
            float x0 = -aw / 2 + float(i) * tw, x1 = std::min(x0 + tw, aw / 2);
            float fx = std::min(1.0f, (x1 - x0) / tw);
            float uLeft = s.flipX ? 1.0f : 0.0f, uRight = s.flipX ? 1 - fx : fx;
            quad(*t, x0, y0, x1, y1, uLeft, vTop, uRight, vBottom);
        }
    }
    ++stats_.sprites;
}

void FrameRenderer::DrawLine(const engine::WorldDrawList& world, const engine::WorldDrawLine& line) {
    if (line.pointCount < 2 || line.color.a <= 0 || !(line.width > 0)) return;
    std::vector<SDL_FPoint>& pts = lineLeft_; // reused buffers: points, then the two edges
    pts.clear();
    for (uint32_t i = 0; i < line.pointCount; ++i) {
        const engine::Vector2& w = world.linePoints[line.firstPoint + i];
        SDL_FPoint q = worldToTarget_.Apply(w.x, w.y);
        if (!pts.empty() && std::fabs(q.x - pts.back().x) < 1e-3f && std::fabs(q.y - pts.back().y) < 1e-3f)
            continue;
        pts.push_back(q);
    }
    bool closed = line.loop;
    // A strip whose ends meet (a drawn ring) is joined like a loop, without a notch at the seam.
    if (pts.size() > 2 && std::fabs(pts.front().x - pts.back().x) < 1e-3f &&
        std::fabs(pts.front().y - pts.back().y) < 1e-3f) {
        pts.pop_back();
        closed = true;
    }
    size_t n = pts.size();
    if (n < 2) return;
    float targetPerCanvas = std::hypot(canvasToTarget_.a, canvasToTarget_.b);
    float half = std::max(line.width * worldToCanvasScale_ * targetPerCanvas / 2, 0.5f * targetPerCanvas);
    auto normal = [&](size_t from, size_t to) {
        float dx = pts[to].x - pts[from].x, dy = pts[to].y - pts[from].y;
        float len = std::hypot(dx, dy);
        return len > 0 ? SDL_FPoint{-dy / len, dx / len} : SDL_FPoint{0, 0};
    };
    std::vector<SDL_FPoint>& edge = lineRight_; // left, right pairs per point
    edge.clear();
    for (size_t i = 0; i < n; ++i) {
        bool hasPrev = closed || i > 0, hasNext = closed || i + 1 < n;
        SDL_FPoint np = hasPrev ? normal((i + n - 1) % n, i) : normal(i, i + 1);
        SDL_FPoint nn = hasNext ? normal(i, (i + 1) % n) : np;
        SDL_FPoint m{np.x + nn.x, np.y + nn.y};
        float ml = std::hypot(m.x, m.y);
        if (ml < 1e-4f) m = np, ml = 1; // a full turn back: square the end
        m = {m.x / ml, m.y / ml};
        float cosHalf = std::max(m.x * np.x + m.y * np.y, 0.25f); // mitre limit: 4 half-widths
        float len = half / cosHalf;
        edge.push_back({pts[i].x + m.x * len, pts[i].y + m.y * len});
        edge.push_back({pts[i].x - m.x * len, pts[i].y - m.y * len});
    }
    SDL_Color color = ToSdlColor(line.color);
    const AtlasRegion& white = Plain();
    const SDL_FPoint w = white.At(0.5f, 0.5f);
    const SDL_FPoint uv[4] = {w, w, w, w};
    size_t segments = closed ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
        size_t j = (i + 1) % n;
        SDL_FPoint p[4] = {edge[2 * i], edge[2 * j], edge[2 * j + 1], edge[2 * i + 1]};
        batch_.Quad(white.texture, p, uv, color);
    }
    ++stats_.lines;
}

void FrameRenderer::DrawText(const engine::WorldDrawText& mesh) {
    if (mesh.text.empty() || mesh.color.a <= 0) return;
    float lineHeight = mesh.lineHeight * worldToCanvasScale_;
    if (!(lineHeight > 0) || !std::isfinite(lineHeight)) return;
    TextStyle style;
    style.size = lineHeight;
    style.sizeIsLineHeight = true;
    style.color = mesh.color;
    style.outlineColor = mesh.outlineColor;
    style.align = engine::ui::TextAlign::MiddleCenter; // an empty box at the origin: centred on it
    // Layout units are canvas pixels, y down; the object's frame is world units, y up.
    Affine toTarget = worldToTarget_ * Affine::Translate(mesh.position.x, mesh.position.y) *
                      Affine::Rotate(mesh.rotation) *
                      Affine::Scale(1 / worldToCanvasScale_, -1 / worldToCanvasScale_);
    if (text_->Draw(mesh.text, style, toTarget, deviceScale_)) ++stats_.texts;
}

void FrameRenderer::DrawUi(const engine::ui::UiDrawList& ui) {
    bool clipped = false;
    engine::ui::UiRect clip;
    for (const engine::ui::UiDrawItem& item : ui) {
        // Setting a clip costs a flush, so it is done only when the rectangle really differs; a
        // run of items with the same clip stays in one batch.
        bool changed = item.clipped != clipped ||
                       (item.clipped && (item.clip.x != clip.x || item.clip.y != clip.y ||
                                         item.clip.width != clip.width || item.clip.height != clip.height));
        if (changed) {
            clipped = item.clipped;
            clip = item.clip;
            SetClip(clipped ? &clip : nullptr);
        }
        // Canvas to target, with the item's turn about its pivot folded in.
        Affine toTarget = canvasToTarget_;
        // The pivot is moved to the origin, turned about and moved back. The angle is negated
        // because y runs down here, so positive angles turn counter-clockwise as they do in the
        // world.
        if (item.rotation != 0)
            toTarget = toTarget * Affine::Translate(item.pivot.x, item.pivot.y) *
                       Affine::Rotate(-item.rotation) * Affine::Translate(-item.pivot.x, -item.pivot.y);
        if (item.kind == engine::ui::UiDrawItem::Kind::Image) {
            DrawUiImage(item.image, toTarget);
            continue;
        }
        const engine::ui::UiDrawText& t = item.text;
        if (t.text.empty() || t.color.a <= 0 || t.fontSize <= 0) continue;
        TextStyle style;
        style.size = float(t.fontSize);
        style.color = t.color;
        style.outlineColor = t.outlineColor;
        style.align = t.align;
        style.boxWidth = t.rect.width;
        style.boxHeight = t.rect.height;
        style.wrap = t.wrap;
        style.lineSpacing = t.lineSpacing;
        if (text_->Draw(t.text, style, toTarget * Affine::Translate(t.rect.x, t.rect.y), deviceScale_))
            ++stats_.texts;
    }
    if (clipped) SetClip(nullptr);
}

void FrameRenderer::DrawUiImage(const engine::ui::UiDrawImage& image, const Affine& m) {
    engine::ui::UiRect r = image.rect;
    float amount = std::clamp(image.fillAmount, 0.0f, 1.0f);
    if (image.color.a <= 0 || r.width <= 0 || r.height <= 0 || amount <= 0) return;
    const AtlasRegion* region = &Plain();
    if (image.sprite != engine::kNoSprite) {
        int nw = 0, nh = 0;
        if (image.preserveAspect && textures_->NaturalSize(image.sprite, nw, nh) && nw > 0 && nh > 0) {
            float aspect = float(nw) / float(nh);
            if (r.width / r.height > aspect) {
                float w = r.height * aspect;
                r.x += (r.width - w) / 2;
                r.width = w;
            } else {
                float h = r.width / aspect;
                r.y += (r.height - h) / 2;
                r.height = h;
            }
        }
        region = textures_->Get(image.sprite, r.width * deviceScale_, r.height * deviceScale_);
        if (!region) return;
    }
    SDL_Texture* tex = region->texture;
    SDL_Color color = ToSdlColor(image.color);
    auto rect = [&](float x, float y, float w, float h, float u0, float v0, float u1, float v1) {
        SDL_FPoint p[4] = {m.Apply(x, y), m.Apply(x + w, y), m.Apply(x + w, y + h), m.Apply(x, y + h)};
        SDL_FPoint uv[4] = {region->At(u0, v0), region->At(u1, v0), region->At(u1, v1), region->At(u0, v1)};
        batch_.Quad(tex, p, uv, color);
    };
    using engine::ui::ImageFill;
    switch (image.fill) {
    case ImageFill::Simple:
        rect(r.x, r.y, r.width, r.height, 0, 0, 1, 1);
        break;
    case ImageFill::Horizontal: // grows from the left
        rect(r.x, r.y, r.width * amount, r.height, 0, 0, amount, 1);
        break;
    case ImageFill::Vertical: // grows from the bottom
        rect(r.x, r.y + r.height * (1 - amount), r.width, r.height * amount, 0, 1 - amount, 1, 1);
        break;
    case ImageFill::Radial360: {
        // A fan from the centre, clockwise from the top, in the rectangle's unit square; between
        // these angles the rectangle's edge is straight, so each piece is one exact triangle.
        float end = amount * 360.0f;
        float cx = r.x + r.width / 2, cy = r.y + r.height / 2;
        auto edgePoint = [&](float degrees, SDL_FPoint& uv) {
            float a = degrees * engine::kDeg2Rad;
            float dx = std::sin(a), dy = std::cos(a);
            float k = 1 / std::max(std::fabs(dx), std::fabs(dy));
            float nx = dx * k, ny = dy * k; // on the unit square's border, y up
            uv = region->At((nx + 1) / 2, (1 - ny) / 2);
            return m.Apply(cx + nx * r.width / 2, cy - ny * r.height / 2);
        };
        SDL_FPoint centre = m.Apply(cx, cy);
        float from = 0;
        for (float corner : {45.0f, 135.0f, 225.0f, 315.0f, 360.0f}) {
            float to = std::min(corner, end);
            if (to > from) {
                SDL_FPoint uv[3] = {region->At(0.5f, 0.5f), {}, {}};
                SDL_FPoint p[3] = {centre, edgePoint(from, uv[1]), edgePoint(to, uv[2])};
                batch_.Triangle(tex, p, uv, color);
            }
            from = to;
            if (to >= end) break;
        }
        break;
    }
    }
    ++stats_.uiImages;
}

} // namespace platform
