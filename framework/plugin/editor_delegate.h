#pragma once

#include <cstdint>

#include "framework/plugin/param.h"

namespace brevond {

/// What an editor may ask of its plug-in. [UI thread]
class IEditorDelegate {
 public:
  virtual ~IEditorDelegate() = default;

  virtual int ParamCount() const = 0;
  virtual const IParam& ParamAt(int index) const = 0;

  /// A gesture brackets the changes of one drag, so that the host can record them as one.
  virtual void BeginParamGesture(int index) = 0;
  virtual void SetParamFromEditor(int index, double normalised) = 0;
  virtual void EndParamGesture(int index) = 0;

  /// Tells the host that state other than a parameter has changed.
  virtual void MarkStateDirty() = 0;

  /// Asks the host to fit its window to an editor of this size in pixels.
  virtual void RequestEditorSize(int width, int height) = 0;

  /// Hands a message to the plug-in at once. The data need only live for the call.
  bool SendEditorMessage(int32_t messageTag, int32_t controlTag, int32_t size, const void* data) {
    return OnEditorMessage(messageTag, controlTag, size, data);
  }

 protected:
  virtual bool OnEditorMessage(int32_t messageTag, int32_t controlTag, int32_t size,
                               const void* data) = 0;
};

}  // namespace brevond
