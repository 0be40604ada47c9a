/*
 * Turns drawing calls in the caller's own units into calls on a `Renderer` in screen pixels. The
 * transform, clip and tint in `state_` apply to each call, and the scopes change and restore them.
 * Pictures and letters first pass a visibility test, then come from the `BitmapCache` at their
 * size on the screen, and are copied when upright or placed by a transform otherwise. `BeginFrame`
 * has to open each frame, since it sets the renderer and the clip that the other calls read. A
 * picture the worker still owes is counted in `picturesLeftOut_`, not waited for.
 */
#include "platform/Canvas.h"

#include "platform/BitmapCache.h"
#include "platform/Fonts.h"
#include "platform/PictureWorker.h"
#include "platform/Renderer.h"
#include "platform/TextLayout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace zentara::platform {
namespace {

/// Anything drawn larger is scaled to this size and stretched from there.
constexpr int MaxBitmapSide = 4096;
/// A long line is rasterised in pieces, and only those that show.
constexpr std::size_t LettersPerBitmap = 96;

Rect Overlap(Rect first, Rect second) {
    const float left = std::max(first.x, second.x);
    const float top = std::max(first.y, second.y);
    const float right = std::min(first.Right(), second.Right());
    const float bottom = std::min(first.Bottom(), second.Bottom());
    // Rectangles that do not meet get a side of zero rather than a negative one: 0 to 100 against
    // 150 to 200 gives left 150, right 100 and so width 0.
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

/// Two edges in texture coordinates as pixel boundaries inside the texture, in their order and at least one apart.
std::pair<int, int> SourceEdges(float from, float length, int pixels) {
    const auto toBoundary = [pixels](float coordinate, int lowest, int highest) {
        // `fmax` returns the other operand for a NaN, so a broken coordinate becomes 0 before
        // `lround` sees it.
        const float fraction = std::fmin(std::fmax(coordinate, 0.0f), 1.0f);
        return std::clamp(static_cast<int>(std::lround(fraction * static_cast<float>(pixels))), lowest, highest);
    };
    // Needs at least one pixel, or `clamp` would get a range that is upside down. The low edge
    // stops at `pixels - 1` to leave room for the high one: from 1 with length 0 in 8 pixels gives
    // 7 and 8.
    const int low = toBoundary(std::min(from, from + length), 0, pixels - 1);
    const int high = toBoundary(std::max(from, from + length), low + 1, pixels);
    // The order carries the mirroring. In 8 pixels, from 0.25 with length 0.5 gives (2, 6), and
    // from 0.75 with length -0.5 gives (6, 2).
    return length < 0 ? std::pair(high, low) : std::pair(low, high);
}

/// What a rehearsal draws on.
class UnseenRenderer final : public Renderer {
public:
    // Being there is enough: `ShouldPaint` finds a renderer, so a rehearsal goes the whole way
    // through the cache and the worker, and just the last step does nothing.
    void Fill(PixelRect, Argb) override {}
    void FillShape(const RoundedShape&, Argb, PixelRect) override {}
    void Blit(const Bitmap&, int, int, Argb, PixelRect) override {}
    void DrawTransformed(const Bitmap&, const Transform&, Argb, PixelRect) override {}
};

int BitmapSide(float pixels) {
    return static_cast<int>(std::lround(std::clamp<float>(pixels, 1, MaxBitmapSide)));
}

/// The four edges of the three slices along one axis.
using SliceEdges = std::array<float, 4>;

SliceEdges SliceTarget(float start, float length, float before, float after) {
    // Borders that do not fit shrink in proportion. With length 30 and borders of 20 and 40 the
    // factor is 0.5, so the edges lie at 0, 10, 10 and 30 from the start, and the middle slice is
    // empty and gets skipped when drawn.
    const float squeeze = before + after > length ? length / (before + after) : 1;
    return {start, start + before * squeeze, start + length - after * squeeze, start + length};
}

SliceEdges SliceSource(int pixels, float before, float after) {
    // The borders are texture pixels here: 16 on both sides of 64 pixels gives 0, 0.25, 0.75 and
    // 1.
    return {0, before / static_cast<float>(pixels), 1 - after / static_cast<float>(pixels), 1};
}

Rect SliceRect(const SliceEdges& across, const SliceEdges& down, std::size_t column, std::size_t row) {
    return {across[column], down[row], across[column + 1] - across[column], down[row + 1] - down[row]};
}

/// Part of a line's height is empty, so a box may be a little lower than its text.
bool Overflows(const TextLayout& layout, Rect box) {
    constexpr float SpareWidth = 0.5f;
    const float spareHeight = 0.25f * layout.lines.back().height;
    return layout.size.x > box.width + SpareWidth || layout.size.y > box.height + spareHeight;
}

bool KeepsPixelsSquare(const Transform& transform) {
    constexpr float RoundingError = 1e-4f;
    // A mirrored or unevenly stretched transform fails this test, since letters are rasterised
    // with a single scale and copied as they are.
    return transform.IsAxisAligned() && transform.yAxis.y > 0 &&
           std::abs(transform.xAxis.x - transform.yAxis.y) < RoundingError;
}

} // namespace

Canvas::Scope::Scope(Canvas& canvas, const State& next)
    : canvas_(&canvas), saved_(std::exchange(canvas.state_, next)) {}

// The source lets go of the canvas, so that the state is put back once, by the scope that lives
// on.
Canvas::Scope::Scope(Scope&& other) noexcept : canvas_(std::exchange(other.canvas_, nullptr)), saved_(other.saved_) {}

Canvas::Scope::~Scope() {
    // The whole state is put back, not just the part that changed, so nested scopes must end in
    // the reverse order of their making.
    if (canvas_) {
        canvas_->state_ = saved_;
    }
}

Canvas::Rehearsal::Rehearsal(Canvas& canvas)
    : canvas_(canvas), renderer_(canvas.renderer_), recordsTexts_(canvas.recordsTexts_), state_(canvas.state_),
      leftOutBefore_(canvas.picturesLeftOut_) {
    // This replaces a null renderer too, which is how pictures are asked for even in a frame that
    // is not painted.
    canvas_.renderer_ = canvas_.unseen_.get();
    canvas_.recordsTexts_ = false;
}

Canvas::Rehearsal::~Rehearsal() {
    canvas_.renderer_ = renderer_;
    canvas_.recordsTexts_ = recordsTexts_;
    // `picturesLeftOut_` is not put back: what the rehearsal lacked also counts for the frame.
    canvas_.state_ = state_;
}

Canvas::Canvas(Fonts& fonts)
    : fonts_(fonts), bitmaps_(std::make_unique<BitmapCache>()), unseen_(std::make_unique<UnseenRenderer>()) {}

// Defined here because `unique_ptr` needs the complete `BitmapCache` to destroy it, and the header
// only declares it.
Canvas::~Canvas() = default;

void Canvas::BeginFrame(Renderer* renderer, PixelSize screenSize) {
    renderer_ = renderer;
    screenSize_ = {static_cast<float>(screenSize.width), static_cast<float>(screenSize.height)};
    // The clip must be set before the fill at the end, which is tested against it and covers
    // exactly it.
    state_ = {Transform(), {0, 0, screenSize_.x, screenSize_.y}};
    drawnTexts_.clear();
    picturesLeftOut_ = 0;
    secondsUntilChange_ = std::numeric_limits<double>::infinity();
    fonts_.NextFrame();
    // Ends the life of bitmap references from earlier frames, so none may be kept across this
    // call.
    bitmaps_->NextFrame();
    FillRect(state_.clip, core::Black);
}

Canvas::Scope Canvas::Transformed(const Transform& transform) {
    // The clip is kept in screen pixels, so a new transform leaves it as it is.
    return {*this, {state_.transform * transform, state_.clip, state_.tint}};
}

Canvas::Scope Canvas::Translated(Vec2 offset) {
    return Transformed(Transform::Translation(offset));
}

Canvas::Scope Canvas::Scaled(Vec2 factors, Vec2 pivot) {
    return Transformed(Transform::Scaling(factors, pivot));
}

Canvas::Scope Canvas::Rotated(float degrees, Vec2 pivot) {
    return Transformed(Transform::Rotation(degrees, pivot));
}

Canvas::Scope Canvas::Clipped(Rect rect) {
    // A rectangle that cannot show gives an empty clip, and then `IsVisible` is false for
    // everything drawn in this scope. Asking it first also keeps bounds that are not finite out of
    // the clip.
    const Rect clip = IsVisible(rect) ? Overlap(state_.clip, state_.transform.Bounds(rect)) : Rect{};
    return {*this, {state_.transform, clip, state_.tint}};
}

Canvas::Scope Canvas::Tinted(Color tint) {
    return {*this, {state_.transform, state_.clip, state_.tint * tint}};
}

bool Canvas::IsVisible(Rect rect) const {
    const Rect bounds = state_.transform.Bounds(rect);
    const Rect shown = Overlap(state_.clip, bounds);
    // One sum tests all four: an infinity or a NaN in it, or two infinities of opposite sign,
    // makes the result not finite.
    const bool isFinite = std::isfinite(bounds.x + bounds.y + bounds.width + bounds.height);
    return isFinite && rect.width > 0 && rect.height > 0 && shown.width > 0 && shown.height > 0;
}

bool Canvas::ShouldPaint(Rect rect, Color color) const {
    // Every painting method asks this first, so without a renderer, or with a tint of zero alpha,
    // no picture is requested and no bitmap made.
    return renderer_ && color.a * state_.tint.a > 0 && IsVisible(rect);
}

std::size_t Canvas::BitmapsMade() const {
    return bitmaps_->MadeThisFrame();
}

void Canvas::UsePictureWorker(PictureWorker* worker) {
    worker_ = worker;
    // The cache must know the same worker as the canvas, as it hands the scaling over itself. Null
    // takes the worker back from both.
    bitmaps_->UseWorker(worker);
}

bool Canvas::WaitsForPictures() const {
    return worker_ && worker_->IsBehind();
}

Canvas::Rehearsal Canvas::Rehearse() {
    // Returned without a copy or move, both of which a `Rehearsal` lacks, so its destructor runs
    // once.
    return Rehearsal(*this);
}

void Canvas::FetchAhead(const Texture& texture) {
    if (worker_) {
        worker_->MakesPixels(texture, false);
    }
}

void Canvas::FetchAhead(Rect rect, const Texture& texture, Rect source) {
    // While the pixels are still being made the call ends here, so it has to be repeated in later
    // frames to get the picture scaled as well.
    if (!worker_ || !IsVisible(rect) || worker_->MakesPixels(texture, false) || !texture.HasPixels()) {
        return;
    }
    const Rect bounds = state_.transform.Bounds(rect);
    const Image& image = texture.Pixels();
    const PixelRect area = Snap(bounds);
    // Turned pictures are left to their first frame.
    if (state_.transform.IsAxisAligned() && std::max(bounds.width, bounds.height) <= MaxBitmapSide &&
        image.Pixels().size() > 1 && !area.IsEmpty()) {
        // The result is dropped; the call is made for what it leaves in the cache. Source and size
        // are worked out as in `DrawTexturePart` and `DrawUpright`, so that the later drawing asks
        // for the same bitmap. Pictures of one pixel were ruled out, since they are drawn as plain
        // fills.
        bitmaps_->ScaledPicture(texture, UprightSource(image, source), {area.Width(), area.Height()});
    }
}

void Canvas::ChangesIn(double seconds) {
    // A time already past counts as 0, that is, at once.
    secondsUntilChange_ = std::min(secondsUntilChange_, std::max(0.0, seconds));
}

bool Canvas::IsReady(const Texture& texture) const {
    return !worker_ || !worker_->MakesPixels(texture);
}

void Canvas::FillRect(Rect rect, Color color) {
    FillRoundedRect(rect, color, 0);
}

void Canvas::FillRoundedRect(Rect rect, Color color, float radius) {
    if (!ShouldPaint(rect, color)) {
        return;
    }
    const Argb paint = Premultiply(color * state_.tint);
    const Transform& transform = state_.transform;
    const bool isRounded = radius > 0;
    if (transform.IsAxisAligned() && !isRounded) {
        PixelRect area = Snap(transform.Bounds(rect));
        // A line one unit thick stays visible in a window so small that a unit is less than a pixel.
        const int leastPixels = std::min(rect.width, rect.height) >= 1 ? 1 : 0;
        area.right = std::max(area.right, area.left + leastPixels);
        area.bottom = std::max(area.bottom, area.top + leastPixels);
        // Cut to the clip after the widening, so the added pixel cannot show outside it.
        renderer_->Fill(Intersect(area, Snap(state_.clip)), paint);
        return;
    }
    const Vec2 scale = transform.Scale();
    RoundedShape shape;
    shape.size = {rect.width * scale.x, rect.height * scale.y};
    // The size is in screen pixels, and the radius follows the smaller scale. A rectangle of 10 by
    // 4 with radius 5 at scale 2 becomes 20 by 8 with radius min(10, 10, 4) = 4.
    shape.radius = isRounded ? std::min({radius * std::min(scale.x, scale.y), shape.size.x / 2, shape.size.y / 2}) : 0;
    // The size already includes the scale, so the placement divides it out again; otherwise it
    // would count twice.
    shape.placement =
        transform * Transform::Translation(rect.Centre()) * Transform::Scaling({1 / scale.x, 1 / scale.y});
    renderer_->FillShape(shape, paint, Snap(state_.clip));
}

void Canvas::DrawTexture(Rect rect, const Texture& texture, Color tint) {
    DrawTexturePart(rect, texture, WholeTexture, tint);
}

void Canvas::DrawTextureFitted(Rect rect, const Texture& texture, Color tint) {
    if (const float aspect = texture.Aspect(); aspect > 0) {
        // For aspect 2 in a box of 100 by 30, the width is min(100, 60) = 60 and the height 30.
        const float width = std::min(rect.width, rect.height * aspect);
        DrawTexture(Rect::Around(rect.Centre(), width, width / aspect), texture, tint);
    }
}

void Canvas::DrawTexturePart(Rect rect, const Texture& texture, Rect source, Color tint) {
    if (!ShouldPaint(rect, tint)) {
        return;
    }
    // Comes after the visibility test, so that pictures out of sight are not requested, and before
    // `Pixels`, which is left alone until the worker is done.
    if (!IsReady(texture)) {
        ++picturesLeftOut_;
        return;
    }
    const Image& image = texture.Pixels();
    if (image.IsEmpty()) {
        return;
    }
    if (image.Pixels().size() == 1) {
        // `state_.tint` is left out here because `FillRect` multiplies by it; the two calls below
        // pass colours that are final and include it.
        FillRect(rect, ToColor(image.At(0, 0)) * tint);
        return;
    }
    const auto [left, right] = SourceEdges(source.x, source.width, image.Width());
    const auto [top, bottom] = SourceEdges(source.y, source.height, image.Height());
    const Rect bounds = state_.transform.Bounds(rect);
    if (state_.transform.IsAxisAligned() && std::max(bounds.width, bounds.height) <= MaxBitmapSide) {
        DrawUpright(bounds, texture, UprightSource(image, source), tint * state_.tint);
    } else {
        // Gets the rectangle in the caller's units and the source without the transform's
        // mirroring, as the transform itself is applied to the bitmap. Upright pictures above the
        // size limit come this way too.
        DrawTurned(rect, texture, {left, top, right, bottom}, tint * state_.tint);
    }
}

PixelRect Canvas::UprightSource(const Image& image, Rect source) const {
    auto [left, right] = SourceEdges(source.x, source.width, image.Width());
    auto [top, bottom] = SourceEdges(source.y, source.height, image.Height());
    // The target area on the screen runs from left to right whatever the transform does, so
    // mirroring has to go into the source. A source that was mirrored already is turned back by
    // this.
    if (state_.transform.xAxis.x < 0) {
        std::swap(left, right);
    }
    if (state_.transform.yAxis.y < 0) {
        std::swap(top, bottom);
    }
    return {left, top, right, bottom};
}

void Canvas::DrawUpright(Rect screenRect, const Texture& texture, PixelRect source, Color tint) {
    const PixelRect area = Snap(screenRect);
    if (area.IsEmpty()) {
        return;
    }
    if (const Bitmap* bitmap = bitmaps_->ScaledPicture(texture, source, {area.Width(), area.Height()})) {
        renderer_->Blit(*bitmap, area.left, area.top, Premultiply(tint), Snap(state_.clip));
    } else {
        // Null means that the worker is still scaling; the picture appears in a later frame.
        ++picturesLeftOut_;
    }
}

void Canvas::DrawTurned(Rect rect, const Texture& texture, PixelRect source, Color tint) {
    const Vec2 scale = state_.transform.Scale();
    const PixelSize size{BitmapSide(rect.width * scale.x), BitmapSide(rect.height * scale.y)};
    // Maps bitmap pixels onto the rectangle in the caller's units. A width of 100 units at scale 2
    // gives a bitmap of 200 pixels and a step of 0.5 units; one that would need 8192 pixels gets
    // 4096 and is stretched twofold by the transform.
    const Transform ontoRect{{rect.width / static_cast<float>(size.width), 0},
                             {0, rect.height / static_cast<float>(size.height)},
                             {rect.x, rect.y}};
    if (const Bitmap* bitmap = bitmaps_->ScaledPicture(texture, source, size)) {
        renderer_->DrawTransformed(*bitmap, state_.transform * ontoRect, Premultiply(tint), Snap(state_.clip));
    } else {
        ++picturesLeftOut_;
    }
}

void Canvas::DrawNineSlice(Rect rect, const Texture& texture, Borders borders, Color tint) {
    // A texture without a positive aspect must not get further, since its width and height are
    // divisors below.
    if (!ShouldPaint(rect, tint) || texture.Aspect() <= 0) {
        return;
    }
    const SliceEdges targetX = SliceTarget(rect.x, rect.width, borders.left, borders.right);
    const SliceEdges targetY = SliceTarget(rect.y, rect.height, borders.top, borders.bottom);
    const SliceEdges sourceX = SliceSource(texture.Width(), borders.left, borders.right);
    const SliceEdges sourceY = SliceSource(texture.Height(), borders.top, borders.bottom);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            // Neighbouring slices take their common edge from the same array, so upright ones snap
            // to the same pixel and meet.
            DrawTexturePart(SliceRect(targetX, targetY, column, row), texture, SliceRect(sourceX, sourceY, column, row),
                            tint);
        }
    }
}

