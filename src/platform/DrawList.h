#pragma once

#include "platform/Renderer.h"

#include <cstdint>
#include <vector>

namespace zentara::platform {

/// The renderer calls of one frame, kept instead of carried out, so that a frame can be compared with the last one
/// and only what changed is painted. The bitmaps it names must live until it is replayed; comparing needs none of them.
class DrawList final : public Renderer {
public:
    void Fill(PixelRect area, Argb color) override;
    void FillShape(const RoundedShape& shape, Argb color, PixelRect clip) override;
    void Blit(const Bitmap& bitmap, int left, int top, Argb tint, PixelRect clip) override;
    void DrawTransformed(const Bitmap& bitmap, const Transform& placement, Argb tint, PixelRect clip) override;

    void Clear() { commands_.clear(); }
    std::size_t Size() const { return commands_.size(); }

    /// Carries out the calls that touch `area`, and only inside it. Pixel for pixel what the whole list paints there.
    void Replay(Renderer& target, PixelRect area) const;

    /// True when both paint the same pixels for certain.
    bool LooksLike(const DrawList& other) const;

    /// Where, on a screen of `size`, `after` may paint other pixels than `before`, as a few rectangles in a
    /// grid of `Tile` pixels; empty when they paint the same.
    static std::vector<PixelRect> ChangedAreas(const DrawList& before, const DrawList& after, PixelSize size);

    static constexpr int Tile = 32;

private:
    enum class Kind : std::int32_t { Fill, Shape, Blit, Transformed };

    struct Command {
        Kind kind = Kind::Fill;
        PixelRect reach; ///< What it may touch; for a fill, its area.
        Argb color = 0;  ///< Or the tint of a bitmap.
        PixelRect clip;
        RoundedShape shape;
        Transform placement;
        int left = 0;
        int top = 0;
        const Bitmap* bitmap = nullptr;
        std::uint64_t serial = 0;

        bool LooksLike(const Command& other) const;
    };

    void CarryOut(const Command& command, Renderer& target, PixelRect area) const;

    std::vector<Command> commands_;
};

} // namespace zentara::platform
