// Sound effects: short synthesized blips, zaps and glitches, each from a fixed seed.
#include <algorithm>
#include <cmath>

#include "SoundTable.h"
#include "Synth.h"

namespace assetgen {
namespace {

using namespace synth;

float timeOf(std::size_t i) { return static_cast<float>(i) / kRate; }

// Ball on box: a bright neon "plink" whose pitch the game raises with the bonus counter.
Audio boxHit() {
  Audio a = monoBuffer(0.22f);
  Osc sq(Wave::Square, 0.3f), sine(Wave::Sine), noise(Wave::Noise, 0.5f, 11);
  Svf f;
  for (std::size_t i = 0; i < a.samples.size(); ++i) {
    const float t = timeOf(i);
    const float hz = 880.0f * (1.0f + 0.6f * std::exp(-t / 0.012f));
    const float body = 0.45f * sq.next(hz) * adEnv(t, 0.001f, 0.045f) + 0.6f * sine.next(hz * 2) * adEnv(t, 0.001f, 0.07f);
    const float click = noise.next(0) * adEnv(t, 0.0005f, 0.004f);
    a.samples[i] = f.next(body + click, 6000, 0.3f).low;
  }
  echo(a, 0.045f, 0.3f, 0.35f);
  normalise(a, 0.8f);
  declick(a);
  return a;
}

// Laser shot: a resonant saw diving from high to low, with a slap-back echo.
Audio laserShot() {
  Audio a = monoBuffer(0.5f);
  Osc saw(Wave::Saw), saw2(Wave::Saw), noise(Wave::Noise, 0.5f, 5);
  Svf f;
  for (std::size_t i = 0; i < a.samples.size(); ++i) {
    const float t = timeOf(i);
    const float hz = 120.0f + 2600.0f * std::exp(-t / 0.06f);
    const float src = saw.next(hz) + 0.7f * saw2.next(hz * 1.01f) + 0.2f * noise.next(0);
    const auto o = f.next(src, 400.0f + 7000.0f * std::exp(-t / 0.08f), 0.85f);
    a.samples[i] = softClip(1.5f * o.low) * adEnv(t, 0.002f, 0.11f);
  }
  echo(a, 0.07f, 0.35f, 0.4f);
  normalise(a, 0.75f);
  declick(a);
  return a;
}

// A box emerging: a soft upward shimmer of bell-like partials.
Audio createBox() {
  Audio a = monoBuffer(0.45f);
  const float notes[] = {76, 83, 88, 95};
  for (int n = 0; n < 4; ++n) {
    Osc s(Wave::Sine), s2(Wave::Sine);
    const float start = 0.04f * n, hz = noteHz(notes[n]);
    for (std::size_t i = 0; i < a.samples.size(); ++i) {
      const float t = timeOf(i) - start;
      if (t < 0) continue;
      a.samples[i] += (s.next(hz) + 0.3f * s2.next(hz * 2.76f)) * adEnv(t, 0.005f, 0.09f) * 0.3f;
    }
  }
  echo(a, 0.06f, 0.4f, 0.5f);
  normalise(a, 0.55f);
  declick(a);
  return a;
}

// Energy-field hum: a looping electrical drone; one second holds whole cycles of every part.
Audio energyHum() {
  Audio a = monoBuffer(1.0f);
  Osc s1(Wave::Saw), s2(Wave::Saw), sub(Wave::Sine), lfo(Wave::Sine);
  Svf f;
  // Settle the filter on a first pass so the loop point carries no transient.
  for (int pass = 0; pass < 2; ++pass)
    for (std::size_t i = 0; i < a.samples.size(); ++i) {
      const float wob = lfo.next(6.0f);
      const float src = s1.next(110.0f) + s2.next(111.0f + wob) + 1.2f * sub.next(55.0f);
      const float cut = 700.0f + 350.0f * wob;
      const float v = 0.45f * f.next(src, cut, 0.5f).low;
      if (pass == 1) a.samples[i] = softClip(v * (0.85f + 0.15f * wob));
    }
  normalise(a, 0.6f);
  return a;
}

// Ball on a solid field: an electric thump.
Audio fieldBounce() {
  Audio a = monoBuffer(0.3f);
  Osc s(Wave::Sine), buzz(Wave::Square, 0.5f), noise(Wave::Noise, 0.5f, 17);
  Svf f;
  for (std::size_t i = 0; i < a.samples.size(); ++i) {
    const float t = timeOf(i);
    const float hz = 55.0f + 180.0f * std::exp(-t / 0.03f);
    const float thump = s.next(hz) * adEnv(t, 0.001f, 0.09f);
    const float zap = f.next(buzz.next(hz * 4) + noise.next(0), 2500, 0.6f).band * adEnv(t, 0.001f, 0.03f);
    a.samples[i] = softClip(1.4f * thump + 0.5f * zap);
  }
  normalise(a, 0.8f);
  declick(a);
  return a;
}

// Ball on a wall: a short glassy tick.
Audio wallTick() {
  Audio a = monoBuffer(0.09f);
  Osc tri(Wave::Triangle), s(Wave::Sine);
  for (std::size_t i = 0; i < a.samples.size(); ++i) {
    const float t = timeOf(i);
    a.samples[i] = (tri.next(2350) * 0.6f + s.next(3520) * 0.4f) * adEnv(t, 0.0005f, 0.018f);
  }
  normalise(a, 0.7f);
  declick(a, 0.002f);
  return a;
}

// Digital corruption: sample-and-hold tones, bit-crushed noise bursts and stutters.
Audio glitchNoise(float seconds, std::uint64_t seed, float tone, float density, float crushBits) {
  Audio a = monoBuffer(seconds);
  Rng rng(seed);
  Osc sq(Wave::Square, 0.5f), noise(Wave::Noise, 0.5f, seed + 1);
  float hz = tone, level = 0, hold = 0;
  const float steps = std::pow(2.0f, crushBits);
  int downsample = 1, count = 0;
  float held = 0;
  for (std::size_t i = 0; i < a.samples.size(); ++i) {
    if (hold <= 0) {
      hold = rng.real(0.01f, 0.07f);
      hz = tone * std::pow(2.0f, rng.real(-1.5f, 2.0f));
      level = rng.real(0, 1) < density ? rng.real(0.3f, 1.0f) : 0.0f;
      downsample = rng.integer(1, 12);
    }
    hold -= 1.0f / kRate;
    const float v = level * (0.6f * sq.next(hz) + 0.5f * noise.next(0));
    if (count++ % downsample == 0) held = std::round(v * steps) / steps;
    a.samples[i] = held;
  }
  normalise(a, 0.6f);
  declick(a);
  return a;
}

Audio glitch1() { return glitchNoise(1.2f, 101, 420, 0.7f, 3); }
Audio glitchO() {
  Audio a = glitchNoise(0.9f, 202, 190, 0.8f, 4);
  // A descending "oh" of a broken machine under the crackle.
  Osc s(Wave::Saw);
  Svf f;
  for (std::size_t i = 0; i < a.samples.size(); ++i) {
    const float t = timeOf(i);
    a.samples[i] += 0.35f * f.next(s.next(220.0f * std::exp(-t * 1.2f)), 900, 0.7f).band * gateEnv(t, 0.02f, 0.7f, 0.2f);
  }
  normalise(a, 0.6f);
  declick(a);
  return a;
}
Audio glitchFon() {
  // Static background crackle; loops because its start and end are both quiet fades.
  Audio a = glitchNoise(2.0f, 303, 90, 0.45f, 5);
  Osc hum(Wave::Saw);
  Svf f;
  for (std::size_t i = 0; i < a.samples.size(); ++i)
    a.samples[i] = 0.7f * a.samples[i] + 0.25f * f.next(hum.next(50), 300, 0.4f).low;
  normalise(a, 0.5f);
  declick(a, 0.02f);
  return a;
}
Audio glitchAn() { return glitchNoise(0.45f, 404, 880, 0.9f, 3); }

// Stage won: a rising major arpeggio with a sparkling echo.
Audio winJingle() {
  Audio a = monoBuffer(1.9f);
  const float notes[] = {72, 76, 79, 84, 88, 91, 96};
  for (int n = 0; n < 7; ++n) {
    Osc sq(Wave::Square, 0.25f), s(Wave::Sine);
    Svf f;
    const float start = 0.09f * n, hz = noteHz(notes[n]);
    const float len = n == 6 ? 0.9f : 0.14f;
    for (std::size_t i = 0; i < a.samples.size(); ++i) {
      const float t = timeOf(i) - start;
      if (t < 0 || t > len + 0.4f) continue;
      const float env = gateEnv(t, 0.004f, len, 0.35f) * adEnv(t, 0.0f, n == 6 ? 0.6f : 0.25f);
      a.samples[i] += 0.3f * (f.next(sq.next(hz), 3500, 0.2f).low + 0.6f * s.next(hz * 2)) * env;
    }
  }
  echo(a, 0.18f, 0.35f, 0.5f);
  normalise(a, 0.8f);
  declick(a);
  return a;
}

// Menu tap: a soft round blip.
Audio tap() {
  Audio a = monoBuffer(0.1f);
  Osc s(Wave::Sine);
  for (std::size_t i = 0; i < a.samples.size(); ++i) {
    const float t = timeOf(i);
    a.samples[i] = s.next(1300.0f - 500.0f * t * 10) * adEnv(t, 0.002f, 0.025f);
  }
  normalise(a, 0.6f);
  declick(a, 0.002f);
  return a;
}

// Button confirm: two quick rising tones.
Audio tapButton() {
  Audio a = monoBuffer(0.26f);
  Osc s(Wave::Square, 0.4f), s2(Wave::Sine);
  Svf f;
  for (std::size_t i = 0; i < a.samples.size(); ++i) {
    const float t = timeOf(i);
    const float hz = t < 0.07f ? noteHz(79) : noteHz(86);
    const float env = t < 0.07f ? adEnv(t, 0.002f, 0.03f) : adEnv(t - 0.07f, 0.002f, 0.06f);
    a.samples[i] = (0.5f * f.next(s.next(hz), 3000, 0.2f).low + 0.5f * s2.next(hz * 2)) * env;
  }
  echo(a, 0.05f, 0.25f, 0.3f);
  normalise(a, 0.65f);
  declick(a, 0.002f);
  return a;
}

// Demo click target hit: a popping chirp.
Audio clicked() {
  Audio a = monoBuffer(0.14f);
  Osc s(Wave::Triangle);
  for (std::size_t i = 0; i < a.samples.size(); ++i) {
    const float t = timeOf(i);
    a.samples[i] = s.next(400.0f + 1800.0f * t / 0.14f) * adEnv(t, 0.002f, 0.04f);
  }
  normalise(a, 0.7f);
  declick(a, 0.002f);
  return a;
}

}  // namespace

std::vector<SoundSpec> effectSounds() {
  return {{"sndBoxLaserOut", boxHit}, {"sndBoxLaser", laserShot},  {"sndCreateBox", createBox},
          {"sndEnergy", energyHum},   {"sndField", fieldBounce},   {"sndTickWall", wallTick},
          {"sndGlitch1", glitch1},    {"sndGlitchO", glitchO},     {"sndGlitchFon", glitchFon},
          {"sndGlitchAn", glitchAn},  {"sndWin", winJingle},       {"sndTap", tap},
          {"sndTapBut", tapButton},   {"sndClicked", clicked}};
}

const std::vector<SoundSpec>& soundTable() {
  static const std::vector<SoundSpec> table = [] {
    std::vector<SoundSpec> all = effectSounds();
    for (SoundSpec& s : musicSounds()) all.push_back(std::move(s));
    return all;
  }();
  return table;
}

}  // namespace assetgen
