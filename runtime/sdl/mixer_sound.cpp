/*
 * Makes named sounds in code on first use, keeps them as mixer chunks and plays them on a device
 * that is also opened on first use. A play goes through the device, then the chunk cache, then a
 * free channel, and a failure at any step gives -1.
 */
#include "runtime/sdl/mixer_sound.h"

#include <algorithm>
#include <iostream>

#include "runtime/sdl/music_loop.h"

namespace rt::sdl {

MixerSound::MixerSound() {
    // The library sounds the game names, each made in code.
    library_ = {
        {"bgSound", synthesise_music_loop},
    };
}

MixerSound::~MixerSound() {
    // Chunks are loaded only after the device has opened, so without it there is nothing to free.
    // Otherwise playback halts first, and the chunks go before the mixer closes.
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [name, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerSound::open_device() {
    // The device is tried once; a failure is remembered, so later plays neither retry nor repeat
    // the message.
    if (tried_) return open_;
    tried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::cerr << "sound: no audio (" << SDL_GetError() << "); playing without sound\n";
        return false;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048) != 0) {
        std::cerr << "sound: cannot open the audio device (" << Mix_GetError() << "); playing without sound\n";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    open_ = true;
    return true;
}

Mix_Chunk* MixerSound::chunk(const std::string& sound) {
    // A stored null is a remembered failure and is returned like a loaded chunk.
    if (auto it = chunks_.find(sound); it != chunks_.end()) return it->second;
    auto source = library_.find(sound);
    if (source == library_.end()) {
        std::cerr << "sound: no library sound named '" << sound << "'\n";
        return chunks_[sound] = nullptr;
    }
    int rate = 44100;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    // Made at the device's rate; the mixer converts the rest of the format.
    std::vector<std::uint8_t> wav = wav_file(source->second(rate), rate);
    Mix_Chunk* c = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (!c) std::cerr << "sound: cannot load '" << sound << "': " << Mix_GetError() << "\n";
    return chunks_[sound] = c;
}

// A `loops` of 3 asks the mixer for 2 repeats; 0 or less still plays once.
int MixerSound::play(const std::string& sound, int loops) {
    if (!open_device()) return -1;
    Mix_Chunk* c = chunk(sound);
    if (!c) return -1;
    // The mixer counts the repeats after the first play.
    return Mix_PlayChannel(-1, c, std::max(loops, 1) - 1);
}

void MixerSound::stop_all() {
    if (open_) Mix_HaltChannel(-1);
}

// SDL_mixer takes channel -1 to mean all channels, so a failed play's -1 is ruled out first.
bool MixerSound::playing(int channel) const { return open_ && channel >= 0 && Mix_Playing(channel) != 0; }

}  // namespace rt::sdl
