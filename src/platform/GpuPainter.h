#pragma once

#include "platform/Renderer.h"

#include <SDL.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace zentara::platform {

class DrawList;

/// Carries out the renderer's calls with an `SDL_Renderer`, on the graphics card: into a window or into a texture.
class GpuPainter final : public Renderer {
public:
    explicit GpuPainter(std::shared_ptr<SDL_Renderer> renderer);

    SDL_Renderer* Sdl() const { return renderer_.get(); }
    /// Clears the target to black and paints the whole frame on it.
    void Paint(const DrawList& frame);

    void Fill(PixelRect area, Argb color) override;
    /// A fan for the inside and a strip around it, one pixel wide, that fades out.
    void FillShape(const RoundedShape& shape, Argb color, PixelRect clip) override;
    void Blit(const Bitmap& bitmap, int left, int top, Argb tint, PixelRect clip) override;
    void DrawTransformed(const Bitmap& bitmap, const Transform& placement, Argb tint, PixelRect clip) override;

private:
    void AddOutline(const RoundedShape& shape, Argb color);
    SDL_Texture* Upload(const Bitmap& bitmap);
    /// `box` placed by `placement`, showing `textureBox` of the texture (from 0 to 1 across it), or filled.
    void DrawQuad(SDL_Texture* texture, Rect textureBox, Rect box, const Transform& placement, Argb color,
                  PixelRect clip);
    void Draw(SDL_Texture* texture, std::span<const SDL_Vertex> vertices, std::span<const int> indices, PixelRect clip);

    std::shared_ptr<SDL_Renderer> renderer_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

/// A renderer for `window` that blends as the painter needs; null when SDL has none to give.
std::shared_ptr<SDL_Renderer> OpenGpuRenderer(SDL_Window& window, Uint32 flags);

/// The renderer's name, and for OpenGL the device that does the work, e.g. "opengl (llvmpipe (LLVM 15.0.6, 256 bits))".
std::string DescribeRenderer(SDL_Renderer& renderer);

/// OpenGL that runs on the processor is much slower than our own software renderer.
bool IsEmulatedOpenGl();

} // namespace zentara::platform
