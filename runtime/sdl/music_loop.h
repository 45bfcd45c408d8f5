#pragma once

#include <cstdint>
#include <vector>

namespace rt::sdl {

// The game's music: a short tune made here in code, so that no recording
// ships with the game. Mono 16-bit samples at `sample_rate`; the last note
// has died away at the end, so the loop repeats without a click.
std::vector<std::int16_t> synthesise_music_loop(int sample_rate);

// The samples as the bytes of a mono 16-bit PCM WAV file.
std::vector<std::uint8_t> wav_file(const std::vector<std::int16_t>& samples, int sample_rate);

}  // namespace rt::sdl
