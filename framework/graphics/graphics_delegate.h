#pragma once

#include <functional>
#include <memory>

#include "framework/plugin/editor_delegate.h"

namespace brevond {

class IGraphics;

/// The owner of a plug-in's editor while the host shows one. [UI thread]
class IGEditorDelegate : public IEditorDelegate {
 public:
  ~IGEditorDelegate() override;

  /// Builds the editor in a window of the host's, in place of any that is open. False if it cannot.
  bool OpenEditor(void* parentWindow);
  /// Does nothing if no editor is open.
  void CloseEditor();

  /// Null while no editor is open.
  const IGraphics* Graphics() const { return graphics.get(); }

  /// Delivers a message to every control with the tag. It is lost if no editor is open.
  void SendControlMessage(int32_t controlTag, int32_t messageTag, int32_t size, const void* data);

  /// The graphics are shared because the host may close the editor from inside one of its own
  /// events, which must then be able to finish.
  std::function<std::shared_ptr<IGraphics>()> makeGraphicsFunction;
  std::function<void(IGraphics&)> layoutFunction;

 protected:
  virtual void OnEditorOpened() = 0;
  virtual void OnEditorClosed() = 0;

  /// Shows the parameter's current value in its controls, without running their actions.
  void UpdateParamInEditor(int index);
  void PushAllParamsToEditor();

 private:
  std::shared_ptr<IGraphics> graphics;
};

}  // namespace brevond
