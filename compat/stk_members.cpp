// The out-of-line members of STK that Brevond links, for a target that has STK's headers but not
// its library. They do what the headers document, for the arguments that Brevond passes. A test
// holds the sound of this build against that of one on the real library.
#include <stk/Echo.h>
#include <stk/FreeVerb.h>

#include <algorithm>
#include <cmath>

namespace stk {

// Stk

StkFloat Stk::srate_ = SRATE;
std::ostringstream Stk::oStream_;

Stk::Stk() : ignoreSampleRateChange_(false) {}
Stk::~Stk() = default;
void Stk::sampleRateChanged(StkFloat /*newRate*/, StkFloat /*oldRate*/) {}
// Inline members refer to it, but Brevond gives them nothing to warn about.
void Stk::handleError(StkError::Type /*type*/) const {}

// StkFrames

StkFrames::StkFrames(unsigned int nFrames, unsigned int nChannels)
    : data_(nullptr),
      dataRate_(Stk::sampleRate()),
      nFrames_(0),
      nChannels_(0),
      size_(0),
      bufferSize_(0) {
  StkFrames::resize(nFrames, nChannels, 0.0);
}

StkFrames::~StkFrames() { delete[] data_; }

StkFrames& StkFrames::operator=(const StkFrames& f) {
  if (this == &f) return *this;
  resize(f.nFrames_, f.nChannels_);
  std::copy_n(f.data_, size_, data_);
  return *this;
}

void StkFrames::resize(size_t nFrames, unsigned int nChannels) {
  const size_t size = nFrames * nChannels;
  if (size > bufferSize_) {
    auto* larger = new StkFloat[size];  // first, so that a failure leaves the frames usable
    delete[] data_;
    data_ = larger;
    bufferSize_ = size;
  }
  nFrames_ = nFrames;
  nChannels_ = nChannels;
  size_ = size;
}

void StkFrames::resize(size_t nFrames, unsigned int nChannels, StkFloat value) {
  StkFrames::resize(nFrames, nChannels);
  std::fill_n(data_, size_, value);
}

// Delay

Delay::Delay(unsigned long delay, unsigned long maxDelay) : inPoint_(0), outPoint_(0), delay_(0) {
  setMaximumDelay(maxDelay);
  setDelay(delay);
}

Delay::~Delay() = default;

void Delay::setMaximumDelay(unsigned long delay) {
  if (delay >= inputs_.size()) inputs_.resize(size_t{delay} + 1, 1, 0.0);
}

void Delay::setDelay(unsigned long delay) {
  if (delay > getMaximumDelay()) return;
  outPoint_ = inPoint_ >= delay ? inPoint_ - delay : inPoint_ + inputs_.size() - delay;
  delay_ = delay;
}

// OnePole

OnePole::OnePole(StkFloat thePole) {
  b_.resize(1);
  a_.resize(2, 1.0);
  inputs_.resize(1, 1, 0.0);
  outputs_.resize(2, 1, 0.0);
  setPole(thePole);
}

OnePole::~OnePole() = default;

void OnePole::setPole(StkFloat thePole) {
  b_[0] = 1.0 - std::abs(thePole);
  a_[1] = -thePole;
}

// Echo

Echo::Echo(unsigned long maximumDelay) : length_(0) {
  effectMix_ = 0.5;
  setMaximumDelay(maximumDelay);
  setDelay(maximumDelay / 2);
}

void Echo::clear() {
  delayLine_.clear();
  lastFrame_[0] = 0.0;
}

void Echo::setMaximumDelay(unsigned long delay) {
  if (delay == 0) return;
  delayLine_.setMaximumDelay(delay);
  length_ = delay;
}

void Echo::setDelay(unsigned long delay) {
  if (delay <= length_) delayLine_.setDelay(delay);
}

// FreeVerb

const StkFloat FreeVerb::fixedGain = 0.015;
const StkFloat FreeVerb::scaleWet = 3.0;
const StkFloat FreeVerb::scaleDry = 2.0;
const StkFloat FreeVerb::scaleDamp = 0.4;
const StkFloat FreeVerb::scaleRoom = 0.28;
const StkFloat FreeVerb::offsetRoom = 0.7;
int FreeVerb::cDelayLengths[] = {1617, 1557, 1491, 1422, 1356, 1277, 1188, 1116};
int FreeVerb::aDelayLengths[] = {225, 556, 441, 341};

FreeVerb::FreeVerb()
    : g_(0.5),
      gain_(fixedGain),
      roomSizeMem_(0.75 * scaleRoom + offsetRoom),
      dampMem_(0.25 * scaleDamp),
      width_(1.0),
      frozenMode_(false) {
  lastFrame_.resize(1, 2, 0.0);
  effectMix_ = 0.75;
  update();
  for (int i = 0; i < nCombs; ++i) {
    combDelayL_[i].setDelay(cDelayLengths[i]);
    combDelayR_[i].setDelay(cDelayLengths[i] + stereoSpread);
  }
  for (int i = 0; i < nAllpasses; ++i) {
    allPassDelayL_[i].setDelay(aDelayLengths[i]);
    allPassDelayR_[i].setDelay(aDelayLengths[i] + stereoSpread);
  }
}

FreeVerb::~FreeVerb() = default;

void FreeVerb::setEffectMix(StkFloat mix) {
  effectMix_ = std::clamp(mix, 0.0, 1.0);
  update();
}

void FreeVerb::setRoomSize(StkFloat value) {
  roomSizeMem_ = value * scaleRoom + offsetRoom;
  update();
}

void FreeVerb::setDamping(StkFloat value) {
  dampMem_ = value * scaleDamp;
  update();
}

void FreeVerb::update() {
  const StkFloat wet = scaleWet * effectMix_;
  const StkFloat dry = scaleDry * (1.0 - effectMix_);
  wet1_ = wet / (wet + dry) * (1.0 + width_) / 2.0;
  wet2_ = wet / (wet + dry) * (1.0 - width_) / 2.0;
  dry_ = dry / (wet + dry);
  roomSize_ = roomSizeMem_;
  damp_ = dampMem_;
  for (OnePole& lowPass : combLPL_) lowPass.setPole(damp_);
  for (OnePole& lowPass : combLPR_) lowPass.setPole(damp_);
}

// Like the library, this empties the lines but leaves the combs' low-passes their one sample.
void FreeVerb::clear() {
  for (Delay& line : combDelayL_) line.clear();
  for (Delay& line : combDelayR_) line.clear();
  for (Delay& line : allPassDelayL_) line.clear();
  for (Delay& line : allPassDelayR_) line.clear();
  lastFrame_[0] = lastFrame_[1] = 0.0;
}

}  // namespace stk
