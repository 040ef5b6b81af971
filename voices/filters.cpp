/*
 * Turns frequencies, time constants and damping into the coefficients that the inline Process
 * methods apply to each sample. The state-variable filter remembers its settings and recomputes
 * after every change, while a first-order filter keeps only the result and must be designed again
 * when the rate changes.
 */
#include "voices/filters.h"

#include <algorithm>
#include <cmath>

#include "voices/signal_math.h"

namespace brevond {
namespace {

constexpr double kHighestCutoffHz = 20000.0;

/// The bilinear transform's prewarped frequency. Beyond half the rate it would turn negative and
/// make a filter unstable, so the frequency stops just short of that.
double Prewarp(double hz, double rate) { return std::tan(kPi * std::min(hz, 0.49 * rate) / rate); }

double PoleAt(double hz, double rate) { return std::exp(-2.0 * kPi * hz / rate); }

}  // namespace

StateVariableFilter::StateVariableFilter(SvfMode initialMode, double hz, double initialDamping) {
  SetMode(initialMode);
  SetCutoff(hz);
  SetDamping(initialDamping);
}

void StateVariableFilter::SetCutoff(double hz) {
  // Only the fixed limit is stored. The one that depends on the rate is applied in Prewarp, so a
  // cutoff of 20000 Hz acts as 15680 at a rate of 32000 and recovers when the rate rises.
  cutoff = std::min(kHighestCutoffHz, hz);
  UpdateCoefficients();
}

void StateVariableFilter::SetDamping(double r) {
  damping = r;
  UpdateCoefficients();
}

void StateVariableFilter::SetSampleRate(double rate) {
  sampleRate = rate;
  UpdateCoefficients();
}

void StateVariableFilter::UpdateCoefficients() {
  g = Prewarp(cutoff, sampleRate);
  k1 = 2.0 * damping + g;
  const double k2 = 2.0 * damping * g + 1.0 + g * g;
  // Inverted once here, so that Process can solve its feedback loop for each sample without a
  // division.
  inverseK2 = 1.0 / k2;
}

template <std::floating_point Sample>
void FirstOrderFilter<Sample>::DesignHighPass(double hz, double rate) {
  const double t = Prewarp(hz, rate);
  // At a quarter of the rate t is 1 and a is 0, which leaves the plain difference x[n] - x[n-1].
  const double a = (t - 1.0) / (t + 1.0);
  SetCoefficients(1.0 - a, a - 1.0, a);
}

template <std::floating_point Sample>
void FirstOrderFilter<Sample>::DesignLowPass(double hz, double rate) {
  const double p = PoleAt(hz, rate);
  // The recursion subtracts a1, so a pole at p is stored as -p. The factor 1 - p makes the gain 1
  // at DC.
  SetCoefficients(1.0 - p, 0.0, -p);
}

template <std::floating_point Sample>
void FirstOrderFilter<Sample>::DesignLowPassTime(double tau, double rate) {
  const double p = DecayFactor(tau, rate);
  SetCoefficients(1.0 - p, 0.0, -p);
}

template <std::floating_point Sample>
void FirstOrderFilter<Sample>::DesignPreEmphasis(double hz, double rate) {
  const double p = PoleAt(hz, rate);
  // Needs a frequency above 0, since p would otherwise be 1 and the division would fail.
  SetCoefficients(1.0 / (1.0 - p), p / (p - 1.0), 0.0);
}

template <std::floating_point Sample>
void FirstOrderFilter<Sample>::DesignRcLowPass(double rc, double rate) {
  const double period = 1.0 / rate;
  const double b = period / (rc + period);
  SetCoefficients(b, b, (period - rc) / (period + rc));
}

template <std::floating_point Sample>
void FirstOrderFilter<Sample>::DesignRcHighPass(double c, double tau, double rate) {
  const double period = 1.0 / rate;
  // `c` scales only the input side, so it sets the gain without moving the pole.
  const double b = c / (period + tau);
  SetCoefficients(b, -b, (period - tau) / (period + tau));
}

template <std::floating_point Sample>
void FirstOrderFilter<Sample>::SetCoefficients(double newB0, double newB1, double newA1) {
  b0 = static_cast<Sample>(newB0);
  b1 = static_cast<Sample>(newB1);
  a1 = static_cast<Sample>(newA1);
}

// The designs are defined in this source file, so other files can link only against the types
// instantiated here.
template class FirstOrderFilter<float>;
template class FirstOrderFilter<double>;

}  // namespace brevond
