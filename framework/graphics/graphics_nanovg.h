#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "framework/graphics/graphics.h"

struct NVGcontext;

namespace brevond {

/// Draws an editor with NanoVG on OpenGL 2. The window's OpenGL context must be current for every
/// call that draws or that makes or frees the canvas.
class IGraphicsNanoVG : public IGraphics {
 public:
  using IGraphics::IGraphics;

  void RegisterFont(std::string_view id, std::string_view resourceName) override;
  IBitmapRef FetchBitmap(std::string_view name, int frameCount) override;
  void PaintBitmap(const IBitmapRef& bitmap, const IBounds& destination, int frame) override;
  void PaintText(const ITextFormat& format, std::string_view text, const IBounds& area) override;
  float TextWidth(const ITextFormat& format, std::string_view text) override;
  void PaintLine(const IArgb& colour, float x1, float y1, float x2, float y2) override;

 protected:
  /// The bytes stay valid while the library is loaded. Empty if there is no such resource.
  virtual std::span<const unsigned char> Resource(std::string_view name) const = 0;

  bool CreateCanvas();
  void DestroyCanvas();
  void DrawFrame();

 private:
  struct Image {
    std::string name;
    IBitmapRef bitmap;
    std::vector<unsigned char> pixels;  ///< premultiplied RGBA
    /// One texture a frame, so that scaling never blends two frames; 0 until it is first drawn.
    std::vector<int> textures;
  };

  int TextureOf(Image& image, int frame);
  void SelectFont(const ITextFormat& format);
  float SnapToPixel(float length) const;

  NVGcontext* canvas = nullptr;
  std::vector<Image> images;
};

}  // namespace brevond