void Canvas::DrawText(Rect box, std::string_view text, const TextFormat& format, Color color) {
    if (text.empty()) {
        return;
    }
    const TextLayout& layout = fonts_.Layout(text, format, box.width);
    // The second form saves and restores the same state, so that both cases yield a `Scope`.
    const Scope clip = format.clip ? Clipped(box) : Scope(*this, state_);
    // Recorded while the clip is in force, which cuts the recorded extent to the box, and before
    // the renderer is tested, so texts are recorded in unpainted frames too.
    if (recordsTexts_) {
        Record(box, layout, format, color);
    }
    if (renderer_) {
        for (const TextLine& line : layout.lines) {
            DrawLine(layout, line, LineRect(layout, line, box, format.alignment), color);
        }
    }
}

void Canvas::Record(Rect box, const TextLayout& layout, const TextFormat& format, Color color) {
    const Vec2 corner = AlignIn(box, layout.size, format.alignment);
    const Rect extent = state_.transform.Bounds({corner.x, corner.y, layout.size.x, layout.size.y});
    drawnTexts_.push_back({layout.plainText, state_.transform.Bounds(box), Overlap(extent, state_.clip),
                           color * state_.tint, Overflows(layout, box)});
}

void Canvas::DrawLine(const TextLayout& layout, const TextLine& line, Rect rect, Color color) {
    const float scale = state_.transform.Scale().y;
    const Vec2 baselineStart{rect.x, rect.y + line.baseline - line.top};
    const Argb paint = Premultiply(color * state_.tint);
    const std::size_t end = line.firstLetter + line.letterCount;
    // A line of 200 letters is drawn in pieces of 96, 96 and 8. An empty line never enters the
    // loop, so no letter is read for it.
    for (std::size_t first = line.firstLetter; first < end; first += LettersPerBitmap) {
        const std::size_t count = std::min(LettersPerBitmap, end - first);
        const float left = layout.letters[first].x;
        const float right = layout.letters[first + count - 1].x + layout.letters[first + count - 1].advance;
        if (!ShouldPaint({rect.x + left, rect.y, right - left, rect.height}, color)) {
            continue;
        }
        // Made at the size on the screen, so the letters are not magnified afterwards.
        const Bitmap& bitmap = bitmaps_->Letters(fonts_.GetTypefaces(), layout, first, count, scale);
        if (KeepsPixelsSquare(state_.transform)) {
            const PixelRect start = Snap(state_.transform.Bounds({baselineStart.x, baselineStart.y, 0, 0}));
            // All pieces of a line start from the same snapped baseline point, and the bitmap's
            // offsets tell where each one lies from there. This keeps the pieces aligned with each
            // other.
            renderer_->Blit(bitmap, start.left + bitmap.offsetX, start.top + bitmap.offsetY, paint, Snap(state_.clip));
        } else {
            // Read from right to left: offset in bitmap pixels, back to the caller's units by 1 /
            // scale, onto the baseline, then to the screen.
            const Transform placement =
                state_.transform * Transform::Translation(baselineStart) * Transform::Scaling({1 / scale, 1 / scale}) *
                Transform::Translation({static_cast<float>(bitmap.offsetX), static_cast<float>(bitmap.offsetY)});
            renderer_->DrawTransformed(bitmap, placement, paint, Snap(state_.clip));
        }
    }
}

} // namespace zentara::platform
