// NanoVG and stb_image come as source: this file compiles their bodies.
// clang-format off
#include <glad/gl.h>

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include <nanovg.c>

#define NANOVG_GL2_IMPLEMENTATION
#include <nanovg_gl.h>
// clang-format on
