#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "framework/graphics/control.h"

namespace brevond {

struct GraphicsSettings {
  int width;  ///< editor pixels
  int height;
  int framesPerSecond;
  float smallestScale;
  float largestScale;
};

enum class EFileDialogMode { kOpen, kSave };

/// One editor: its controls, its scale and the routing of its events. Drawing and the window are
/// left to derived classes. [UI thread]
///
/// The host may close the editor, or delete the plug-in, while a menu or a dialog is up. That menu
/// or dialog then counts as dismissed, so that no control goes on to touch the plug-in.
class IGraphics : public std::enable_shared_from_this<IGraphics> {
 public:
  IGraphics(IEditorDelegate& editorDelegate, const GraphicsSettings& graphicsSettings);
  virtual ~IGraphics() = default;

  bool Open(void* parentWindow);
  void Close();
  bool IsOpen() const { return open; }

  IEditorDelegate& Delegate() const { return delegate; }
  const GraphicsSettings& Settings() const { return settings; }

  // The layout. Controls are drawn in the order in which they were added.

  template <std::derived_from<IControl> Control>
  Control& AddControl(std::unique_ptr<Control> control, int32_t tag = kNoTag) {
    Control& added = *control;
    Adopt(added, tag);
    controls.push_back(std::move(control));
    return added;
  }
  void SetBackgroundBitmap(std::string_view name);
  void AddResizeCorner();
  virtual void RegisterFont(std::string_view id, std::string_view resourceName) = 0;
  virtual IBitmapRef FetchBitmap(std::string_view name, int frameCount) = 0;

  std::span<const std::unique_ptr<IControl>> Controls() const { return controls; }
  IControl* FindControlByTag(int32_t tag) const;
  void ForEachControlOfParam(int paramIndex, const ControlAction& function) const;

  // Size.

  float Scale() const { return scale; }
  int WindowWidth() const;
  int WindowHeight() const;
  /// Resizes the window, within the limits, and asks the host to follow.
  void SetScale(float newScale);

  // Events from the window, in window pixels.

  void OnPointerDown(float x, float y, IInputModifiers modifiers, bool doubleClick = false);
  void OnPointerMove(float x, float y, IInputModifiers modifiers);
  void OnPointerUp();
  void OnWheel(float x, float y, float notches, IInputModifiers modifiers);
  bool IsDragging() const { return pressed != nullptr; }
  bool IsOverResizeCorner(float x, float y) const;

  // Drawing.

  void RequestRedraw() { redrawWanted = true; }
  /// Ends the animations that are due. True if anything has changed since the last call.
  bool AdvanceFrame(IControl::Clock::time_point now);
  void PaintControls();

  /// Draws a frame, counted from 0, from the destination's top left corner and clipped to it.
  virtual void PaintBitmap(const IBitmapRef& bitmap, const IBounds& destination, int frame) = 0;
  /// The text is placed by the rectangle, not clipped to it.
  virtual void PaintText(const ITextFormat& format, std::string_view text, const IBounds& area) = 0;
  virtual float TextWidth(const ITextFormat& format, std::string_view text) = 0;
  virtual void PaintLine(const IArgb& colour, float x1, float y1, float x2, float y2) = 0;

  // Asking the user. All but the text entry are modal.

  /// The outcome goes to the control's OnMenuChoice.
  void ShowMenu(IControl& control, IMenuTree& menu, float x, float y);
  /// The file chosen, whose folder `folder` becomes; empty if the dialog was cancelled. A file
  /// to save always has the extension, and if it exists the user has agreed to replace it.
  std::filesystem::path AskForFile(std::filesystem::path& folder, EFileDialogMode mode,
                                   std::string_view extension);
  void ShowError(std::string_view title, std::string_view message);
  /// An accepted text goes to the control's OnTextEntered.
  virtual void ShowTextEntry(IControl& control, const ITextFormat& format,
                             std::string_view text) = 0;

 protected:
  virtual bool OpenWindow(void* parentWindow) = 0;
  /// Also dismisses any menu, dialog or text entry.
  virtual void CloseWindow() = 0;
  virtual void ResizeWindow() = 0;
  /// Returns the menu that holds the entry picked, or null. The point is in window pixels.
  virtual const IMenuTree* RunMenu(IMenuTree& menu, float x, float y) = 0;
  virtual std::filesystem::path RunFileDialog(const std::filesystem::path& folder,
                                              EFileDialogMode mode, std::string_view extension) = 0;
  virtual void RunErrorBox(std::string_view title, std::string_view message) = 0;

  IControl* textEntryControl = nullptr;  ///< not drawn, because a text entry stands in for it

 private:
  class ModalScope;

  void Adopt(IControl& control, int32_t tag);
  IControl* ControlAt(float x, float y) const;

  IEditorDelegate& delegate;
  GraphicsSettings settings;
  std::vector<std::unique_ptr<IControl>> controls;
  std::unique_ptr<IControl> resizeCorner;
  float scale = 1.0F;
  bool open = false;
  bool modal = false;
  bool redrawWanted = true;
  IControl* pressed = nullptr;
  float pointerX = 0.0F;  ///< window pixels
  float pointerY = 0.0F;
};

}  // namespace brevond
