/*
 * Draws a recorded frame with SDL's geometry calls. Paint clears the target and replays the list,
 * which calls back into the fill and bitmap methods; these build triangles in shared scratch
 * vectors and end in Draw. Colours are premultiplied by alpha throughout, so the renderer must
 * come with the matching blend mode, as OpenGpuRenderer sets it. Bitmaps become textures on first
 * use and keep them.
 */
#include "platform/GpuPainter.h"

#include "platform/DrawList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace zentara::platform {
namespace {

// Two triangles that share the diagonal from corner 0 to corner 2.
constexpr std::array QuadIndices = {0, 1, 2, 0, 2, 3};
// AddOutline gives each corner the next quarter turn, so the order must fit the angles: (1, 1)
// comes first because cosine and sine are both positive from 0 to 90 degrees.
constexpr std::array<Vec2, 4> QuadCorners = {{{1, 1}, {0, 1}, {0, 0}, {1, 0}}}; // Clockwise from the x axis.
constexpr PixelRect NoClip{0, 0, SDL_MAX_SINT32, SDL_MAX_SINT32};
/// Transparent pixels around each uploaded bitmap.
constexpr int TextureBorder = 1;

// The source is added as it is and the target is weakened by the source's alpha: half-transparent
// white, 0x80808080, over white gives 128 + 127 = 255.
SDL_BlendMode PremultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Vertex Vertex(Vec2 position, Argb color, Vec2 texture = {}, float strength = 1) {
    const auto channel = [&](int shift) {
        return static_cast<Uint8>(static_cast<float>(color >> shift & 0xFF) * strength);
    };
    return {{position.x, position.y}, {channel(16), channel(8), channel(0), channel(24)}, {texture.x, texture.y}};
}

const char* OpenGlRendererName() {
    constexpr unsigned RendererName = 0x1F01;
    using GetString = const char* (*)(unsigned);
    // Looked up at run time, so the program need not link to OpenGL. The call needs a current
    // context; without one the name is null.
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    return getString && SDL_GL_GetCurrentContext() ? getString(RendererName) : nullptr;
}

} // namespace

GpuPainter::GpuPainter(std::shared_ptr<SDL_Renderer> renderer) : renderer_(std::move(renderer)) {}

void GpuPainter::Paint(const DrawList& frame) {
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    SDL_RenderClear(renderer_.get());
    frame.Replay(*this, NoClip);
}

void GpuPainter::Fill(PixelRect area, Argb color) {
    const Transform placement = Transform::Translation({static_cast<float>(area.left), static_cast<float>(area.top)});
    if (!area.IsEmpty()) {
        const Rect box{0, 0, static_cast<float>(area.Width()), static_cast<float>(area.Height())};
        DrawQuad(nullptr, {}, box, placement, color, NoClip);
    }
}

void GpuPainter::FillShape(const RoundedShape& shape, Argb color, PixelRect clip) {
    vertices_.clear();
    indices_.clear();
    AddOutline(shape, color);
    const int count = static_cast<int>(vertices_.size());
    // Even vertices lie inside the outline, odd ones outside. Each step adds one triangle of a fan
    // from vertex 0, which fills the convex middle, and two for the soft rim: inner 2 with next 4
    // gives 0 2 4, 2 3 5 and 2 5 4. The remainder closes the ring at the last pair.
    for (int inner = 0; inner < count; inner += 2) {
        const int next = (inner + 2) % count;
        indices_.insert(indices_.end(), {0, inner, next, inner, inner + 1, next + 1, inner, next + 1, next});
    }
    Draw(nullptr, vertices_, indices_, clip);
}

void GpuPainter::Blit(const Bitmap& bitmap, int left, int top, Argb tint, PixelRect clip) {
    DrawTransformed(bitmap, Transform::Translation({static_cast<float>(left), static_cast<float>(top)}), tint, clip);
}

void GpuPainter::DrawTransformed(const Bitmap& bitmap, const Transform& placement, Argb tint, PixelRect clip) {
    if (SDL_Texture* texture = Upload(bitmap)) {
        // Half a pixel beyond the bitmap on each side, where its edge pixels fade into the transparent border.
        const auto width = static_cast<float>(bitmap.size.width);
        const auto height = static_cast<float>(bitmap.size.height);
        const float paddedWidth = width + 2 * TextureBorder;
        const float paddedHeight = height + 2 * TextureBorder;
        constexpr float Beyond = TextureBorder - 0.5f;
        // For a bitmap 8 wide the texture is 10 wide, and the box runs from 0.05 to 0.95, that is
        // from texel 0.5 to 9.5. The quad runs from -0.5 to 8.5, so one texel still covers one
        // unit.
        const Rect textureBox{Beyond / paddedWidth, Beyond / paddedHeight, (width + 1) / paddedWidth,
                              (height + 1) / paddedHeight};
        DrawQuad(texture, textureBox, {-0.5f, -0.5f, width + 1, height + 1}, placement, tint, clip);
    }
}

