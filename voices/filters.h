// The voices' filters. Frequencies and rates are in Hz, time constants in seconds.
#pragma once

#include <concepts>
#include <cstdint>

namespace brevond {

enum SvfMode : int32_t { kSvfLowpass, kSvfBandpass, kSvfHighpass, kSvfLowBand };

/// A two-integrator state-variable filter in topology-preserving form. Nothing ever clears its
/// states, so a hit starts on whatever the last one left ringing.
class StateVariableFilter {
 public:
  StateVariableFilter(SvfMode initialMode, double hz, double initialDamping);

  /// At most 20000 Hz is kept. The filter stays stable whatever the cutoff is next to the rate.
  void SetCutoff(double hz);
  void SetDamping(double r);
  void SetSampleRate(double rate);
  void SetMode(SvfMode newMode) { mode = newMode; }

  double Process(double x) {
    const double hp = (x - (s1 * k1 + s2)) * inverseK2;
    const double bp = g * hp + s1;
    s1 = g * hp + bp;
    const double lp = g * bp + s2;
    s2 = g * bp + lp;
    if (mode == kSvfHighpass) return hp;
    if (mode == kSvfBandpass) return bp;
    return mode == kSvfLowpass ? lp : lp + bp;
  }

 private:
  void UpdateCoefficients();

  double sampleRate = 48000.0;
  double g = 0.0;
  double damping = 0.0;
  double s1 = 0.0;
  double s2 = 0.0;
  double cutoff = 1000.0;
  SvfMode mode = kSvfLowpass;
  double k1 = 0.0;
  double inverseK2 = 0.0;
};

/// y[n] = b0 x[n] + b1 x[n-1] - a1 y[n-1], stored and computed in the precision of `Sample`.
/// It passes its input unchanged until it is designed; a design keeps the states.
template <std::floating_point Sample>
class FirstOrderFilter {
 public:
  /// Gain 0 at DC, and 2 (not 1) toward half the rate.
  void DesignHighPass(double hz, double rate);
  void DesignLowPass(double hz, double rate);
  void DesignLowPassTime(double tau, double rate);
  /// The inverse of DesignLowPass: gain 1 at DC, rising above `hz`.
  void DesignPreEmphasis(double hz, double rate);
  void DesignRcLowPass(double rc, double rate);
  /// Gain `c` / `tau` toward half the rate.
  void DesignRcHighPass(double c, double tau, double rate);

  void Clear() { x1 = y1 = 0; }

  Sample Process(std::floating_point auto input) {
    const auto x = static_cast<Sample>(input);
    y1 = b0 * x + b1 * x1 - a1 * y1;
    x1 = x;
    return y1;
  }

 private:
  void SetCoefficients(double newB0, double newB1, double newA1);

  Sample x1 = 0;
  Sample y1 = 0;
  Sample b0 = 1;
  Sample b1 = 0;
  Sample a1 = 0;
};

}  // namespace brevond
