/*
 * Makes sound as 16-bit mono PCM: Oscillator gives one raw sample at a phase, and ToSample clamps
 * and scales it. SynthTone builds a gliding, optionally pulsed tone, and SynthMelody turns a
 * space-separated note string into notes and rests. Both return sample vectors, which EncodeWav
 * wraps in a 44-byte RIFF/WAVE header. The noise state is passed by reference so each sound
 * continues one pseudo-random sequence.
 */
#include "tools/assetgen/wav_writer.h"

#include "tools/assetgen/little_endian.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace qv::assetgen {

namespace {

void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

// One sample of a wave at phase p (in turns).
double Oscillator(Wave wave, double p, uint32_t& noise) {
    // Only the fractional turn matters, so callers may let the phase grow without bound.
    const double frac = p - std::floor(p);
    switch (wave) {
        case Wave::Sine: return std::sin(2 * std::numbers::pi * frac);
        case Wave::Square: return frac < 0.5 ? 0.6 : -0.6;
        case Wave::Saw: return 0.8 * (2 * frac - 1);
        case Wave::Noise:
            // A linear congruential step. The top 23 bits of the state are then mapped from [0, 1)
            // to [-1, 1).
            noise = noise * 1664525u + 1013904223u;
            return ((noise >> 9) / double(1u << 23)) * 2 - 1;
    }
    return 0;
}

// Scaling to 30000 rather than 32767 leaves headroom; for example, 0.5 becomes 15000.
int16_t ToSample(double v) { return static_cast<int16_t>(std::clamp(v, -1.0, 1.0) * 30000); }

}  // namespace

std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size counts everything after these first 8 bytes: the 36 remaining header bytes
    // plus the data.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);               // format block length
    Put16(out, 1);                // PCM
    Put16(out, 1);                // mono
    Put32(out, kSampleRate);
    Put32(out, kSampleRate * 2);  // bytes a second
    Put16(out, 2);                // block align
    Put16(out, 16);               // bits a sample
    PutTag(out, "data");
    Put32(out, dataBytes);
    // The cast keeps each sample's two's-complement bit pattern.
    for (int16_t s : samples) Put16(out, static_cast<uint16_t>(s));
    return out;
}

std::vector<int16_t> SynthTone(const Tone& tone, uint32_t seed) {
    const int n = static_cast<int>(tone.seconds * kSampleRate);
    std::vector<int16_t> out(static_cast<size_t>(n));
    // Setting the low bit keeps a seed of 0 from giving a zero start.
    uint32_t noise = seed | 1u;
    double phase = 0;
    const int pulses = std::max(1, tone.pulses);
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / n;  // 0..1 through the sound
        // Exponential glide sounds even across octaves.
        const double f = tone.f0 * std::pow(tone.f1 / tone.f0, t);
        // Accumulating the phase, rather than computing f times t, keeps the wave continuous while
        // the pitch glides. For example, with f0 220 and f1 880, f is 440 halfway through.
        phase += f / kSampleRate;
        double v = Oscillator(tone.wave, phase, noise);
        if (tone.wave == Wave::Noise) {
            // Colour the noise with the pitch: a slow sine sweeps its loudness.
            v *= 0.6 + 0.4 * std::sin(2 * std::numbers::pi * phase / 8);
        }
        // Each beep has a short attack and a release, so nothing clicks.
        const double within = std::fmod(t * pulses, 1.0);
        // Each pulse falls silent for its last 30 percent; with 3 pulses, t = 0.3 gives within =
        // 0.9, which is muted.
        const double gate = pulses > 1 && within > 0.7 ? 0.0 : 1.0;
        const double attack = std::min(1.0, i / (0.004 * kSampleRate));
        // The sound ramps up over 0.004 s and down over the last 0.03 s.
        const double release = std::min(1.0, (n - i) / (0.03 * kSampleRate));
        out[static_cast<size_t>(i)] = ToSample(0.8 * v * gate * attack * release);
    }
    return out;
}

std::vector<int16_t> SynthMelody(std::string_view notes, double tempoBpm, Wave wave) {
    static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g above c
    // One eighth note lasts half a beat; at 120 bpm that is 0.25 s.
    const double eighth = 60.0 / tempoBpm / 2;
    std::vector<int16_t> out;
    uint32_t noise = 1;
    size_t pos = 0;
    while (pos < notes.size()) {
        while (pos < notes.size() && notes[pos] == ' ') ++pos;
        size_t end = notes.find(' ', pos);
        if (end == std::string_view::npos) end = notes.size();
        const std::string_view note = notes.substr(pos, end - pos);
        pos = end;
        if (note.empty()) continue;

        int eighths = 1;
        const size_t slash = note.find('/');
        // A "/n" suffix sets the length in eighths, at least 1. std::stoi throws if no number
        // follows the slash.
        if (slash != std::string_view::npos) eighths = std::max(1, std::stoi(std::string(note.substr(slash + 1))));
        const int n = static_cast<int>(eighths * eighth * kSampleRate);

        double freq = 0;
        // A token whose first letter is not a to g is a rest: silence for its length.
        if (note[0] >= 'a' && note[0] <= 'g') {
            int semis = kSemitone[note[0] - 'a'];
            size_t i = 1;
            if (i < note.size() && note[i] == '#') { ++semis; ++i; }
            int octave = 4;
            if (i < note.size() && note[i] >= '0' && note[i] <= '9') octave = note[i] - '0';
            // For example, a4 gives MIDI 69, which is 440 Hz, and c4 gives 60, about 261.6 Hz.
            // Only one octave digit is read, and the octave defaults to 4.
            const int midi = 12 * (octave + 1) + semis;
            freq = 440.0 * std::pow(2.0, (midi - 69) / 12.0);
        }
        double phase = 0;
        for (int i = 0; i < n; ++i) {
            double v = 0;
            if (freq > 0) {
                phase += freq / kSampleRate;
                // A note with a soft bass an octave below and a gentle fade.
                v = 0.7 * Oscillator(wave, phase, noise) + 0.3 * std::sin(std::numbers::pi * phase);
                const double attack = std::min(1.0, i / (0.01 * kSampleRate));
                // By the note's end the decay is exp(-2.5), about 0.08, so the level falls from 1
                // to about 0.45 before the release.
                const double decay = std::exp(-2.5 * i / double(n));
                const double release = std::min(1.0, (n - i) / (0.02 * kSampleRate));
                v *= 0.5 * attack * (0.4 + 0.6 * decay) * release;
            }
            out.push_back(ToSample(v));
        }
    }
    return out;
}

}  // namespace qv::assetgen
