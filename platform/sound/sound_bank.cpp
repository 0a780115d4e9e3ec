// Loading the ten sounds: songs are read and laid out with their loop points,
// effects decoded, each file read once at start-up.
#include "platform/sound/sound_bank.h"

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr size_t MaxSoundFileBytes = 16u << 20;  // far above any of the game's sounds

}  // namespace

const char* const SoundFileNames[SoundCount] = {
    "game/music0.mid", "game/music1.mid", "game/wave02.wav", "game/wave03.wav", "game/wave04.wav",
    "game/wave05.wav", "game/wave06.wav", "game/wave07.wav", "game/wave08.wav", "game/wave09.wav",
};

const SongPoints SongSettings[2] = {
    {1500, 7000, 99200},  // the title song
    {1500, 2920, 27500},  // the play song
};

LoadOutcome LoadSoundSegment(int soundNumber, const char* path, SoundSegment*& segment) {
    segment = nullptr;
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, MaxSoundFileBytes, bytes)) return LoadUnreadable;
    auto loaded = std::make_unique<SoundSegment>();
    std::string error;
    if (soundNumber <= SoundPlaySong) {
        loaded->isSong = true;
        MidiFile file;
        if (!ParseMidiFile(bytes, file, error)) {
            return LoadUnreadable;
        }
        if (!BuildSong(file, SongSettings[soundNumber], MixRate, loaded->song, error)) {
            return LoadBadLoopPoints;
        }
    } else if (!ParseWaveFile(bytes, loaded->wave, error)) {
        return LoadUnreadable;
    }
    segment = loaded.release();
    return LoadOk;
}
