/*
 * Plays a user, a host and an engine against the editor panel, and checks what each of them gets
 * to see. Pointer and wheel input goes into the panel and comes out as engine state and as notices
 * to the host. Changes made on the engine's side travel the other way, and may wait until
 * PumpEditorQueues hands them to the controls. TakeNotices also empties the list, so each check
 * sees just what happened since the one before.
 */
#include <cmath>
#include <set>
#include <thread>

#include "tests/support/fake_graphics.h"

namespace brevond::test {
namespace {

using namespace std::chrono_literals;
using namespace vst2;
using Notices = std::vector<Notice>;

constexpr size_t kReport = kParamCount;  // the notices of one MarkStateDirty

// The notices of one edit: a begin, one kAutomate for each value, and an end. An empty list stands
// for a control that was touched but not changed.
Notices Gesture(int parameter, const std::vector<float>& values) {
  Notices notices{{kBeginEdit, parameter}};
  for (const float value : values) notices.push_back({kAutomate, parameter, 0, value});
  notices.push_back({kEndEdit, parameter});
  return notices;
}

TEST_F(PanelTest, HasOneControlForEachParameterThatDoesSomething) {
  // A multiset, so that a parameter bound to two controls counts as 2 and fails.
  std::multiset<int> bound;
  std::vector<int32_t> tags;
  for (const auto& control : panel->Controls()) {
    if (control->ParamIndex() != kNoParameter) bound.insert(control->ParamIndex());
    if (control->Tag() != kNoTag) tags.push_back(control->Tag());
  }
  EXPECT_EQ(panel->Controls().size(), 111U);  // with the background
  for (int index = 0; index < kParamCount; ++index) {
    EXPECT_EQ(bound.count(index), index == kDelayTimeContinuous ? 0U : 1U) << index;
  }
  // Compared in the order of the controls, so reordering tagged controls in the panel fails here
  // too.
  EXPECT_EQ(tags, (std::vector{1, 21, 22, 23, 24, 25, 26, 27, 28, 29, 32,
                               0, 30, 34, 35, 36, 37, 38, 39, 40, 41, 31}));
}

TEST_F(PanelTest, PlacesItsControlsAtTheSizesOfTheirBitmaps) {
  const std::pair<int, IBounds> places[] = {{kMasterGain, {1007.5, 122.5, 1036.5, 151.5}},
                                            {kRSTone, {907, 207, 943, 243}},
                                            {kReverbSend2, {168, 259, 190, 281}},
                                            {kSequencerRun, {1084, 426, 1141, 453}},
                                            {kMuteCh8, {127, 618, 154, 645}},
                                            {kSoloCh1, {164, 422, 191, 449}},
                                            {kShuffleCh2, {894, 453, 966, 473}}};
  for (const auto& place : places) {
    panel->ForEachControlOfParam(place.first, [&](const IControl& control) {
      EXPECT_EQ(control.Bounds(), place.second) << place.first;
    });
  }
  EXPECT_EQ(panel->Controls().front()->Bounds(), (IBounds{0, 0, 1200, 670}));
  EXPECT_EQ(panel->FindControlByTag(kCtrlTagClipLamp)->Bounds(), (IBounds{1059, 126, 1081, 148}));
  EXPECT_EQ(panel->FindControlByTag(kCtrlTagStepPointer)->Bounds(), (IBounds{208, 392, 873, 408}));
}

// Changes made while the editor is closed must show once it opens again, so the engine is altered
// and run in between.
TEST_F(PanelTest, ReopensOnWhatTheEngineHolds) {
  plugin.Ask(kCloseEditor);
  EXPECT_FALSE(drumcomputer.stepGridControl || drumcomputer.presetBrowser ||
               drumcomputer.valueText || drumcomputer.nameText);
  plugin.SetRow(kOH, ".x");
  plugin.SetParam(kBDClick, 1.0F);
  plugin.SetParam(kSequencerRun, 1.0F);
  plugin.Render(6000);
  OpenEditor();
  drumcomputer.PumpEditorQueues();
  EXPECT_EQ(panel->FrameAt({651, 117}), 0) << "a hit from before lit the lamp";
  // There are 8 rows of 16 cells, and each cell accounts for two reports, as it does after a
  // click: 8 * 16 * 2 = 256.
  EXPECT_EQ(TakeNotices().size(), 256 * kReport);
  EXPECT_EQ(panel->FrameAt(Cell(kOH, 1)), 1);
  EXPECT_EQ(panel->FrameAt(PlaceOf(kBDClick)), 44);
  EXPECT_EQ(panel->TextAt(kBrowser), "Default");
  EXPECT_EQ(panel->TextAt(kNameReadout), "Values");
}

TEST_F(PanelTest, AClickCyclesACell) {
  for (const double velocity : {0.5, 1.0, 0.0}) {
    Click({246.0625F, 420.0F});  // on the edge, which belongs to the next cell
    EXPECT_EQ(plugin.State().cells[0][1], velocity);
    // The velocities 0, 0.5 and 1 are drawn as frames 0, 1 and 2.
    EXPECT_EQ(panel->FrameAt(Cell(0, 1)), 2 * velocity);
    EXPECT_EQ(TakeNotices().size(), 2 * kReport);
  }
  Click(Cell(7, 15), kRight);
  EXPECT_TRUE(plugin.notices.empty());
  // Both presses count, so the empty cell goes through 0.5 to 1.
  DoubleClick(Cell(7, 15));
  EXPECT_EQ(plugin.State().cells[7][15], 1.0);
}

TEST_F(PanelTest, ADragTogglesEachCellThatItEnters) {
  const Point wiggle{Cell(2, 5).x + 3, Cell(2, 5).y};
  // Cell 5 is entered twice, which takes it through x to X. Moving within it changes nothing, and
  // neither does leaving the grid and coming back to the same cell.
  Drag({Cell(2, 3), Cell(2, 4), Cell(2, 5), Cell(2, 6), Cell(2, 5), wiggle, {0, 0}, Cell(2, 5)});
  SongState expected;
  expected.SetRow(2, "...xxXx");
  EXPECT_EQ(plugin.State().cells, expected.cells);
}

// The frame is the one nearest to twice the velocity, kept within 0 to 2: 0.3 gives 0.6 and so
// frame 1. A click goes by the velocity and not by the frame, so 0.3 still moves up to 0.5, while
// 0.95 wraps to 0.
TEST_F(PanelTest, DrawsAndTogglesAnyVelocity) {
  const struct {
    double velocity;
    int frame;
    double next;
  } cases[] = {{0.2, 0, 0.5},    {0.3, 1, 0.5}, {0.95, 2, 0},
               {-1e300, 0, 0.5}, {1e300, 2, 0}, {NAN, 0, 0}};
  for (const auto& [velocity, frame, next] : cases) {
    SongState state = plugin.State();
    state.cells[3][3] = velocity;
    plugin.SetState(state);
    EXPECT_EQ(panel->FrameAt(Cell(3, 3)), frame) << velocity;
    Click(Cell(3, 3));
    EXPECT_EQ(plugin.State().cells[3][3], next) << velocity;
  }
}

TEST_F(PanelTest, AClearButtonEmptiesItsRowAndSpringsBack) {
  plugin.SetRow(6, "XxXx");
  // Taken before row 7 is filled, so it also proves that clearing row 7 leaves row 6 alone.
  SongState expected = plugin.State();
  plugin.SetRow(7, "XxXx");
  const Point button{100, 630};
  const auto before = IControl::Clock::now();
  Click(button);
  EXPECT_EQ(plugin.State(), expected);
  // Two reports for each of the 16 cells, and one more: 16 * 2 + 1 = 33.
  EXPECT_EQ(TakeNotices().size(), 33 * kReport);
  // The button stays down for 100 ms. Counting 99 ms from before the click is surely too early,
  // and counting 100 ms from after it is surely late enough, however slowly the test runs.
  panel->AdvanceFrame(before + 99ms);
  EXPECT_EQ(panel->FrameAt(button), 1);
  EXPECT_TRUE(panel->AdvanceFrame(IControl::Clock::now() + 100ms));
  EXPECT_EQ(panel->FrameAt(button), 0);
}

TEST_F(PanelTest, TheEngineIgnoresStrayMessagesButStillTellsTheHost) {
  const SongState before = plugin.State();
  const auto send = [&](int32_t tag, const StepMessage& cell) {
    EXPECT_TRUE(drumcomputer.SendEditorMessage(kMsgTagStep, tag, sizeof cell, &cell));
  };
  // In turn: a row past the last, a step before the first, a tag that takes no steps, and a
  // message without data. Each still costs one report.
  send(kCtrlTagStepGrid, {8, 0, 1.0});
  send(kCtrlTagStepGrid, {0, -1, 1.0});
  send(kCtrlTagPresetBrowser, {0, 0, 1.0});
  drumcomputer.SendEditorMessage(kMsgTagStep, kCtrlTagStepGrid, 0, nullptr);
  EXPECT_EQ(plugin.State(), before);
  EXPECT_EQ(TakeNotices().size(), 4 * kReport);
}

TEST_F(PanelTest, AKnobFollowsDragWheelAndDoubleClick) {
  const auto [x, y] = PlaceOf(kBDClick);
  // The full range is 144 pixels, so 36 up from 0.5 gives 0.75. Sideways movement is ignored. What
  // overshoots the end is dropped, so coming back 18 pixels takes effect at once: 1 - 18 / 144 =
  // 0.875.
  Drag({{x, y}, {x, y - 36}, {x + 500, y - 900}, {x, y - 900 + 18}});
  EXPECT_EQ(TakeNotices(), Gesture(kBDClick, {0.75F, 1.0F, 0.875F}));
  EXPECT_EQ(panel->TextAt(kNameReadout) + "|" + panel->TextAt(kValueReadout), "BD Click|0.88 ");
  DoubleClick({x, y});
  EXPECT_EQ(Display(kBDClick), "0.50");
  // Fine dragging is ten times slower: 144 pixels down take off 0.1 instead of the whole range.
  Drag({{x, y}, {x, y + 144}}, {.leftButton = true, .fine = true});
  EXPECT_EQ(Display(kBDClick), "0.40");
  TakeNotices();
  // Each unit of the wheel adds 0.01, so 2 units turn 0.40 into 0.42.
  panel->OnWheel(x, y, 2.0F, {});
  EXPECT_EQ(TakeNotices(), Gesture(kBDClick, {0.42F}));
}

TEST_F(PanelTest, SmallMovesAddUpOnASteppedKnob) {
  const auto [x, y] = PlaceOf(kBDPitch);
  // One of the 24 steps takes 144 / 24 = 6 pixels. Each move of 2 is only a third of a step and
  // would be lost if it were rounded by itself.
  Drag({{x, y}, {x, y - 2}, {x, y - 4}, {x, y - 6}});
  EXPECT_EQ(TakeNotices(), Gesture(kBDPitch, {13.0F / 24.0F}));
  for (int i = 0; i < 5; ++i) panel->OnWheel(x, y, 0.25F, {});
  EXPECT_EQ(Display(kBDPitch), "2");
}

TEST_F(PanelTest, SwitchesAndSlidersShowInTheReadout) {
  // The right button must not flip the switch, or the gesture expected below would not be the only
  // one.
  Click(PlaceOf(kSequencerRun), kRight);
  Click(PlaceOf(kSequencerRun));
  EXPECT_EQ(TakeNotices(), Gesture(kSequencerRun, {1.0F}));
  EXPECT_EQ(panel->TextAt(kValueReadout), "Run ");
  Click({910, 435});  // on the handle's edge, which is nearer to the next position
  EXPECT_EQ(TakeNotices(), Gesture(kShuffleCh1, {}));
  // Pressing away from the handle makes it jump there, to 1.0, and the drag then follows the
  // pointer even far above the slider.
  Drag({{960, 435}, {914, 300}});
  EXPECT_EQ(TakeNotices(), Gesture(kShuffleCh1, {1.0F, 0.2F}));
  EXPECT_EQ(panel->TextAt(kNameReadout) + "|" + panel->TextAt(kValueReadout), "Shuffle Ch 1|54 % ");
}

TEST_F(PanelTest, AMenuSetsItsParameter) {
  const Point menu = PlaceOf(kSeqMode);
  // Opens the menu and picks nothing, which must leave the host unaware of it.
  Pick(menu, {});
  EXPECT_EQ(panel->menuShown, "Int, Ext Clk, Ext");
  EXPECT_TRUE(plugin.notices.empty());
  Pick(menu, {"Ext Clk"});
  // A pick that changes the value reports it twice, and picking the same entry again reports it
  // once.
  EXPECT_EQ(TakeNotices(), Gesture(kSeqMode, {0.5F, 0.5F}));
  EXPECT_EQ(panel->TextAt(menu) + "|" + panel->TextAt(kValueReadout), "Ext Clk|Int. Seq/Ext. Clk ");
  Pick(menu, {"Ext Clk"});
  EXPECT_EQ(TakeNotices(), Gesture(kSeqMode, {0.5F}));
}

// The cases build on each other: "fast" has to leave the 97.5 of the case before it. A comma works
// as a decimal point, and text after the number is ignored.
TEST_F(PanelTest, ATypedTempoIsClampedAndNonsenseIgnored) {
  const std::pair<const char*, const char*> cases[] = {{"120", "120.0 BPM"},
                                                       {"133,5", "133.5 BPM"},
                                                       {"97.5 bpm", "97.5 BPM"},
                                                       {"fast", "97.5 BPM"},
                                                       {"999", "200.0 BPM"}};
  for (const auto& [typed, shown] : cases) {
    panel->typed = typed;
    Click(PlaceOf(kTempo));
    EXPECT_EQ(panel->TextAt(PlaceOf(kTempo)), shown);
    EXPECT_EQ(panel->TextAt(kValueReadout), shown);
  }
}

TEST_F(PanelTest, TheCornerScalesDrawingAndInputWithinItsLimits) {
  Drag({{1190, 660}, {5000, 5000}, {0, 0}});
  // The panel measures 1200 by 670, so the limits are twice and half that size.
  EXPECT_EQ(TakeNotices(), (Notices{{kResizeWindow, 2400, 1340}, {kResizeWindow, 600, 335}}));
  // At half size, the cell lies at half its usual coordinates.
  Click({Cell(4, 9).x / 2, Cell(4, 9).y / 2});
  EXPECT_EQ(plugin.State().cells[4][9], 0.5);
}

TEST_F(PanelTest, AutomationMovesAControlAtTheNextIdleAndOnlyThenRedraws) {
  // Works off what opening the editor left behind, so that a later redraw can only come from the
  // parameter.
  drumcomputer.PumpEditorQueues();
  panel->AdvanceFrame({});
  plugin.SetParam(kStepLength, 1.0F);
  EXPECT_FALSE(panel->AdvanceFrame({}));
  drumcomputer.PumpEditorQueues();
  EXPECT_TRUE(panel->AdvanceFrame({}));
  EXPECT_EQ(panel->TextAt(PlaceOf(kStepLength)), "1/128");
  // The readout names what the user touches, so automation leaves its first text in place.
  EXPECT_EQ(panel->TextAt(kNameReadout), "Values");
  EXPECT_TRUE(plugin.notices.empty());
}

TEST_F(PanelTest, LampsAndPointerFollowTheEngine) {
  const auto play = [&](int frames) {
    plugin.Render(frames);
    drumcomputer.PumpEditorQueues();
  };
  const Point rimLamp{887, 117};
  const Point clipLamp{1070, 137};
  plugin.SetRow(kRS, "X");
  plugin.SetRow(kLT, ".X");
  // kLT is made loud enough to clip and kRS quiet enough not to, so the first hit lights its own
  // lamp alone and the second step sets off the clip lamp.
  for (const int index : {kMasterGain, kLTGain, kSequencerRun}) plugin.SetParam(index, 1.0F);
  plugin.SetParam(kLTDecay, 0.3F);
  plugin.SetParam(kRSGain, 0.1F);
  play(4411);
  EXPECT_EQ(panel->FrameAt(rimLamp), 1);
  play(1);
  EXPECT_EQ(panel->FrameAt(rimLamp), 0);
  EXPECT_EQ(panel->FrameAt(clipLamp), 0);
  play(2000);
  EXPECT_EQ(panel->FrameAt(clipLamp), 1);
  play(80000);
  EXPECT_EQ(panel->FrameAt(clipLamp), 0);
  // After 86412 frames in all, the left edge of the pointer must lie between these two points; -1
  // means that it is not drawn there.
  EXPECT_EQ(panel->FrameAt({838.5F, 400}), -1);
  EXPECT_EQ(panel->FrameAt({839.5F, 400}), 0);
}

TEST_F(PanelTest, ARestoredStateShowsWithoutNotices) {
  SongState state = plugin.State();
  state.SetRow(kSD, "..X");
  // The folder has a dot too, and only the last extension of the file name may go.
  state.presetPath = "C:\\Kits.old\\Funk.Kit.qmxpreset";
  state.params[kSoloCh4] = 1.0;
  plugin.SetState(state);
  EXPECT_EQ(panel->FrameAt(Cell(kSD, 2)), 2);
  EXPECT_EQ(panel->FrameAt(PlaceOf(kSoloCh4)), 1);
  EXPECT_EQ(panel->TextAt(kBrowser), "Funk.Kit");

  // From another thread, it waits for the UI thread. A long name is cut between characters.
  state.presetPath = "ööööööööööööööööööööööö";
  std::thread([&] { plugin.SetState(state); }).join();
  // The thread has finished, yet the old name stays until the queues are pumped.
  EXPECT_EQ(panel->TextAt(kBrowser), "Funk.Kit");
  drumcomputer.PumpEditorQueues();
  EXPECT_EQ(panel->TextAt(kBrowser), "öööööööööö…");
  EXPECT_TRUE(plugin.notices.empty());
}

TEST_F(PanelTest, ClosingEndsADragAndVoidsAMenu) {
  panel->OnPointerDown(PlaceOf(kPanCh1).x, PlaceOf(kPanCh1).y, kLeft);
  plugin.Ask(kCloseEditor);
  // The host still gets its end notice, or it would take the knob as held for good.
  EXPECT_EQ(TakeNotices(), Gesture(kPanCh1, {}));

  OpenEditor();
  TakeNotices();
  // Closes the plugin while the menu is open, so the choice comes back to an editor that is gone
  // and must be dropped.
  panel->whileModal = [&] { plugin.Close(); };
  Pick(PlaceOf(kDelayTime), {"1/16D"});
  EXPECT_TRUE(plugin.notices.empty());
}

}  // namespace
}  // namespace brevond::test
