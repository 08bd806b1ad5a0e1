// The three music loops: a small step sequencer with drums, bass, arpeggio, pads and a lead.
// Everything is written into a circular stereo buffer, so tails wrap and every loop is seamless.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "SoundTable.h"
#include "Synth.h"

namespace assetgen {
namespace {

using namespace synth;

// One voice of the mix: interleaved stereo, wrapping at the loop length.
class Bus {
 public:
  explicit Bus(std::size_t frames) : l_(frames, 0.0f), r_(frames, 0.0f) {}
  std::size_t frames() const { return l_.size(); }
  /// Renders `voice(t)` from frame `start` for `seconds`, panned -1 (left) .. 1 (right).
  void note(std::size_t start, float seconds, float pan, float gain, const std::function<float(float)>& voice) {
    const auto n = static_cast<std::size_t>(seconds * kRate);
    const float gl = gain * std::sqrt(0.5f * (1 - pan)), gr = gain * std::sqrt(0.5f * (1 + pan));
    for (std::size_t i = 0; i < n; ++i) {
      const float v = voice(static_cast<float>(i) / kRate);
      const std::size_t k = (start + i) % l_.size();
      l_[k] += v * gl;
      r_[k] += v * gr;
    }
  }
  /// Ping-pong echo, computed twice round the loop so its tail is in steady state at the seam.
  void echo(float seconds, float feedback, float wet) {
    const std::size_t n = l_.size(), d = static_cast<std::size_t>(seconds * kRate) % n;
    std::vector<float> tl(n, 0.0f), tr(n, 0.0f);
    for (int pass = 0; pass < 2; ++pass)
      for (std::size_t i = 0; i < n; ++i) {
        const std::size_t from = (i + n - d) % n;
        tl[i] = (r_[from] + tr[from]) * feedback;
        tr[i] = (l_[from] + tl[from]) * feedback;
      }
    for (std::size_t i = 0; i < n; ++i) {
      l_[i] += tl[i] * wet;
      r_[i] += tr[i] * wet;
    }
  }
  void mixInto(Bus& out, float gain, const std::vector<float>* duck = nullptr) const {
    for (std::size_t i = 0; i < l_.size(); ++i) {
      const float k = gain * (duck ? (*duck)[i] : 1.0f);
      out.l_[i] += l_[i] * k;
      out.r_[i] += r_[i] * k;
    }
  }
  Audio toAudio() const {
    Audio a;
    a.channels = 2;
    a.sampleRate = kRate;
    a.samples.resize(l_.size() * 2);
    for (std::size_t i = 0; i < l_.size(); ++i) {
      a.samples[2 * i] = softClip(l_[i]);
      a.samples[2 * i + 1] = softClip(r_[i]);
    }
    return a;
  }

