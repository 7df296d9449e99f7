#pragma once
// Plain PCM WAV files (mono, 22050 Hz, 16 bits) and the tones and tunes that
// fill them.
#include <cstdint>
#include <string_view>
#include <vector>

namespace qv::assetgen {

constexpr int kSampleRate = 22050;

std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples);

// How a sound effect moves: its pitch goes from f0 to f1 over its length.
enum class Wave { Sine, Square, Saw, Noise };
struct Tone {
    Wave wave = Wave::Sine;
    double f0 = 440, f1 = 440;  // Hz at the start and at the end
    double seconds = 0.2;
    int pulses = 1;             // the tone is cut into this many beeps
};
std::vector<int16_t> SynthTone(const Tone& tone, uint32_t seed);

// A melody in a small note language: letters c d e f g a b with an optional
// '#', an octave digit and a length in eighths after a '/', such as "e4/2";
// "r/2" is a rest. Notes are separated by blanks.
std::vector<int16_t> SynthMelody(std::string_view notes, double tempoBpm, Wave wave);

}  // namespace qv::assetgen
