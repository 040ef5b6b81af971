// The front panel. [UI thread]
#pragma once

#include <memory>

namespace brevond {

class Drumcomputer;
class IGraphics;

std::shared_ptr<IGraphics> MakeEditorGraphics(Drumcomputer& drumcomputer);

/// Fills empty graphics with the panel, and hands the plug-in the four controls that it keeps.
void LayoutEditor(Drumcomputer& drumcomputer, IGraphics& graphics);

}  // namespace brevond
