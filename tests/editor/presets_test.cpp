/*
 * Plays a user at the preset menu: a test sets the fake panel's dialog answer, picks menu commands
 * by name, and then reads the plug-in's state, the text of the browser and the menu that was
 * shown. The fixture builds an empty folder tree for each test and removes it afterwards. Files
 * are either saved by the plug-in itself or written here by hand, often with one fault in them.
 */
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "editor/file_browser.h"
#include "editor/preset_file.h"
#include "tests/support/fake_graphics.h"
#include "tools/host/demo_song.h"

#ifdef _WIN32
#include "tests/support/no_file_ids.h"
#endif

namespace brevond::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The start of every expected menu. Presets follow after commas, and a folder shows its contents
// in square brackets.
const std::string kFixedEntries = "Save Preset..., Load Preset..., -";

// Every test uses the same root in the working directory, so two of them must not run there at
// once. The paths are members, so they are ready before the constructor's body uses them.
class PresetTest : public PanelTest {
 protected:
  PresetTest() {
    // An aborted run may have left files that would show up in the menu. Only the root is made
    // again: some tests rely on the preset folder being absent.
    fs::remove_all(root);
    fs::create_directories(root);
    drumcomputer.presetBrowser->presetFolder = folder;
  }
  ~PresetTest() override { fs::remove_all(root); }

  // The answer has to be in place before the pick, because the command asks for a path while it
  // runs. An empty path is the answer of a dialog that was cancelled.
  void Choose(const char* command, const fs::path& path) {
    panel->answer = path;
    Pick(kBrowser, {command});
  }

  // The stream is a temporary, so the file is flushed and closed when the statement ends and can
  // be loaded at once.
  static void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }

  /// A preset with every parameter at 1, and one cell.
  Json FullPreset() {
    Json preset = Json::parse(R"({"steps": [{"sequence": 1, "step": 2, "velocity": 0.25}]})");
    // Parameters are stored as a fraction of their range, so 1 must load as the maximum.
    for (int i = 0; i < kParamCount; ++i) preset["parameters"][drumcomputer.ParamAt(i).Name()] = 1;
    return preset;
  }

  // Writes over the same file each time, so the browser shows "Loaded" after a success, whatever
  // the text was.
  void Load(const std::string& text) {
    Write(root / "Loaded.qmxpreset", text);
    Choose("Load Preset...", root / "Loaded.qmxpreset");
  }

  const fs::path root = fs::absolute("preset tests");
  // The name mixes Latin and Japanese letters, which no single old code page is likely to hold, so
  // a lossy conversion of the path would show. The u8 prefix makes the path independent of the
  // compiler's narrow encoding.
  const fs::path folder = root / u8"Größe ドラム" / "Presets";
};

TEST_F(PresetTest, ASavedPresetIsListedAndBringsEverythingBack) {
  const SongState empty = plugin.State();
  LoadDemoSong(plugin);
  SongState song = plugin.State();
  // This sum is 0.30000000000000004, which needs all 17 digits to come back exactly. Infinity has
  // no form in JSON, so that cell is expected back as 0.
  song.cells[0][1] = 0.1 + 0.2;
  song.cells[0][2] = INFINITY;
  plugin.SetState(song);
  song.cells[0][2] = 0.0;

  const fs::path path = folder / u8"Größe ドラム.qmxpreset";
  Choose("Save Preset...", path);  // into a folder that did not exist
  EXPECT_EQ(plugin.State().presetPath, ToUtf8(path));
  EXPECT_EQ(panel->TextAt(kBrowser), "Größe ドラム");
  // Eight rows of 16 steps: silent cells are written too, so that a load can overwrite what was
  // there.
  EXPECT_EQ(Json::parse(std::ifstream(path))["steps"].size(), 128U);

  plugin.SetState(empty);
  // Steps that must be replaced by the load, or the comparison of the cells fails.
  plugin.SetRow(kHT, "XXXXXXXX");
  Pick(kBrowser, {"Größe ドラム"});
  EXPECT_EQ(panel->menuShown, kFixedEntries + ", Größe ドラム");
  const SongState loaded = plugin.State();
  EXPECT_EQ(loaded.cells, song.cells);
  EXPECT_EQ(loaded.presetPath, ToUtf8(path));
  for (int i = 0; i < kParamCount; ++i) EXPECT_NEAR(loaded.params[i], song.params[i], 1e-12) << i;
  EXPECT_EQ(panel->TextAt(kNameReadout), "Delay Time");
}