/// Pairs of vertices all around: one half a pixel inside the outline, one half a pixel outside.
void GpuPainter::AddOutline(const RoundedShape& shape, Argb color) {
    // With less than half a pixel the inner ring would get a negative radius and turn inside out.
    const float radius = std::max(shape.radius, 0.5f);
    // The distances between the centres of the corner arcs: a shape of 100 by 40 with radius 10
    // has 80 by 20. They are zero where the arcs meet.
    const Vec2 straight{std::max(0.0f, shape.size.x - 2 * radius), std::max(0.0f, shape.size.y - 2 * radius)};
    // A shape thinner than a pixel cannot be drawn narrower than its soft rim, so it is drawn
    // fainter instead: 0.25 thick, it gets a quarter of its colour.
    const float thinness = std::min({shape.size.x, shape.size.y, 1.0f});
    // Larger arcs get more steps, but only with the root of the radius: 2 for radius 0.5, 9 for
    // radius 16.
    const int steps = 1 + static_cast<int>(2 * std::sqrt(radius));
    float quarterTurns = 0;
    for (const Vec2 corner : QuadCorners) {
        for (int step = 0; step <= steps; ++step) {
            const float turns = quarterTurns + static_cast<float>(step) / static_cast<float>(steps);
            const float angle = turns * core::Pi / 2;
            const auto at = [&](float distance) {
                return shape.placement.Apply({(corner.x - 0.5f) * straight.x + std::cos(angle) * distance,
                                              (corner.y - 0.5f) * straight.y + std::sin(angle) * distance});
            };
            vertices_.push_back(Vertex(at(radius - 0.5f), color, {}, thinness));
            // Fully transparent, so that the colour fades out across the one pixel between the two
            // rings.
            vertices_.push_back(Vertex(at(radius + 0.5f), 0));
        }
        ++quarterTurns;
    }
}

// The texture is stored in the bitmap and used again while it is there; pixels changed later do
// not reach it unless `uploaded` is cleared. A bitmap without pixels gives null, and
// DrawTransformed then draws nothing.
SDL_Texture* GpuPainter::Upload(const Bitmap& bitmap) {
    if (!bitmap.uploaded && !bitmap.pixels.empty()) {
        // A transparent border of one pixel: filtered, the edge pixels fade out over half a pixel, as our own
        // renderer does it, instead of being drawn out to a hard edge.
        const PixelSize padded{bitmap.size.width + 2 * TextureBorder, bitmap.size.height + 2 * TextureBorder};
        // The vector starts out as zeros, which is the transparent border. With a bitmap 8 wide,
        // its first row is copied to index 1 * 10 + 1 = 11.
        std::vector<Argb> pixels(static_cast<std::size_t>(padded.width) * static_cast<std::size_t>(padded.height));
        for (int y = 0; y < bitmap.size.height; ++y) {
            std::copy_n(bitmap.Row(y), bitmap.size.width,
                        pixels.begin() + (y + TextureBorder) * padded.width + TextureBorder);
        }
        SDL_Texture* texture = SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                                 padded.width, padded.height);
        SDL_UpdateTexture(texture, nullptr, pixels.data(), padded.width * static_cast<int>(sizeof(Argb)));
        SDL_SetTextureBlendMode(texture, PremultipliedBlending());
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        // A renderer takes its textures with it, and bitmaps may outlive it.
        bitmap.uploaded = {texture, [owner = std::weak_ptr(renderer_)](SDL_Texture* uploaded) {
                               if (!owner.expired()) {
                                   SDL_DestroyTexture(uploaded);
                               }
                           }};
    }
    return static_cast<SDL_Texture*>(bitmap.uploaded.get());
}

void GpuPainter::DrawQuad(SDL_Texture* texture, Rect textureBox, Rect box, const Transform& placement, Argb color,
                          PixelRect clip) {
    vertices_.clear();
    for (const Vec2 corner : QuadCorners) {
        const auto at = [&](Rect rect) {
            return Vec2{rect.x + corner.x * rect.width, rect.y + corner.y * rect.height};
        };
        // The same corner is taken from both boxes, which ties each point of the quad to its place
        // in the texture.
        vertices_.push_back(Vertex(placement.Apply(at(box)), color, at(textureBox)));
    }
    Draw(texture, vertices_, QuadIndices, clip);
}

void GpuPainter::Draw(SDL_Texture* texture, std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                      PixelRect clip) {
    if (clip.IsEmpty()) {
        return;
    }
    const SDL_Rect clipRect{clip.left, clip.top, clip.Width(), clip.Height()};
    // Set anew for each draw, so no clip is left over from the one before; NoClip turns clipping
    // off.
    SDL_RenderSetClipRect(renderer_.get(), clip == NoClip ? nullptr : &clipRect);
    SDL_RenderGeometry(renderer_.get(), texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

std::shared_ptr<SDL_Renderer> OpenGpuRenderer(SDL_Window& window, Uint32 flags) {
    // SDL reads this hint when it creates a renderer, so it must be set before.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    std::shared_ptr<SDL_Renderer> renderer(SDL_CreateRenderer(&window, -1, flags), SDL_DestroyRenderer);
    // Not every SDL renderer supports a custom blend mode; one that refuses it is of no use here.
    // This mode serves draws without a texture, while textures carry their own.
    if (!renderer || SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedBlending()) != 0) {
        return nullptr;
    }
    return renderer;
}

std::string DescribeRenderer(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    std::string description = SDL_GetRendererInfo(&renderer, &info) == 0 ? info.name : "unknown";
    if (const char* device = OpenGlRendererName(); device && description.starts_with("opengl")) {
        description += std::string(" (") + device + ")";
    }
    return description;
}

// These are the names of Mesa's processor-based OpenGL drivers. Without a current OpenGL context
// the name is empty and the answer is false.
bool IsEmulatedOpenGl() {
    const char* found = OpenGlRendererName();
    const std::string_view name = found ? found : "";
    return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
}

} // namespace zentara::platform
