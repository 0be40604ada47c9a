#pragma once

#include "core/Geometry.h"
#include "platform/TextFormat.h"
#include "platform/Texture.h"
#include "platform/Transform.h"

#include <cstddef>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zentara::platform {

class BitmapCache;
class Fonts;
class PictureWorker;
class Renderer;
struct PixelRect;
struct TextLayout;
struct TextLine;

/// The tint that leaves a picture as it is.
inline constexpr Color NoTint{1, 1, 1, 1};

/// The widths of the four borders of a nine-slice picture.
struct Borders {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

/// A text as it was drawn, for tests and the gallery. Rectangles are in screen pixels.
struct DrawnText {
    std::string text; ///< Without its markup.
    Rect box;
    Rect extent; ///< What the letters cover, cut to the clip; empty when scrolled out of sight.
    Color color;
    bool overflows = false; ///< The letters need more room than the box has.
};

/// What a frame is drawn on. Everything is alpha-blended, in the order of the calls. Upright shapes snap to whole
/// screen pixels edge by edge, so neighbours meet without gap or overlap at any scale; turned ones are anti-aliased.
class Canvas {
    struct State {
        Transform transform;
        Rect clip;
        Color tint = NoTint;
    };

public:
    class Rehearsal;

    /// Undoes a change of transform, clip or tint when it goes out of scope.
    class [[nodiscard]] Scope {
    public:
        Scope(Scope&& other) noexcept;
        Scope& operator=(Scope&&) = delete;
        ~Scope();

    private:
        friend class Canvas;
        Scope(Canvas& canvas, const State& next);

        Canvas* canvas_;
        State saved_;
    };

    explicit Canvas(Fonts& fonts);
    ~Canvas();

    /// Starts a black frame. Without a renderer no pixel is touched and no picture decoded; texts are still recorded.
    void BeginFrame(Renderer* renderer, PixelSize screenSize);

    Vec2 ScreenSize() const { return screenSize_; }
    Fonts& GetFonts() const { return fonts_; }

    /// Applies `transform` to what is drawn next, before the transforms already in force.
    Scope Transformed(const Transform& transform);
    Scope Translated(Vec2 offset);
    Scope Scaled(Vec2 factors, Vec2 pivot = {});
    Scope Rotated(float degrees, Vec2 pivot);
    /// Draws only inside `rect` (under a rotation: inside its upright bounds) and the clips already in force.
    Scope Clipped(Rect rect);
    /// Multiplies every colour, of texts too.
    Scope Tinted(Color tint);

    /// From the current coordinates to screen pixels.
    const Transform& CurrentTransform() const { return state_.transform; }
    /// In screen pixels.
    Rect CurrentClip() const { return state_.clip; }
    /// False when nothing of `rect` could show; long lists skip such rows.
    bool IsVisible(Rect rect) const;

    /// A rectangle without a positive width and height draws nothing, here and below.
    void FillRect(Rect rect, Color color);
    /// The radius is limited to half the shorter side.
    void FillRoundedRect(Rect rect, Color color, float radius);

    /// Stretches the texture over `rect`.
    void DrawTexture(Rect rect, const Texture& texture, Color tint = NoTint);
    /// Draws the texture as large as fits into `rect`, centred and undistorted.
    void DrawTextureFitted(Rect rect, const Texture& texture, Color tint = NoTint);
    /// Stretches the part `source` (texture coordinates) over `rect`. A negative source width or height mirrors.
    void DrawTexturePart(Rect rect, const Texture& texture, Rect source, Color tint = NoTint);
    /// Keeps the borders at one unit a texture pixel (less where `rect` is too small) and stretches the rest.
    void DrawNineSlice(Rect rect, const Texture& texture, Borders borders, Color tint = NoTint);

    void DrawText(Rect box, std::string_view text, const TextFormat& format, Color color);

    void RecordTexts(bool record) { recordsTexts_ = record; }
    /// The texts of this frame in drawing order, while recording is on.
    const std::vector<DrawnText>& DrawnTexts() const { return drawnTexts_; }
    /// How many pictures were scaled and lines of text rasterised in this frame; none in a steady one.
    std::size_t BitmapsMade() const;

    /// From now on pictures are decoded and large ones scaled on the worker's thread, and a picture that is not
    /// ready yet is left out until it is. The worker must outlive the canvas, or be taken back first.
    void UsePictureWorker(PictureWorker* worker);
    /// True while a picture that this frame left out is still being made.
    bool WaitsForPictures() const;
    /// Only with a worker may a frame leave pictures out.
    bool MayLeaveOutPictures() const { return worker_ != nullptr; }
    /// How many pictures this frame has left out so far, since they were not made yet.
    std::size_t PicturesLeftOut() const { return picturesLeftOut_; }
    /// Draws what follows, until the rehearsal ends, without showing or recording it, to learn whether it has all
    /// its pictures; those it lacks are asked for all the same. Also in a frame that is not painted.
    Rehearsal Rehearse();
    /// Asks the worker for the pixels of a picture that a screen soon to come draws, after what this frame draws.
    void FetchAhead(const Texture& texture);
    /// The same, and once they are there, for the picture as it would be drawn over `rect` now (see
    /// `DrawTexturePart`), so that it is scaled too. Draws nothing.
    void FetchAhead(Rect rect, const Texture& texture, Rect source = WholeTexture);

    /// Says that what this frame drew looks otherwise after `seconds` even without input (a clock's next second, a
    /// blinking caret), so that a screen that stands still is drawn again by then.
    void ChangesIn(double seconds);
    /// The least of those said this frame; infinite when nothing was.
    double SecondsUntilChange() const { return secondsUntilChange_; }

private:
    bool ShouldPaint(Rect rect, Color color) const;
    void Record(Rect box, const TextLayout& layout, const TextFormat& format, Color color);
    void DrawLine(const TextLayout& layout, const TextLine& line, Rect rect, Color color);
    /// The part of the picture in pixels, turned around as the transform mirrors.
    PixelRect UprightSource(const Image& image, Rect source) const;
    void DrawUpright(Rect screenRect, const Texture& texture, PixelRect source, Color tint);
    void DrawTurned(Rect rect, const Texture& texture, PixelRect source, Color tint);
    bool IsReady(const Texture& texture) const;

    Fonts& fonts_;
    std::unique_ptr<BitmapCache> bitmaps_;
    std::unique_ptr<Renderer> unseen_;
    PictureWorker* worker_ = nullptr;
    Renderer* renderer_ = nullptr;
    Vec2 screenSize_;
    State state_;
    bool recordsTexts_ = false;
    std::vector<DrawnText> drawnTexts_;
    std::size_t picturesLeftOut_ = 0;
    double secondsUntilChange_ = std::numeric_limits<double>::infinity();
};

/// See `Canvas::Rehearse`. What the canvas shows and records goes on as before once it ends.
class [[nodiscard]] Canvas::Rehearsal {
public:
    explicit Rehearsal(Canvas& canvas);
    Rehearsal(const Rehearsal&) = delete;
    Rehearsal& operator=(const Rehearsal&) = delete;
    ~Rehearsal();

    /// Of what was drawn since it began.
    std::size_t PicturesLeftOut() const { return canvas_.picturesLeftOut_ - leftOutBefore_; }

private:
    Canvas& canvas_;
    Renderer* renderer_;
    bool recordsTexts_;
    State state_;
    std::size_t leftOutBefore_;
};

} // namespace zentara::platform