TEST_F(PresetTest, AFailedSaveSaysSoAndChangesNothing) {
  const fs::path taken = folder / "Taken.qmxpreset";
  // A folder that bears the preset's name and isn't empty cannot be replaced by a file. The second
  // path fails for another reason: its parent folder is missing.
  Write(taken / "inside", "precious");
  for (const fs::path& path : {taken, root / "no such folder" / "Beat.qmxpreset"}) {
    Choose("Save Preset...", path);
  }
  EXPECT_EQ(panel->errorsShown, 2);
  EXPECT_EQ(plugin.State().presetPath, "Default");
  EXPECT_EQ(panel->TextAt(kBrowser), "Default");
  EXPECT_EQ(fs::file_size(taken / "inside"), 8U);
  // The one entry is the folder "Taken" itself.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1) << "a temporary file was left";
}

TEST_F(PresetTest, ASaveReplacesAFileAndTheDialogRemembersItsFolder) {
  Write(root / "Beat.qmxpreset", "old");
  Choose("Save Preset...", root / "Beat.qmxpreset");
  EXPECT_GT(fs::file_size(root / "Beat.qmxpreset"), 1000U);
  // Drops the notices of the save, so that the check at the end sees only those of the two
  // cancelled dialogs.
  TakeNotices();
  for (const char* command : {"Load Preset...", "Save Preset..."}) {
    Choose(command, {});
    EXPECT_EQ(panel->dialogFolder, root);
  }
  EXPECT_TRUE(plugin.notices.empty());
}

// Where the file system ignores case, both names mean one file and the old spelling may survive
// the save. The menu must show one entry in either case.
TEST_F(PresetTest, APresetSavedOverOneInCapitalsIsListed) {
  Write(folder / "Beat.QMXPRESET", "old");
  Choose("Save Preset...", folder / "Beat.qmxpreset");
  Pick(kBrowser, {});
  EXPECT_EQ(panel->menuShown, kFixedEntries + ", Beat");
}

TEST_F(PresetTest, TheMenuListsOnlyPresetsAndTheFoldersThatLeadToThem) {
  Pick(kBrowser, {});
  EXPECT_EQ(panel->menuShown, kFixedEntries);
  // Looking at the menu must not create the preset folder; only a save does.
  EXPECT_FALSE(fs::exists(folder));

  for (const char* name :
       {"A.QMXPRESET", "B.qmxpreset.bak", "C.qmxpreset.qmxpreset", ".qmxpreset", ".D.qmxpreset",
        ".hidden/E.qmxpreset", "Empty/Too/notes.txt", "Kits/Deep/Beat.qmxpreset"}) {
    Write(folder / name, FullPreset().dump());
  }
  Pick(kBrowser, {"Kits", "Deep", "Beat"});  // first in its menu, like "Save Preset..."
  EXPECT_EQ(panel->menuShown, kFixedEntries + ", Kits [Deep [Beat]]");
  EXPECT_EQ(panel->TextAt(kBrowser), "Beat");
}

// A scan that followed the link would find Kits again inside itself and nest without end.
TEST_F(PresetTest, TheScanDoesNotFollowALinkBackUpTheTree) {
  drumcomputer.presetBrowser->presetFolder = LINKED_PRESETS;
  Pick(kBrowser, {});
  EXPECT_EQ(panel->menuShown, kFixedEntries + ", Kits [Aside [Beat]]");
}

#ifdef _WIN32
// While the drive object lives, different folders count as the same file. A scan that trusted this
// alone would take each folder for its parent, and one that went by names would stop at the second
// Kit.
TEST_F(PresetTest, TheScanTellsFoldersApartOnADriveWithoutFileIds) {
  const NoFileIds drive;
  Write(folder / "Kit/Kit/Kit/Beat.qmxpreset", "");
  // Makes sure that the simulated drive is in effect, since the test would prove nothing without
  // it.
  ASSERT_TRUE(fs::equivalent(folder, root));
  Pick(kBrowser, {});
  EXPECT_EQ(panel->menuShown, kFixedEntries + ", Kit [Kit [Kit [Beat]]]");

  drumcomputer.presetBrowser->presetFolder = LINKED_PRESETS;
  Pick(kBrowser, {});
  EXPECT_EQ(panel->menuShown, kFixedEntries + ", Kits [Aside [Beat]]");
}
#endif

