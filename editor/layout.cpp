// The background bitmap is drawn around these positions: see tools/artwork/background.py.
#include "editor/layout.h"

#include "editor/file_browser.h"
#include "editor/indicator_controls.h"
#include "editor/sequencer_control.h"
#include "editor/simple_menu.h"
#include "editor/text_styles.h"
#include "engine/drumcomputer.h"
#include "engine/note_values.h"
#include "framework/graphics/stock_controls.h"

namespace brevond {
namespace {

using std::make_unique;

constexpr float kStripPitch = 118.0F;
constexpr float kRowPitch = 28.0F;
constexpr std::chrono::milliseconds kButtonFlash{100};

struct KnobPlace {
  int parameter;
  float x;
  float y;
  int32_t tag = kNoTag;
};

// The master gain alone carries a tag here, so it is the one knob of these that can be looked up
// by tag.
constexpr KnobPlace kMasterKnobs[] = {
    {kMasterGain, 1004, 119, kCtrlTagMasterGain},
    {kShuffleMaster, 1100, 119},
    {kDelayFeedback, 1054, 288},
    {kDelayMix, 1100, 288},
    {kReverbSize, 1008, 208},
    {kReverbDamp, 1054, 208},
    {kReverbMix, 1100, 208},
};

/// The big knobs of each strip, from top to bottom.
constexpr std::array<float, 3> kVoiceKnobTops{120, 207, 294};
// One row per channel in channel order, one column per entry of kVoiceKnobTops. kNoParameter
// leaves that place on the strip empty.
constexpr PerChannel<std::array<int, 3>> kVoiceKnobs{{
    {kBDPitch, kBDDecay, kBDClick},
    {kSDPitch, kSDDecay, kSDSnappy},
    {kLTPitch, kLTDecay, kNoParameter},
    {kHTPitch, kHTDecay, kNoParameter},
    {kCHTone, kCHDecay, kCHMetalNoise},
    {kOHTone, kOHDecay, kOHMetalNoise},
    {kCLTone, kCLDecay, kNoParameter},
    {kRSPitch, kRSTone, kNoParameter},
}};

/// The small knobs of the first strip.
constexpr KnobPlace kMixerKnobs[] = {
    {kBDGain, 50, 172}, {kPanCh1, 127, 172}, {kDelaySend1, 127, 259}, {kReverbSend1, 50, 259}};

/// Shorter than the parameter's own texts, to fit their field.
constexpr auto kSeqModeLabels = std::to_array<std::string_view>({"Int", "Ext Clk", "Ext"});

// Channel 0 is the strip that the coordinates are written for. For channel 2 an x of 81 becomes 81
// + 2 * 118 = 317.
float InStrip(int channel, float x) { return x + kStripPitch * static_cast<float>(channel); }
float InRow(int row, float y) { return y + kRowPitch * static_cast<float>(row); }

// Writes the value with its unit into one readout and the name into the other, or nothing while
// either is absent. The control must have a parameter, since its index goes straight to ParamAt.
void ShowParameterReadout(Drumcomputer& drumcomputer, const IControl& control) {
  if (drumcomputer.valueText == nullptr || drumcomputer.nameText == nullptr) return;
  const IParam& param = drumcomputer.ParamAt(control.ParamIndex());
  drumcomputer.valueText->ReplaceText(param.FormatValue(param.Value()) + " " +
                                      std::string(param.DisplayLabel()));
  drumcomputer.nameText->ReplaceText(param.Name());
}

// The action holds a reference to the plug-in, which must therefore outlive the controls that
// carry it. The control comes in as an argument, so the same action suits any parameter.
ControlAction ReadoutAction(Drumcomputer& drumcomputer) {
  return [&drumcomputer](IControl& control) { ShowParameterReadout(drumcomputer, control); };
}

// An action that hands out an action: ForEachControlOfParam runs the outer one on the controls it
// finds, and the inner one stays with them for later.
ControlAction InstallReadoutAction(Drumcomputer& drumcomputer) {
  return [&drumcomputer](IControl& control) { control.SetAction(ReadoutAction(drumcomputer)); };
}

ControlAction ClearRowAction(int row) {
  return [row](IControl& button) {
    button.BeginTimedAnimation(ReleaseAfterDuration, kButtonFlash);
    // Looked up at the press, so the button keeps no pointer to the grid. The cast relies on
    // AddGrid giving this tag to an IBSequencerControl.
    IControl* grid = button.Graphics().FindControlByTag(kCtrlTagStepGrid);
    if (grid != nullptr) static_cast<IBSequencerControl*>(grid)->ClearRow(row);
  };
}

void AddKnobs(IGraphics& graphics) {
  const IBitmapRef small = graphics.FetchBitmap("knobRedSmall.png", 45);
  const IBitmapRef middle = graphics.FetchBitmap("knobMid.png", 60);
  const IBitmapRef big = graphics.FetchBitmap("knobRed.png", 45);
  const auto add = [&](const KnobPlace& place, float size, const IBitmapRef& frames) {
    const IBounds area = IBounds::At(place.x, place.y, size, size);
    graphics.AddControl(make_unique<IBKnobControl>(area, frames, place.parameter), place.tag);
  };

  for (const KnobPlace& place : kMasterKnobs) add(place, 36, middle);
  for (int k = 0; k < kChannelCount; ++k) {
    for (size_t i = 0; i < kVoiceKnobTops.size(); ++i) {
      const int parameter = kVoiceKnobs[k][i];
      if (parameter != kNoParameter) add({parameter, InStrip(k, 81), kVoiceKnobTops[i]}, 36, big);
    }
    for (const KnobPlace& first : kMixerKnobs) {
      // Adding the channel number needs the gains, pans and sends each to run through the
      // parameter list without a gap, in channel order. For channel 2 the pan knob gets kPanCh1 +
      // 2 at x = 127 + 236 = 363.
      add({first.parameter + k, InStrip(k, first.x), first.y}, 22, small);
    }
  }
}

// Lamp tags run on from kCtrlTagChannelLamp by channel, so that range of tags must stay free for
// them.
void AddLamps(IGraphics& graphics) {
  const IBitmapRef lamp = graphics.FetchBitmap("led.png", 2);
  for (int k = 0; k < kChannelCount; ++k) {
    graphics.AddControl(make_unique<IDisplayControl>(InStrip(k, 50), 106, lamp),
                        kCtrlTagChannelLamp + k);
  }
  graphics.AddControl(make_unique<IDisplayControl>(1059, 126, lamp), kCtrlTagClipLamp);
}

void AddTransport(IGraphics& graphics) {
  const IBitmapRef play = graphics.FetchBitmap("playButton.png", 2);
  graphics.AddControl(make_unique<IBSwitchControl>(1084, 426, play, kSequencerRun));
  graphics.AddControl(
      make_unique<ICaptionControl>(IBounds{1072, 547, 1133, 568}, kTempo, kCaptionStyle),
      kCtrlTagTempoCaption);
}

void AddGrid(Drumcomputer& drumcomputer, IGraphics& graphics) {
  const IBitmapRef cell = graphics.FetchBitmap("step.png", 3);
  // The plug-in keeps a plain pointer to the grid, which LayoutEditor later uses for the preset
  // browser.
  drumcomputer.stepGridControl = &graphics.AddControl(
      make_unique<IBSequencerControl>(IBounds{204, 420, 877, 646}, cell), kCtrlTagStepGrid);
  const IBitmapRef pointer = graphics.FetchBitmap("stepPointer.png", 1);
  // The travel runs from 208 to 873, which is 4 inside the grid's edges at 204 and 877.
  graphics.AddControl(make_unique<IStepPointerControl>(208, 392, 665, pointer),
                      kCtrlTagStepPointer);
}

// Serves mutes and solos alike. The parameters from `first` on must follow one another in row
// order, as row 3 gets first + 3.
void AddRowSwitches(IGraphics& graphics, std::string_view bitmapName, float x, ParamId first) {
  const IBitmapRef frames = graphics.FetchBitmap(bitmapName, 2);
  for (int row = 0; row < kChannelCount; ++row) {
    graphics.AddControl(make_unique<IBSwitchControl>(x, InRow(row, 422), frames, first + row));
  }
}

void AddClearButtons(IGraphics& graphics) {
  const IBitmapRef cross = graphics.FetchBitmap("del.png", 2);
  for (int row = 0; row < kChannelCount; ++row) {
    graphics.AddControl(
        make_unique<IBButtonControl>(90, InRow(row, 422), cross, ClearRowAction(row)));
  }
}

void AddMenu(IGraphics& graphics, const IBounds& area, ParamId parameter,
             std::span<const std::string_view> choices) {
  SimpleMenu& menu = graphics.AddControl(make_unique<SimpleMenu>(area, kMenuStyle, parameter));
  for (const std::string_view choice : choices) menu.AddChoice(choice);
}

void AddShuffleSliders(IGraphics& graphics) {
  const IBitmapRef handle = graphics.FetchBitmap("slider.png", 1);
  for (int row = 0; row < kChannelCount; ++row) {
    // Parameter and tag both advance with the row, so the two runs must keep the same order.
    graphics.AddControl(
        make_unique<IBSliderControl>(894, InRow(row, 425), 72, handle, kShuffleCh1 + row),
        kCtrlTagShuffleSlider + row);
  }
}

// Must come after the controls that have parameters, because the loop reaches just those already
// in the graphics. One added later would not get the readout action.
void AddReadouts(Drumcomputer& drumcomputer, IGraphics& graphics) {
  drumcomputer.valueText =
      &graphics.AddControl(make_unique<ITextControl>(IBounds{160, 27, 255, 40}, "", kReadoutStyle));
  drumcomputer.nameText = &graphics.AddControl(
      make_unique<ITextControl>(IBounds{70, 27, 155, 40}, "Values", kReadoutStyle));
  for (int index = 0; index < kParamCount; ++index) {
    graphics.ForEachControlOfParam(index, InstallReadoutAction(drumcomputer));
  }
}

}  // namespace

// The panel's size comes from the plug-in's description, and the scale may go from half to double.
// The panel's controls are not in the result until LayoutEditor adds them.
std::shared_ptr<IGraphics> MakeEditorGraphics(Drumcomputer& drumcomputer) {
  return platform::CreateGraphics(drumcomputer, {.width = drumcomputer.Description().editorWidth,
                                                 .height = drumcomputer.Description().editorHeight,
                                                 .framesPerSecond = 60,
                                                 .smallestScale = 0.5F,
                                                 .largestScale = 2.0F});
}

// The order matters in two places: AddGrid sets the pointer that is dereferenced for the preset
// browser, and AddReadouts looks for parameter controls that must be there by then.
void LayoutEditor(Drumcomputer& drumcomputer, IGraphics& graphics) {
  graphics.AddResizeCorner();
  graphics.SetBackgroundBitmap("background.png");
  graphics.RegisterFont(kPanelFont, "Roboto-Regular.ttf");

  AddKnobs(graphics);
  AddLamps(graphics);
  AddTransport(graphics);
  AddGrid(drumcomputer, graphics);
  AddRowSwitches(graphics, "mute.png", 127, kMuteCh1);
  AddRowSwitches(graphics, "solo.png", 164, kSoloCh1);
  AddClearButtons(graphics);
  AddMenu(graphics, {1088, 468, 1137, 491}, kStepLength, kStepLengthChoices);
  AddMenu(graphics, {1088, 508, 1137, 531}, kSeqMode, kSeqModeLabels);
  AddMenu(graphics, {1008, 286, 1044, 322}, kDelayTime, kDelayDivisionChoices);
  AddShuffleSliders(graphics);
  AddReadouts(drumcomputer, graphics);
  drumcomputer.presetBrowser = &graphics.AddControl(
      make_unique<FileBrowser>(IBounds{504, 22, 700, 46}, *drumcomputer.stepGridControl),
      kCtrlTagPresetBrowser);
}

}  // namespace brevond
