// Song layout (tempo map, chase state at the start and loop points) and the
// block-by-block playback with its loop jump.
#include "platform/sound/song_sequencer.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int ChannelCount = 16;
constexpr uint32_t DefaultTempo = 500000;  // microseconds per quarter note before any tempo event

bool Fail(std::string& error, const char* why) {
    error = why;
    return false;
}

// The lasting state of one channel: what a song must restore when it starts or
// loops somewhere other than its beginning. -1 is "never set".
struct ChannelState {
    int program = -1;
    int controller[128];
    int bend = -1;
    int pressure = -1;
    ChannelState() { std::fill(std::begin(controller), std::end(controller), -1); }
};

bool IsNote(uint8_t status) {
    uint8_t kind = status & 0xF0;
    return kind == 0x80 || kind == 0x90 || kind == 0xA0;
}

// Controllers that are not lasting state: the RPN pair and data entry are sent
// in their own order, and channel mode messages (120..127) are actions.
bool IsPlainController(int number) {
    if (number == 0 || number == 32 || number == 6 || number == 38) return false;
    if (number >= 96 && number <= 101) return false;
    return number < 120;
}

int DefaultController(int number) {
    switch (number) {
        case 7: return 100;   // volume
        case 8: return 64;    // balance
        case 10: return 64;   // pan
        case 11: return 127;  // expression
        default: return 0;
    }
}

void Apply(ChannelState* channels, const MidiEvent& e) {
    ChannelState& c = channels[e.status & 0x0F];
    switch (e.status & 0xF0) {
        case 0xB0: c.controller[e.data1] = e.data2; break;
        case 0xC0: c.program = e.data1; break;
        case 0xD0: c.pressure = e.data1; break;
        case 0xE0: c.bend = e.data1 | (e.data2 << 7); break;
        default: break;
    }
}

// The messages that put every channel into state.
std::vector<MidiMessage> StateMessages(const ChannelState* channels) {
    std::vector<MidiMessage> out;
    for (int ch = 0; ch < ChannelCount; ++ch) {
        const ChannelState& c = channels[ch];
        auto cc = [&](int number) {
            if (c.controller[number] >= 0) {
                out.push_back({static_cast<uint8_t>(0xB0 | ch), static_cast<uint8_t>(number),
                               static_cast<uint8_t>(c.controller[number])});
            }
        };
        // Bank before program, so the program comes from the right bank.
        cc(0);
        cc(32);
        if (c.program >= 0) out.push_back({static_cast<uint8_t>(0xC0 | ch), static_cast<uint8_t>(c.program), 0});
        for (int n = 0; n < 128; ++n) {
            if (IsPlainController(n)) cc(n);
        }
        for (int n : {99, 98, 101, 100, 6, 38}) cc(n);
        if (c.bend >= 0) {
            out.push_back({static_cast<uint8_t>(0xE0 | ch), static_cast<uint8_t>(c.bend & 0x7F),
                           static_cast<uint8_t>(c.bend >> 7)});
        }
        if (c.pressure >= 0) out.push_back({static_cast<uint8_t>(0xD0 | ch), static_cast<uint8_t>(c.pressure), 0});
    }
    return out;
}

// Where the body changes something that was never set before the loop start,
// the loop must put back the default, or the second pass would differ.
void FillDefaultsForBody(ChannelState* atLoop, const ChannelState* changedInBody) {
    for (int ch = 0; ch < ChannelCount; ++ch) {
        ChannelState& c = atLoop[ch];
        const ChannelState& changed = changedInBody[ch];
        if (c.program < 0 && changed.program >= 0) c.program = 0;
        if (c.bend < 0 && changed.bend >= 0) c.bend = 8192;
        if (c.pressure < 0 && changed.pressure >= 0) c.pressure = 0;
        for (int n = 0; n < 120; ++n) {
            if (c.controller[n] < 0 && changed.controller[n] >= 0) c.controller[n] = DefaultController(n);
        }
    }
}

// The tempo map walked in time order: seconds at any file position.
struct TempoWalk {
    double division;
    uint32_t segmentTick = 0;
    double segmentSeconds = 0;
    uint32_t tempo = DefaultTempo;

    double SecondsAtTick(uint32_t tick) const {
        return segmentSeconds + (static_cast<double>(tick) - segmentTick) * tempo / (division * 1e6);
    }
    // musicTick is in music time; the file position is musicTick * division / 768.
    double SecondsAtMusic(uint32_t musicTick) const {
        double fileTicks = static_cast<double>(musicTick) * division / MusicTicksPerQuarter;
        return segmentSeconds + (fileTicks - segmentTick) * tempo / (division * 1e6);
    }
    void ChangeTempo(uint32_t tick, uint32_t newTempo) {
        segmentSeconds = SecondsAtTick(tick);
        segmentTick = tick;
        tempo = newTempo;
    }
};

}  // namespace

