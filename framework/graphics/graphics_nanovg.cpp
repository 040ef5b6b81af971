/*
 * Draws the editor's bitmaps, text and lines through a NanoVG canvas on OpenGL. CreateCanvas must
 * come before fonts are registered or anything is drawn, and DestroyCanvas drops the image cache
 * along with the canvas. FetchBitmap decodes a resource once and hands out an index into that
 * cache; PaintBitmap later uses the index to find the pixels, which become textures frame by
 * frame. DrawFrame wraps PaintControls, whose controls call back into the Paint functions here.
 */
#include "framework/graphics/graphics_nanovg.h"

#include <glad/gl.h>
#include <nanovg.h>
#include <nanovg_gl.h>
#include <stb_image.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace brevond {
namespace {

constexpr int kBytesPerPixel = 4;

NVGcolor ToColour(const IArgb& colour) {
  return nvgRGBA(colour.red, colour.green, colour.blue, colour.alpha);
}

/// Filtering straight alpha would draw dark fringes around everything that is scaled.
void Premultiply(std::span<unsigned char> rgba) {
  // Adding 127 rounds to the nearest value: a part of 99 at alpha 200 gives 19927 / 255 = 78,
  // where plain truncation would give 77.
  for (size_t i = 0; i < rgba.size(); i += kBytesPerPixel) {
    for (unsigned char& part : rgba.subspan(i, 3)) part = (part * rgba[i + 3] + 127) / 255;
  }
}

}  // namespace

bool IGraphicsNanoVG::CreateCanvas() {
  canvas = nvgCreateGL2(NVG_ANTIALIAS | NVG_STENCIL_STROKES);
  return canvas != nullptr;
}

void IGraphicsNanoVG::DestroyCanvas() {
  if (canvas != nullptr) nvgDeleteGL2(canvas);
  canvas = nullptr;
  // The texture numbers belong to the canvas that has just gone. Any IBitmapRef handed out earlier
  // is stale from here on, since it is an index into this vector.
  images.clear();
}

void IGraphicsNanoVG::RegisterFont(std::string_view id, std::string_view resourceName) {
  const std::span<const unsigned char> font = Resource(resourceName);
  if (font.empty()) return;
  // NanoVG only reads the bytes, since it is told not to free them.
  nvgCreateFontMem(canvas, std::string(id).c_str(), const_cast<unsigned char*>(font.data()),
                   static_cast<int>(font.size()), 0);
}

IBitmapRef IGraphicsNanoVG::FetchBitmap(std::string_view name, int frameCount) {
  // The name alone is the key, so the frame count of the first successful call stays in force.
  const auto cached = std::ranges::find(images, name, &Image::name);
  if (cached != images.end()) return cached->bitmap;

  const std::span<const unsigned char> png = Resource(name);
  // The index is the place that push_back will give the image below. A failed decode returns
  // before that and caches nothing, so a later call tries again.
  IBitmapRef bitmap{.image = static_cast<int>(images.size()), .frameCount = frameCount};
  const std::unique_ptr<unsigned char, decltype(&stbi_image_free)> decoded(
      stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &bitmap.width, &bitmap.height,
                            nullptr, kBytesPerPixel),
      &stbi_image_free);
  if (!decoded) return {};

  const size_t size = size_t{kBytesPerPixel} * bitmap.width * bitmap.height;
  std::vector<unsigned char> pixels(decoded.get(), decoded.get() + size);
  Premultiply(pixels);
  images.push_back({std::string(name), bitmap, std::move(pixels), std::vector<int>(frameCount)});
  return bitmap;
}

int IGraphicsNanoVG::TextureOf(Image& image, int frame) {
  int& texture = image.textures[frame];
  if (texture == 0) {
    const IBitmapRef& bitmap = image.bitmap;
    // Frames follow one another in memory, so an image 40 wide and 120 high with 3 frames has 6400
    // bytes a frame, and frame 2 starts at byte 12800. `frame` must be below the frame count.
    const size_t frameSize = size_t{kBytesPerPixel} * bitmap.width * bitmap.FrameHeight();
    texture = nvgCreateImageRGBA(canvas, bitmap.width, bitmap.FrameHeight(),
                                 NVG_IMAGE_PREMULTIPLIED, &image.pixels[frameSize * frame]);
  }
  return texture;
}

