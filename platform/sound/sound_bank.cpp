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
    "music0.mid", "music1.mid", "wave02.wav", "wave03.wav", "wave04.wav",
    "wave05.wav", "wave06.wav", "wave07.wav", "wave08.wav", "wave09.wav",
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

LoadedSounds LoadAllSounds(const std::string& assetFolder) {
    LoadedSounds loaded;
    loaded.mixer.reset(CreateMixer(SoundfontPath, loaded.mixerError));
    if (loaded.mixer == nullptr) return loaded;
    for (int n = 0; n < SoundCount; ++n) {
        const std::string path = assetFolder + SoundFileNames[n];
        SoundSegment* segment = nullptr;
        loaded.outcomes[n] = LoadSoundSegment(n, path.c_str(), segment);
        loaded.segments[n].reset(segment);
    }
    return loaded;
}
