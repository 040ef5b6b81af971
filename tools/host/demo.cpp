// Plays the demo song with the real DLL.
//   demo DLL WAV PNG   writes a few bars of it, and a picture of the editor while it plays
//   demo DLL           plays it with the editor open, until the window is closed
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#include <windows.h>
// Needs the types of the header above.
#include <mmsystem.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <thread>

#include "tools/host/demo_song.h"
#include "tools/host/host_window.h"
#include "tools/host/plugin_library.h"

namespace brevond::host {
namespace {

using namespace std::chrono_literals;

constexpr int kRate = 48000;
// Four beats of 60 seconds over the tempo: 48000 * 240 / 112 is 102857 after the fraction is
// dropped.
constexpr int kBarFrames = static_cast<int>(kRate * 240 / kDemoTempo);
// Stereo with 16 bits a sample, so a frame takes 4 bytes and a second 192000.
constexpr WAVEFORMATEX kFormat{WAVE_FORMAT_PCM, 2, kRate, kRate * 4, 4, 16, 0};

// Interleaves left and right. Clamping comes before the conversion because a louder sample would
// not fit 16 bits: 1.5 becomes 32767, just as 1.0 does.
std::vector<int16_t> ToPcm(const Stereo& sound) {
  std::vector<int16_t> pcm;
  for (size_t i = 0; i < sound.left.size(); ++i) {
    for (const double sample : {sound.left[i], sound.right[i]}) {
      pcm.push_back(static_cast<int16_t>(std::lround(std::clamp(sample, -1.0, 1.0) * 32767.0)));
    }
  }
  return pcm;
}

void WriteWave(const char* path, const std::vector<int16_t>& pcm) {
  constexpr uint32_t kFormatSize = 16;
  const auto dataSize = static_cast<uint32_t>(pcm.size() * sizeof pcm[0]);
  // Counts what follows the size field itself: 4 bytes of "WAVE", two section headers of 8 bytes,
  // the format and the samples.
  const uint32_t fileSize = 20 + kFormatSize + dataSize;
  std::ofstream file(path, std::ios::binary);
  // Size and count are separate because the RIFF size covers the rest of the file, while only 4
  // bytes are written along with it.
  const auto section = [&](const char* name, uint32_t size, const void* data, uint32_t count) {
    file << name;
    file.write(reinterpret_cast<const char*>(&size), sizeof size);
    file.write(static_cast<const char*>(data), count);
  };
  section("RIFF", fileSize, "WAVE", 4);
  // Writes the first 16 bytes of the structure, which leaves out its last field, the size of extra
  // format data.
  section("fmt ", kFormatSize, &kFormat, kFormatSize);
  section("data", dataSize, pcm.data(), dataSize);
  // A stream remembers failure, so this one check also catches a file that did not open or an
  // earlier write that failed.
  if (!file.flush()) throw std::runtime_error(std::string("cannot write ") + path);
}

void WriteSound(vst2::EntryFunction entry, const char* path) {
  HostedPlugin plugin(entry, kRate);
  plugin.Render(kRate / 10);  // lets the gains fade in before the first hit
  LoadDemoSong(plugin);
  // Four bars of the groove, then two seconds after the stop for the echoes and the reverb to ring
  // out.
  Stereo sound = plugin.Render(4 * kBarFrames);
  plugin.Set("Sequencer", "Stop");
  sound.Append(plugin.Render(2 * kRate));
  WriteWave(path, ToPcm(sound));
}

void WritePicture(HostedPlugin& plugin, const HostWindow& window, const char* path) {
  // A beat is 102857 / 4 = 25714 frames, so this renders 25814.
  plugin.Render(kBarFrames / 4 + 100);  // just into the second beat
  // The editor draws on this thread's messages, so they must run before the picture is taken.
  PumpMessages(500ms);
  const Picture picture = window.Screenshot();
  if (stbi_write_png(path, picture.width, picture.height, 3, picture.pixels.data(), 0) == 0) {
    throw std::runtime_error(std::string("cannot write ") + path);
  }
}

/// Renders in real time: to the sound card if there is one, else just for the lamps.
void Play(const std::stop_token& stop, HostedPlugin& plugin) {
  constexpr auto kBufferTime = 20ms;
  // 48000 * 20 / 1000 gives 960 frames.
  constexpr int kBufferFrames = kRate * kBufferTime.count() / 1000;
  struct Buffer {
    std::vector<int16_t> pcm;
    WAVEHDR header{};
  };
  // Used in turn, which queues up to 80 ms of sound. The device reads the samples from here while
  // they play, so a buffer may be refilled only after the wait below has seen it released.
  std::array<Buffer, 4> buffers;
  HWAVEOUT device = nullptr;
  const bool audible = waveOutOpen(&device, WAVE_MAPPER, &kFormat, 0, 0, CALLBACK_NULL) == 0;

  for (size_t turn = 0; !stop.stop_requested(); ++turn) {
    auto& [pcm, header] = buffers[turn % buffers.size()];
    while (waveOutUnprepareHeader(device, &header, sizeof header) == WAVERR_STILLPLAYING) Sleep(1);
    pcm = ToPcm(plugin.Render(kBufferFrames));
    header = {};
    header.lpData = reinterpret_cast<char*>(pcm.data());
    // 960 frames of 4 bytes are 3840 bytes.
    header.dwBufferLength = kBufferFrames * kFormat.nBlockAlign;
    waveOutPrepareHeader(device, &header, sizeof header);
    // Writing returns at once, and with a sound card the wait for a free buffer sets the pace.
    // Without one, or when the write fails, this sleep does.
    if (!audible || waveOutWrite(device, &header, sizeof header) != 0) Sleep(kBufferTime.count());
  }
  // Makes the device give back the buffers still queued before they are destroyed on return.
  waveOutReset(device);
  waveOutClose(device);
}

void Run(const std::vector<const char*>& arguments) {
  if (arguments.size() != 1 && arguments.size() != 3) {
    throw std::runtime_error("usage: demo DLL [WAV PNG]");
  }
  const bool toFiles = arguments.size() == 3;
  const PluginLibrary library(arguments[0]);
  if (toFiles) WriteSound(library.Entry(), arguments[1]);

  HostedPlugin plugin(library.Entry(), kRate);
  LoadDemoSong(plugin);
  HostWindow window(plugin);
  if (!window.OpenEditor()) throw std::runtime_error("the editor did not open");
  if (toFiles) {
    WritePicture(plugin, window, arguments[2]);
    return;
  }
  // From here on the frame is the editor's own window, so closing that window ends the loop below.
  window.PromoteEditor();
  // Declared last, so on leaving it is stopped and joined before the window and the plug-in go.
  const std::jthread audio(&Play, std::ref(plugin));
  while (IsWindow(window.Frame())) {
    PumpMessages(100ms);
    // Nobody reads the notices here, and without this the list would keep growing.
    plugin.notices.clear();
  }
}

}  // namespace
}  // namespace brevond::host

int main(int argc, char** argv) {
  try {
    brevond::host::Run({argv + 1, argv + argc});
    return 0;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
