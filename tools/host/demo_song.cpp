/*
 * Holds a fixed song as two tables, one of step patterns and one of parameter texts, and loads it
 * into a hosted plug-in. The patterns go in as part of the plug-in's state, while tempo, shuffle
 * and sound settings are sent afterwards by parameter name. The sequencer is started by the very
 * last setting, so playing begins with the whole song in place.
 */
#include "tools/host/demo_song.h"

namespace brevond::host {
namespace {

// One string of 16 steps for each row, in row order. The number of strings also sets how many
// shuffle parameters are written.
constexpr std::string_view kPattern[] = {
    "X.....x.X..x..x.",  // bass drum
    "....X.......X..x",  // snare
    "..........x...X.",  // low tom
    ".........x...x..",  // high tom
    "Xx.xXx.xXx.xXx..",  // closed hat
    "..X...x...X...x.",  // open hat
    "....X.......X...",  // clap
    "...x...X...x....",  // rim shot
};

// Names and values are given as text, as a user would read them. Keep the sequencer entry at the
// end.
constexpr std::pair<const char*, const char*> kSettings[] = {
    {"Master Gain", "0.42"}, {"BD Gain", "0.85"},    {"BD Pitch", "-2"},    {"BD Decay", "0.42"},
    {"BD Click", "0.7"},     {"SD Gain", "0.42"},    {"SD Pitch", "5"},     {"SD Decay", "0.07"},
    {"SD Snappy", "0.8"},    {"LT Gain", "0.3"},     {"LT Pitch", "-2"},    {"LT Decay", "0.14"},
    {"HT Gain", "0.28"},     {"HT Pitch", "-7"},     {"HT Decay", "0.09"},  {"CH Gain", "0.2"},
    {"CH Decay", "0.018"},   {"CH Tone", "0.7"},     {"OH Gain", "0.16"},   {"OH Decay", "0.08"},
    {"OH M/N", "0.35"},      {"CL Gain", "0.4"},     {"CL Decay", "0.04"},  {"RS Gain", "0.3"},
    {"RS Tone", "0.65"},     {"Pan Ch 3", "-0.5"},   {"Pan Ch 4", "0.5"},   {"Pan Ch 5", "0.25"},
    {"Pan Ch 6", "-0.25"},   {"Pan Ch 8", "-0.6"},   {"Del Send 4", "0.5"}, {"Del Send 8", "0.8"},
    {"Delay Time", "1/8D"},  {"Delay FB", "0.6"},    {"Rev Send 2", "0.3"}, {"Rev Send 3", "0.25"},
    {"Rev Send 4", "0.25"},  {"Rev Send 7", "0.55"}, {"Rev Send 8", "0.3"}, {"Rev Size", "0.6"},
    {"Rev Mix", "0.4"},      {"Sequencer", "Run"},
};

}  // namespace

void LoadDemoSong(const HostedPlugin& plugin) {
  // Starts from the plug-in's present state and replaces just the preset path and the rows, so the
  // rest of the state goes back as it was.
  SongState state = plugin.State();
  state.presetPath = "Night Shift";
  for (int row = 0; row < std::ssize(kPattern); ++row) state.SetRow(row, kPattern[row]);
  plugin.SetState(state);

  plugin.Set("Tempo", std::to_string(kDemoTempo));
  for (int row = 0; row < std::ssize(kPattern); ++row) {
    // Rows count from 0 but parameter names from 1: row 0 is set through "Shuffle Ch 1".
    plugin.Set("Shuffle Ch " + std::to_string(row + 1), "58 %");
  }
  for (const auto& [name, text] : kSettings) plugin.Set(name, text);
}

}  // namespace brevond::host
