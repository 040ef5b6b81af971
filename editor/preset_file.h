// Preset files: a JSON object whose "parameters" maps each display name to its normalised value,
// and whose "steps" lists cells by "sequence", "step" and "velocity".
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

#include "engine/editor_messages.h"
#include "framework/plugin/editor_delegate.h"

namespace brevond {

inline constexpr std::string_view kPresetExtension = ".qmxpreset";

/// Where presets live, below the user's documents. It is looked up once, and need not exist.
const std::filesystem::path& PresetFolderPath();

/// The text after the last slash or backslash, without its last dot and what follows that.
std::string GetFileBaseName(std::string_view path);

std::string ToUtf8(const std::filesystem::path& path);

/// Hands over the value of each of the plug-in's parameters in order, then each cell that the file
/// names. Stops with false at the first thing that is missing or of the wrong type.
bool ReadPreset(std::istream& text, const IEditorDelegate& plugin,
                const std::function<void(int index, double normalised)>& applyParam,
                const std::function<void(const StepMessage& cell)>& applyCell);

/// A failure leaves any file that was at the path as it was.
bool WritePreset(const std::filesystem::path& path, const IEditorDelegate& plugin,
                 std::span<const StepMessage> cells);

}  // namespace brevond
