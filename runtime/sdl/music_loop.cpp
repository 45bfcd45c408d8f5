#include "runtime/sdl/music_loop.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt::sdl {

namespace {

constexpr double beat_seconds = 0.3;

// One note: semitones from A4 (440 Hz), its start and length in beats, loudness.
struct Note {
    int semitone;
    double beat, beats, volume;
};

// A bell-like tune over a plain bass, sixteen beats long.
constexpr Note tune[] = {
    // melody
    {3, 0, 1, 0.30}, {7, 1, 1, 0.30}, {10, 2, 1, 0.30}, {7, 3, 1, 0.30},
    {12, 4, 1, 0.30}, {10, 5, 1, 0.30}, {7, 6, 1, 0.30}, {5, 7, 1, 0.30},
    {3, 8, 1, 0.30}, {5, 9, 1, 0.30}, {7, 10, 1, 0.30}, {10, 11, 1, 0.30},
    {7, 12, 1, 0.30}, {5, 13, 1, 0.30}, {3, 14, 1.8, 0.30},
    // bass, one note a bar
    {-21, 0, 3.8, 0.22}, {-16, 4, 3.8, 0.22}, {-14, 8, 3.8, 0.22}, {-21, 12, 3.8, 0.22},
};
constexpr double loop_beats = 16;

}  // namespace

std::vector<std::int16_t> synthesise_music_loop(int sample_rate) {
    const auto total = static_cast<size_t>(loop_beats * beat_seconds * sample_rate);
    std::vector<double> mix(total, 0.0);
    for (const Note& n : tune) {
        double freq = 440.0 * std::pow(2.0, n.semitone / 12.0);
        auto start = static_cast<size_t>(n.beat * beat_seconds * sample_rate);
        auto length = static_cast<size_t>(n.beats * beat_seconds * sample_rate);
        for (size_t i = 0; i < length && start + i < total; ++i) {
            double t = static_cast<double>(i) / sample_rate;
            double attack = std::min(1.0, t / 0.005);
            // Decays, then fades to exactly 0 over the note's last 20 ms.
            double tail = std::min(1.0, static_cast<double>(length - i) / (0.02 * sample_rate));
            double envelope = attack * std::exp(-3.0 * t) * tail;
            double phase = 2 * std::numbers::pi * freq * t;
            mix[start + i] += n.volume * envelope * (std::sin(phase) + 0.3 * std::sin(2 * phase));
        }
    }
    std::vector<std::int16_t> out(total);
    for (size_t i = 0; i < total; ++i) out[i] = static_cast<std::int16_t>(std::clamp(mix[i], -1.0, 1.0) * 32767);
    return out;
}

std::vector<std::uint8_t> wav_file(const std::vector<std::int16_t>& samples, int sample_rate) {
    std::vector<std::uint8_t> out;
    out.reserve(44 + samples.size() * 2);  // the header, then two bytes a sample
    auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(t[i]));
    };
    const auto data_bytes = static_cast<std::uint32_t>(samples.size() * 2);
    tag("RIFF");
    put(36 + data_bytes, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);  // format chunk size
    put(1, 2);   // PCM
    put(1, 2);   // mono
    put(static_cast<std::uint32_t>(sample_rate), 4);
    put(static_cast<std::uint32_t>(sample_rate) * 2, 4);  // bytes per second
    put(2, 2);   // bytes per frame
    put(16, 2);  // bits per sample
    tag("data");
    put(data_bytes, 4);
    for (std::int16_t s : samples) put(static_cast<std::uint16_t>(s), 2);
    return out;
}

}  // namespace rt::sdl
