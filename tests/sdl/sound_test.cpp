/*
 * Checks the synthesised music loop first as bare samples, then as a WAV image decoded again by
 * SDL, and last the mixer that plays sounds by name. Only the mixer test opens audio output, and
 * it picks SDL's dummy driver before it builds the mixer.
 */
#include <cmath>
#include <cstdlib>

#include <SDL.h>
#include <gtest/gtest.h>

#include "runtime/sdl/mixer_sound.h"
#include "runtime/sdl/music_loop.h"

namespace {

TEST(MusicLoop, IsAWholeNumberOfBeatsThatStartsAndEndsInSilence) {
    for (int rate : {22050, 44100, 48000}) {
        SCOPED_TRACE(rate);
        auto samples = rt::sdl::synthesise_music_loop(rate);
        // 16 * 0.3 s is 4.8 s, so 22050 Hz must give 105840 samples.
        EXPECT_EQ(samples.size(), static_cast<size_t>(16 * 0.3 * rate));
        // No click where the loop joins itself.
        EXPECT_EQ(samples.front(), 0);
        EXPECT_LE(std::abs(samples.back()), 64);
        int peak = 0;
        double energy = 0;
        for (auto s : samples) {
            // Widened to int first, so a sample of -32768 counts as 32768 and fails the clipping
            // check.
            peak = std::max(peak, std::abs(static_cast<int>(s)));
            energy += static_cast<double>(s) * s;
        }
        EXPECT_GT(peak, 8000) << "too quiet to hear";
        EXPECT_LT(peak, 32767) << "clipped";
        // The root mean square catches a loop with one loud click, which would pass the peak
        // check.
        EXPECT_GT(std::sqrt(energy / samples.size()), 500.0) << "mostly silence";
    }
}

TEST(MusicLoop, WavFileReadsBackAsTheSameSamples) {
    auto samples = rt::sdl::synthesise_music_loop(22050);
    auto wav = rt::sdl::wav_file(samples, 22050);
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close the memory stream; the stream reads wav in place, so wav must outlive
    // the call.
    ASSERT_NE(SDL_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1, &spec, &data, &length),
              nullptr)
        << SDL_GetError();
    EXPECT_EQ(spec.freq, 22050);
    EXPECT_EQ(spec.channels, 1);
    EXPECT_EQ(spec.format, AUDIO_S16LSB);
    // Counted in bytes, two per mono sample. A mismatch ends the test before memcmp could read
    // past either buffer.
    ASSERT_EQ(length, samples.size() * 2);
    EXPECT_EQ(std::memcmp(data, samples.data(), length), 0);
    SDL_FreeWAV(data);
}

TEST(MixerSound, PlaysTheMusicUntilAllSoundsStop) {
    // SDL's silent driver: a real mixer without a sound card.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    rt::sdl::MixerSound sound;
    int channel = sound.play("bgSound", 2147483647);
    ASSERT_GE(channel, 0);
    EXPECT_TRUE(sound.playing(channel));
    // Time for the mixer to run, so the next check shows playback going on.
    SDL_Delay(50);
    EXPECT_TRUE(sound.playing(channel));
    sound.stop_all();
    EXPECT_FALSE(sound.playing(channel));

    // From its beginning again, on a channel of its own.
    int again = sound.play("bgSound", 2147483647);
    EXPECT_GE(again, 0);
    EXPECT_TRUE(sound.playing(again));
    EXPECT_EQ(sound.play("noSuchSound", 1), -1);
    sound.stop_all();
}

}  // namespace
