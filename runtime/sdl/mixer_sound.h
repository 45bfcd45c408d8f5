#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "runtime/services.h"

namespace rt::sdl {

// Library sounds played through SDL_mixer. The audio device opens at the
// first play; without one the game goes on silent (said once on stderr).
class MixerSound : public SoundService {
public:
    MixerSound();
    ~MixerSound() override;
    MixerSound(const MixerSound&) = delete;
    MixerSound& operator=(const MixerSound&) = delete;

    // Plays the sound `loops` times in all (at least once); returns the
    // mixer channel, or -1 when the sound is unknown or cannot play.
    int play(const std::string& sound, int loops) override;
    void stop_all() override;
    bool playing(int channel) const;

private:
    bool open_device();
    Mix_Chunk* chunk(const std::string& sound);

    using Synthesiser = std::function<std::vector<std::int16_t>(int sample_rate)>;
    std::map<std::string, Synthesiser> library_;
    std::map<std::string, Mix_Chunk*> chunks_;
    bool tried_ = false;
    bool open_ = false;
};

}  // namespace rt::sdl
