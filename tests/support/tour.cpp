/*
 * Keeps one plugin instance running through four legs, so that the reverb and delay state of one
 * leg meets the sample rate of the next. Each leg renders one second with the settings it
 * inherits, then two seconds with its own.
 */
#include "tests/support/tour.h"

#include "tools/host/demo_song.h"

namespace brevond::test {

std::vector<double> RenderTour(vst2::EntryFunction entry) {
  const struct {
    int rate;
    const char *size, *damp, *tempo, *division;
  } legs[] = {{44100, "0.6", "0.5", "112", "1/8D"},
              {96000, "1", "1", "187.3", "1/32T"},
              {22050, "0", "0", "45", "1/1D"},
              {48000, "0.9", "0.2", "140", "1/4"}};

  host::HostedPlugin plugin(entry);
  host::LoadDemoSong(plugin);
  host::Stereo sound;
  for (const auto& leg : legs) {
    plugin.SetSampleRate(leg.rate);  // in the middle of the last leg's tails
    sound.Append(plugin.Render(leg.rate));
    plugin.Set("Rev Size", leg.size);
    plugin.Set("Rev Damp", leg.damp);
    plugin.Set("Tempo", leg.tempo);
    plugin.Set("Delay Time", leg.division);
    sound.Append(plugin.Render(2 * leg.rate));
  }
  sound.left.insert(sound.left.end(), sound.right.begin(), sound.right.end());
  return sound.left;
}

}  // namespace brevond::test