bool BuildSong(const MidiFile& file, const SongPoints& points, int rate, Song& song, std::string& error) {
    const uint64_t division = static_cast<uint64_t>(file.division);
    // Compares a file tick with a point of music time exactly, by cross-multiplying.
    auto before = [&](uint32_t tick, uint32_t musicTick) {
        return static_cast<uint64_t>(tick) * MusicTicksPerQuarter < static_cast<uint64_t>(musicTick) * division;
    };
    // The points must be in order, and the file must reach the loop end.
    if (division == 0) return Fail(error, "zero division");
    if (points.start >= points.loopEnd || points.loopStart >= points.loopEnd) {
        return Fail(error, "loop points out of order");
    }
    if (before(file.lengthTicks, points.loopEnd)) return Fail(error, "song ends before its loop end");

    // One walk through the events: sample positions, and the state in force
    // at the start point and at the loop start.
    song = Song{};
    TempoWalk walk{static_cast<double>(division)};
    auto toSample = [&](double seconds) { return static_cast<int64_t>(std::llround(seconds * rate)); };
    const uint32_t pointTicks[3] = {points.start, points.loopStart, points.loopEnd};
    int64_t pointSamples[3] = {};
    bool pointDone[3] = {};
    ChannelState atStart[ChannelCount];
    ChannelState atLoop[ChannelCount];
    ChannelState changedInBody[ChannelCount];
    bool startFound = false;
    bool loopStartFound = false;
    for (const MidiEvent& e : file.events) {
        for (int p = 0; p < 3; ++p) {
            if (!pointDone[p] && !before(e.tick, pointTicks[p])) {
                pointSamples[p] = toSample(walk.SecondsAtMusic(pointTicks[p]));
                pointDone[p] = true;
            }
        }
        if (!before(e.tick, points.loopEnd)) break;
        if (e.status == TempoStatus) {
            walk.ChangeTempo(e.tick, e.tempo);
            continue;
        }
        if (!startFound && !before(e.tick, points.start)) {
            song.startIndex = song.messages.size();
            startFound = true;
        }
        if (!loopStartFound && !before(e.tick, points.loopStart)) {
            song.loopStartIndex = song.messages.size();
            loopStartFound = true;
        }
        if (!IsNote(e.status)) {
            if (!startFound) Apply(atStart, e);
            if (!loopStartFound) Apply(atLoop, e);
            else Apply(changedInBody, e);
        }
        song.messages.push_back({toSample(walk.SecondsAtTick(e.tick)), {e.status, e.data1, e.data2}});
    }
    for (int p = 0; p < 3; ++p) {
        if (!pointDone[p]) pointSamples[p] = toSample(walk.SecondsAtMusic(pointTicks[p]));
    }
    if (!startFound) song.startIndex = song.messages.size();
    if (!loopStartFound) song.loopStartIndex = song.messages.size();
    song.startSample = pointSamples[0];
    song.loopStartSample = pointSamples[1];
    song.loopEndSample = pointSamples[2];
    if (song.loopEndSample <= song.loopStartSample || song.loopEndSample <= song.startSample) {
        return Fail(error, "loop shorter than one frame");
    }

    // The state messages sent when playback starts and at every loop.
    FillDefaultsForBody(atLoop, changedInBody);
    song.startState = StateMessages(atStart);
    song.loopState = StateMessages(atLoop);
    return true;
}

namespace {

void Send(SongPlayer& player, const SongOutput& output, const MidiMessage& m) {
    uint8_t kind = m.status & 0xF0;
    uint8_t& count = player.sounding[m.status & 0x0F][m.data1 & 0x7F];
    if (kind == 0x90 && count < 255) count += 1;
    if (kind == 0x80 && count > 0) count -= 1;
    output.send(output.context, m);
}

// Releases every note still sounding: their tails ring on into the next pass.
void ReleaseSoundingNotes(SongPlayer& player, const SongOutput& output) {
    for (int ch = 0; ch < ChannelCount; ++ch) {
        for (int key = 0; key < 128; ++key) {
            if (player.sounding[ch][key] == 0) continue;
            player.sounding[ch][key] = 0;
            output.send(output.context, {static_cast<uint8_t>(0x80 | ch), static_cast<uint8_t>(key), 0});
        }
    }
}

}  // namespace

void StartSong(SongPlayer& player, const Song& song, const SongOutput& output) {
    player = SongPlayer{};
    // A song that BuildSong refused has no loop to play: it stays silent.
    if (song.loopEndSample <= song.loopStartSample) return;
    player.song = &song;
    player.position = song.startSample;
    player.nextMessage = song.startIndex;
    for (const MidiMessage& m : song.startState) output.send(output.context, m);
}

void PlaySongBlock(SongPlayer& player, int frames, const SongOutput& output) {
    const Song* song = player.song;
    if (song == nullptr) return;
    int done = 0;
    while (done < frames) {
        // Messages due by now.
        while (player.nextMessage < song->messages.size() &&
               song->messages[player.nextMessage].sample <= player.position) {
            Send(player, output, song->messages[player.nextMessage].message);
            player.nextMessage += 1;
        }
        // The loop end: release, restore the loop-start state, jump back.
        if (player.position >= song->loopEndSample) {
            ReleaseSoundingNotes(player, output);
            for (const MidiMessage& m : song->loopState) output.send(output.context, m);
            player.position = song->loopStartSample;
            player.nextMessage = song->loopStartIndex;
            continue;
        }
        // Sound up to the next message, the loop end or the end of the block.
        int64_t until = song->loopEndSample;
        if (player.nextMessage < song->messages.size()) {
            until = std::min(until, song->messages[player.nextMessage].sample);
        }
        int count = static_cast<int>(std::min<int64_t>(until - player.position, frames - done));
        output.render(output.context, done, count);
        player.position += count;
        done += count;
    }
}