TEST_F(PresetTest, ALoadStopsSilentlyAtItsFirstFault) {
  // Parameters are applied in index order and then the cells, and nothing is rolled back. Without
  // "Rev Size", for example, parameters 0 to 85 stay applied, the cell is not reached and the
  // preset's name stays "Default". An empty object in place of the steps counts as an empty list.
  const struct {
    const char* patch;
    int paramsApplied;
    bool cellApplied, succeeds;
  } cases[] = {
      {R"({})", 89, true, true},
      {R"({"parameters": {"Master Gain": true}})", 0, false, false},
      {R"({"parameters": [1]})", 0, false, false},
      {R"({"parameters": {"Rev Size": null}})", 86, false, false},
      {R"({"steps": null})", 89, false, false},  // as a patch, null removes the member
      {R"({"steps": {}})", 89, false, true},
      {R"({"steps": 3})", 89, false, false},
      {R"({"steps": [{"sequence": 1, "step": 2, "velocity": 0.25}, {"step": 0}]})", 89, true,
       false},
  };
  const SongState before = plugin.State();
  for (const auto& [patch, paramsApplied, cellApplied, succeeds] : cases) {
    SCOPED_TRACE(patch);
    plugin.SetState(before);
    Json preset = FullPreset();
    preset.merge_patch(Json::parse(patch));
    // Text behind the closing brace must not matter, so every case carries some.
    Load(preset.dump() + " and then some");

    const SongState after = plugin.State();
    for (int i = 0; i < kParamCount; ++i) {
      // The continuous delay time is left as it was even by a load that succeeds.
      const bool applied = i < paramsApplied && i != kDelayTimeContinuous;
      EXPECT_EQ(after.params[i],
                applied ? drumcomputer.ParamAt(i).Info().maximum : before.params[i]);
    }
    EXPECT_EQ(after.cells[1][2], cellApplied ? 0.25 : 0.0);
    EXPECT_EQ(GetFileBaseName(after.presetPath), succeeds ? "Loaded" : "Default");
    EXPECT_EQ(panel->TextAt(kBrowser), succeeds ? "Loaded" : "Default");
  }
  EXPECT_EQ(panel->errorsShown, 0);
}

TEST_F(PresetTest, WhatIsNoPresetChangesNothing) {
  // The brackets open 100000 nested arrays, which would exhaust the stack of a parser that calls
  // itself for each level.
  for (const std::string& text :
       {std::string(), std::string("{\"para"), std::string(100000, '[')}) {
    Load(text);
  }
  Choose("Load Preset...", root / "Gone.qmxpreset");
  Choose("Load Preset...", root);
  EXPECT_TRUE(plugin.notices.empty());
}

TEST_F(PresetTest, OddNumbersAreReadWithoutOverflow) {
  Json preset = FullPreset();
  preset["parameters"]["Master Gain"] = 1e300;
  preset["parameters"]["SD Decay"] = -0.2;
  // Indices are cut towards zero, so 2.9 and -0.5 become row 2, step 0. Row 8 is one past the
  // last, and the huge indices must be refused before they are converted to an integer. A velocity
  // is kept as it is, even 1e300.
  preset["steps"] = Json::parse(R"([
      {"sequence": 1e300, "step": 0, "velocity": 1}, {"sequence": 0, "step": -1e300, "velocity": 1},
      {"sequence": 8, "step": 0, "velocity": 1}, {"sequence": 2.9, "step": -0.5, "velocity": 1},
      {"sequence": true, "step": 4294967299, "velocity": 1},
      {"sequence": 1, "step": 3, "velocity": 1e300}])");
  Load(preset.dump());
  SongState expected;
  expected.cells[2][0] = 1.0;
  expected.cells[1][3] = 1e300;
  EXPECT_EQ(plugin.State().cells, expected.cells);
  // Values outside 0 to 1 end at the limits of the range.
  EXPECT_EQ(Display(kMasterGain) + " " + Display(kSDDecay), "1.00 0.010");
}

}  // namespace
}  // namespace brevond::test