void IGraphicsNanoVG::DrawFrame() {
  glViewport(0, 0, WindowWidth(), WindowHeight());
  glClearColor(0.0F, 0.0F, 0.0F, 1.0F);
  glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  nvgBeginFrame(canvas, static_cast<float>(WindowWidth()), static_cast<float>(WindowHeight()),
                1.0F);
  // From here on the controls draw in editor pixels, whatever the window's size.
  nvgScale(canvas, Scale(), Scale());
  PaintControls();
  nvgEndFrame(canvas);
}

float IGraphicsNanoVG::SnapToPixel(float length) const {
  // Rounds in window pixels and converts back: 10.3 at scale 1.5 is 15.45, which becomes 15 and
  // returns as 10.
  return std::floor(length * Scale() + 0.5F) / Scale();
}

void IGraphicsNanoVG::PaintBitmap(const IBitmapRef& bitmap, const IBounds& destination, int frame) {
  if (bitmap.image < 0) return;
  // A bitmap between two pixels would be blurred.
  const IBounds whole = bitmap.FrameAt(SnapToPixel(destination.left), SnapToPixel(destination.top));
  // Smoothing would soften the bitmap's straight edges. The setting outlasts this call, which is
  // why PaintLine turns it on again.
  nvgShapeAntiAlias(canvas, 0);
  nvgBeginPath(canvas);
  // Only the rectangle shrinks to the destination. The pattern below keeps the full frame size, so
  // a frame that is too large is cropped, not squeezed.
  nvgRect(canvas, whole.left, whole.top, std::min(whole.Width(), destination.Width()),
          std::min(whole.Height(), destination.Height()));
  nvgFillPaint(canvas, nvgImagePattern(canvas, whole.left, whole.top, whole.Width(), whole.Height(),
                                       0.0F, TextureOf(images[bitmap.image], frame), 1.0F));
  nvgFill(canvas);
}

void IGraphicsNanoVG::SelectFont(const ITextFormat& format) {
  // Both tables are indexed by the enum values and must keep the order of ETextHPos and ETextVPos.
  constexpr std::array kHorizontal{NVG_ALIGN_LEFT, NVG_ALIGN_CENTER, NVG_ALIGN_RIGHT};
  constexpr std::array kVertical{NVG_ALIGN_TOP, NVG_ALIGN_MIDDLE, NVG_ALIGN_BOTTOM};
  nvgFontFace(canvas, std::string(format.font).c_str());
  nvgFontSize(canvas, format.size);
  nvgTextAlign(canvas, kHorizontal[static_cast<size_t>(format.horizontal)] |
                           kVertical[static_cast<size_t>(format.vertical)]);
}

void IGraphicsNanoVG::PaintText(const ITextFormat& format, std::string_view text,
                                const IBounds& area) {
  if (text.empty()) return;
  // The enum values 0, 1 and 2 become 0, a half and the whole of the width, so centred text in an
  // area from 10 to 90 is anchored at 50. The alignment set by SelectFont must match this anchor.
  const float x = area.left + area.Width() * static_cast<float>(format.horizontal) / 2.0F;
  const float y = area.top + area.Height() * static_cast<float>(format.vertical) / 2.0F;
  SelectFont(format);
  nvgFillColor(canvas, ToColour(format.colour));
  nvgText(canvas, x, y, text.data(), text.data() + text.size());
}

float IGraphicsNanoVG::TextWidth(const ITextFormat& format, std::string_view text) {
  if (text.empty()) return 0.0F;
  SelectFont(format);
  return nvgTextBounds(canvas, 0.0F, 0.0F, text.data(), text.data() + text.size(), nullptr);
}

void IGraphicsNanoVG::PaintLine(const IArgb& colour, float x1, float y1, float x2, float y2) {
  nvgShapeAntiAlias(canvas, 1);
  nvgBeginPath(canvas);
  nvgMoveTo(canvas, x1, y1);
  nvgLineTo(canvas, x2, y2);
  nvgStrokeColor(canvas, ToColour(colour));
  nvgStroke(canvas);
}

}  // namespace brevond
