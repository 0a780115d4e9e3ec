// Loading the eleven sounds: songs are read and laid out with their loop points,
// effects decoded, each file read once at start-up.
#include "platform/sound/sound_bank.h"

#include <memory>
#include <string>
#include <vector>

#include "puzzle/file_read.h"

namespace {

constexpr size_t MaxSoundFileBytes = 16u << 20;  // far above any of the game's sounds

}  // namespace

const char* const SoundFileNames[SoundCount] = {
    "music0.mid", "music1.mid", "wave02.wav", "wave03.wav", "wave04.wav",
    "wave05.wav", "wave06.wav", "wave07.wav", "wave08.wav", "wave09.wav", "wave10.wav",
};

const SongPoints SongSettings[2] = {
    {1500, 7000, 99200},  // the title song
    {1500, 2920, 27500},  // the play song
};

LoadOutcome LoadSoundSegment(int soundNumber, const char* path, SoundSegment*& segment, std::string* why) {
    segment = nullptr;
    std::string error;
    auto fail = [&](LoadOutcome outcome) {
        if (why != nullptr) *why = error;
        return outcome;
    };
    // A pipe, a device or a folder in a sound's place is never opened for
    // reading: it could block the game or feed it without end.
    std::vector<uint8_t> bytes;
    const FileOutcome read = ReadFileBytes(path, MaxSoundFileBytes, LongFile::Refuse, bytes);
    if (read != FileOutcome::Read) {
        error = FileOutcomeText(read);
        return fail(LoadUnreadable);
    }
    auto loaded = std::make_unique<SoundSegment>();
    if (soundNumber <= SoundPlaySong) {
        loaded->isSong = true;
        MidiFile file;
        if (!ParseMidiFile(bytes, file, error)) {
            return fail(LoadUnreadable);
        }
        if (!BuildSong(file, SongSettings[soundNumber], MixRate, loaded->song, error)) {
            return fail(LoadBadLoopPoints);
        }
    } else if (!ParseWaveFile(bytes, loaded->wave, error)) {
        return fail(LoadUnreadable);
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
        loaded.outcomes[n] = LoadSoundSegment(n, path.c_str(), segment, &loaded.problems[n]);
        loaded.segments[n].reset(segment);
    }
    return loaded;
}