 private:
  std::vector<float> l_, r_;
};

// --- instruments: each returns a voice, a function of the time since the note began ---

std::function<float(float)> kick() {
  return [osc = Osc(Wave::Sine)](float t) mutable {
    const float hz = 42.0f + 110.0f * std::exp(-t / 0.035f);
    return softClip(1.6f * osc.next(hz) * adEnv(t, 0.001f, 0.22f));
  };
}

std::function<float(float)> snare(std::uint64_t seed) {
  return [noise = Osc(Wave::Noise, 0.5f, seed), tone = Osc(Wave::Sine), f = Svf()](float t) mutable {
    const float n = f.next(noise.next(0), 2200, 0.3f).band;
    return 1.3f * n * adEnv(t, 0.001f, 0.11f) + 0.5f * tone.next(190) * adEnv(t, 0.001f, 0.04f);
  };
}

std::function<float(float)> hat(std::uint64_t seed, float decay) {
  return [noise = Osc(Wave::Noise, 0.5f, seed), f = Svf(), decay](float t) mutable {
    return f.next(noise.next(0), 9000, 0.2f).high * adEnv(t, 0.0005f, decay);
  };
}

std::function<float(float)> bass(float hz, float length) {
  return [saw = Osc(Wave::Saw), sub = Osc(Wave::Square, 0.5f), f = Svf(), hz, length](float t) mutable {
    const float src = saw.next(hz) + 0.5f * sub.next(hz * 0.5f);
    const float cut = 160.0f + 1400.0f * std::exp(-t / 0.07f);
    return 0.8f * f.next(src, cut, 0.55f).low * gateEnv(t, 0.003f, length, 0.04f);
  };
}

std::function<float(float)> pluck(float hz, float decay, float bright) {
  return [sq = Osc(Wave::Square, 0.27f), saw = Osc(Wave::Saw), f = Svf(), hz, decay, bright](float t) mutable {
    const float src = sq.next(hz) + 0.5f * saw.next(hz * 1.005f);
    return 0.5f * f.next(src, bright * (0.35f + 0.65f * std::exp(-t / 0.05f)), 0.35f).low * adEnv(t, 0.002f, decay);
  };
}

std::function<float(float)> pad(float hz, float length, float detune) {
  return [a = Osc(Wave::Saw), b = Osc(Wave::Saw), c = Osc(Wave::Triangle), f = Svf(), hz, length, detune](float t) mutable {
    const float src = a.next(hz * (1 + detune)) + b.next(hz * (1 - detune)) + 0.8f * c.next(hz * 2);
    return 0.22f * f.next(src, 1300.0f, 0.25f).low * gateEnv(t, 0.35f, length, 0.7f);
  };
}

std::function<float(float)> lead(float hz, float length) {
  return [tri = Osc(Wave::Triangle), s = Osc(Wave::Square, 0.5f), vib = Osc(Wave::Sine), f = Svf(), hz, length](float t) mutable {
    const float v = 1.0f + 0.006f * vib.next(5.5f) * std::min(1.0f, t * 3);
    const float src = tri.next(hz * v) + 0.35f * s.next(hz * v);
    return 0.45f * f.next(src, 2600, 0.3f).low * gateEnv(t, 0.01f, length, 0.15f);
  };
}

// --- songs ---

using Pattern = const char*;  // 16 steps; 'x' strong hit, 'o' soft hit, '.' rest

struct Song {
  float bpm;
  int root;                                // MIDI note of the key's tonic, bass octave
  std::vector<std::array<int, 3>> chords;  // triads as semitones above the root
  int barsPerChord;
  int repeats;                             // passes through the progression
  Pattern kick, snare, hat, openHat;
  Pattern bass;                            // 'x' root, 'o' fifth, '^' octave
  Pattern arp;                             // where arpeggio notes fall
  float arpBright;
  bool leadLine;
  float swing;                             // delay of odd 16ths, in steps
  std::uint64_t seed;
};

bool hit(Pattern p, int step) { return p[step % 16] != '.'; }
float accent(Pattern p, int step) { return p[step % 16] == 'x' ? 1.0f : 0.55f; }

Audio render(const Song& s) {
  const float stepSec = 60.0f / s.bpm / 4.0f;
  const int bars = static_cast<int>(s.chords.size()) * s.barsPerChord * s.repeats;
  const int steps = bars * 16;
  const auto stepFrames = static_cast<std::size_t>(stepSec * kRate);
  const std::size_t frames = stepFrames * static_cast<std::size_t>(steps);
  Bus drums(frames), low(frames), pads(frames), arps(frames), master(frames);
  std::vector<float> duck(frames, 1.0f);
  Rng rng(s.seed);
  int leadNote = 12;
  for (int step = 0; step < steps; ++step) {
    const int bar = step / 16, pass = bar / (static_cast<int>(s.chords.size()) * s.barsPerChord);
    const auto& chord = s.chords[static_cast<std::size_t>(bar / s.barsPerChord) % s.chords.size()];
    const float swing = (step % 2 == 1) ? s.swing * stepSec : 0.0f;
    const std::size_t at = static_cast<std::size_t>(step) * stepFrames + static_cast<std::size_t>(swing * kRate);
    const auto seed = s.seed * 1000 + static_cast<std::uint64_t>(step);
    // The first pass keeps the drums light, so the loop builds and breathes.
    const bool full = pass > 0 || s.repeats == 1;
    if (hit(s.kick, step)) {
      drums.note(at, 0.5f, 0, 0.9f * accent(s.kick, step), kick());
      for (std::size_t i = 0; i < static_cast<std::size_t>(0.25f * kRate); ++i)
        duck[(at + i) % frames] = std::min(duck[(at + i) % frames], 1.0f - 0.45f * std::exp(-static_cast<float>(i) / (0.09f * kRate)));
    }
    if (hit(s.snare, step) && (full || step % 64 >= 32)) drums.note(at, 0.4f, 0.05f, 0.55f * accent(s.snare, step), snare(seed));
    if (hit(s.hat, step) && full) drums.note(at, 0.1f, 0.3f, 0.18f * accent(s.hat, step), hat(seed, 0.022f));
    if (hit(s.openHat, step)) drums.note(at, 0.3f, -0.3f, 0.14f, hat(seed + 7, 0.09f));
    if (hit(s.bass, step)) {
      const char b = s.bass[step % 16];
      const int off = b == 'o' ? chord[2] : b == '^' ? chord[0] + 12 : chord[0];
      low.note(at, stepSec * 1.6f, 0, 0.55f, bass(noteHz(static_cast<float>(s.root + off)), stepSec * 0.8f));
    }
    if (hit(s.arp, step)) {
      // Up through the chord over two octaves, one tone per hit.
      const int k = step % 6;
      const int tone = chord[static_cast<std::size_t>(k % 3)] + 24 + 12 * (k / 3);
      const float pan = (step % 2 == 0) ? -0.45f : 0.45f;
      arps.note(at, 0.5f, pan, 0.3f * accent(s.arp, step), pluck(noteHz(static_cast<float>(s.root + tone)), 0.13f, s.arpBright));
    }
    if (step % (16 * s.barsPerChord) == 0) {
      const float len = stepSec * 16 * s.barsPerChord;
      for (int v = 0; v < 3; ++v) {
        const float hz = noteHz(static_cast<float>(s.root + 24 + chord[static_cast<std::size_t>(v)]));
        pads.note(at, len + 0.8f, -0.6f + 0.6f * v, 0.5f, pad(hz, len, 0.004f + 0.002f * v));
      }
    }
    // Lead: on the later passes, a line that walks the chord tones on eighth notes, resting now and then.
    if (s.leadLine && pass > 0 && step % 2 == 0 && rng.real() < 0.62f) {
      const int pick = rng.integer(0, 2);
      int target = chord[static_cast<std::size_t>(pick)] + 24;
      while (target - leadNote > 6) target -= 12;
      while (leadNote - target > 6) target += 12;
      leadNote = std::clamp(target, 15, 34);
      const float len = stepSec * (rng.real() < 0.3f ? 3.5f : 1.6f);
      arps.note(at, len + 0.3f, 0.1f, 0.32f, lead(noteHz(static_cast<float>(s.root + 12 + leadNote)), len));
    }
  }
  arps.echo(stepSec * 3, 0.38f, 0.55f);
  pads.echo(stepSec * 6, 0.3f, 0.3f);
  drums.mixInto(master, 0.8f);
  low.mixInto(master, 0.7f, &duck);
  pads.mixInto(master, 0.55f, &duck);
  arps.mixInto(master, 0.6f, &duck);
  Audio a = master.toAudio();
  normalise(a, 0.85f);
  return a;
}

// Level map and stages: driving, bright, A minor.
Audio mainTheme() {
  const Song s{118, 45, {{0, 3, 7}, {-4, 0, 3}, {3, 7, 10}, {-2, 2, 5}}, 2, 2,
               "x...x...x...x...", "....x.......x...", "x.x.x.x.x.x.x.xo", "..............x.",
               "x.x^x.o.x.x^x.o.", "xoxoxoxoxoxoxoxo", 3200, true, 0.0f, 7};
  return render(s);
}

// Second stage track: darker and faster, D minor.
Audio stageTheme() {
  const Song s{128, 38, {{0, 3, 7}, {-4, 0, 3}, {-7, -4, 0}, {-5, -1, 2}}, 2, 2,
               "x..x..x...x..x..", "....x.......x..o", "oxoxoxoxoxoxoxox", "......x.......x.",
               "xx.x^x.xxx.x^x.o", "x.ox.ox.ox.ox.o.", 2400, true, 0.0f, 23};
  return render(s);
}

// Title screen: slow, wide and glassy, E minor.
Audio menuTheme() {
  const Song s{92, 40, {{0, 3, 7}, {-4, 0, 3}, {5, 8, 12}, {-1, 3, 6}}, 2, 2,
               "x.........x.....", "........x.......", "..o...o...o...o.", "................",
               "x.......o.......", "x..o..x..o..x.o.", 4200, false, 0.35f, 41};
  return render(s);
}

}  // namespace

std::vector<SoundSpec> musicSounds() {
  return {{"sndMusic", mainTheme}, {"sndMusic2", stageTheme}, {"sndMainMenuFon", menuTheme}};
}

}  // namespace assetgen
