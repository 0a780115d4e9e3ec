// make-song: turns a readable score (assets/sounds/*.score) into a standard
// MIDI file of format 1 at 768 ticks to a quarter note. The score language is
// described at the top of every score file; errors name the line.
//
//   make-song SCORE OUTPUT.mid [--level SONG_NUMBER]
//
// With --level the song is brought to the songs' loudness (SongLoudness in
// tools/sounds/mix_levels.h): it is played through the game's own sequencer
// and mixer with the start and loop points of that song number, its first loop
// pass measured, and one expression level (controller 11 at tick 0, on every
// channel) found that gives the loudness. The score keeps the balance of the
// parts; the expression only sets the whole.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/sound/midi_file.h"
#include "platform/sound/sound_bank.h"
#include "tools/sounds/mix_levels.h"
#include "tools/sounds/sound_measure.h"

namespace {

constexpr int Division = 768;  // ticks per quarter note
constexpr int AccentVelocity = 10;  // added to a note marked >

struct Note {
    int64_t tick;
    int order;            // keeps events of the same tick in score order
    uint8_t status, data1, data2;
};

struct Channel {
    bool declared = false;
    std::vector<Note> events;
};

// A bar played slower by a number of ticks, slowing steadily through it.
struct Ritardando {
    int64_t from = 0, to = 0;  // the bar as written
    int64_t extra = 0;         // ticks it gains: later events move by extra
};

struct Score {
    int64_t tempoMicros = 500000;
    int meterTop = 4, meterBottom = 4;
    int scale = 1;  // written lengths are 1/scale of their value
    int64_t barOrigin = 0;
    int64_t end = 0;
    std::vector<Ritardando> ritardandos;
    std::map<std::string, std::string> macros;
    Channel channels[16];
    int order = 0;
};

[[noreturn]] void Die(int line, const std::string& why) {
    std::fprintf(stderr, "make-song: line %d: %s\n", line, why.c_str());
    std::exit(1);
}

const std::map<std::string, int> DrumNames = {
    {"kick", 36}, {"rim", 37}, {"snare", 38}, {"clap", 39}, {"ltom", 45}, {"hat", 42}, {"phat", 44},
    {"ohat", 46}, {"mtom", 47}, {"htom", 50}, {"crash", 49}, {"ride", 51}, {"bell", 53},
    {"tamb", 54}, {"cowbell", 56}, {"shaker", 70}, {"cabasa", 69}, {"wood", 76}, {"triangle", 81},
    {"otriangle", 81}, {"chimes", 84},
};

// "C4" is middle C (60); sharps with #, flats with b; drum names as above.
int Pitch(const std::string& name, int line) {
    auto drum = DrumNames.find(name);
    if (drum != DrumNames.end()) return drum->second;
    static const int steps[7] = {9, 11, 0, 2, 4, 5, 7};  // A..G
    if (name.empty() || name[0] < 'A' || name[0] > 'G') Die(line, "bad pitch " + name);
    int pitch = steps[name[0] - 'A'];
    size_t at = 1;
    while (at < name.size() && (name[at] == '#' || name[at] == 'b')) pitch += name[at++] == '#' ? 1 : -1;
    if (at >= name.size()) Die(line, "pitch without octave " + name);
    int octave = std::stoi(name.substr(at));
    pitch += (octave + 1) * 12;
    if (pitch < 0 || pitch > 127) Die(line, "pitch out of range " + name);
    return pitch;
}

// "4" quarter, "8." dotted eighth, "8t" eighth triplet, "2+8" a sum; then
// divided by the score's scale.
int64_t Duration(const std::string& text, int scale, int line) {
    int64_t total = 0;
    std::stringstream parts(text);
    std::string part;
    while (std::getline(parts, part, '+')) {
        if (part.empty()) Die(line, "bad duration " + text);
        size_t digits = 0;
        while (digits < part.size() && std::isdigit(static_cast<unsigned char>(part[digits]))) digits += 1;
        if (digits == 0) Die(line, "bad duration " + text);
        int64_t value = std::stoi(part.substr(0, digits));
        if (value <= 0 || (Division * 4) % value != 0) Die(line, "bad duration " + text);
        int64_t ticks = Division * 4 / value;
        std::string suffix = part.substr(digits);
        if (suffix == ".") ticks += ticks / 2;
        else if (suffix == "t") ticks = ticks * 2 / 3;
        else if (!suffix.empty()) Die(line, "bad duration " + text);
        total += ticks;
    }
    if (total % scale != 0) Die(line, "duration " + text + " is not a whole number of ticks at this scale");
    return total / scale;
}

void Add(Score& score, int channel, int64_t tick, uint8_t kind, int data1, int data2) {
    score.channels[channel].events.push_back(
        {tick, score.order++, static_cast<uint8_t>(kind | channel), static_cast<uint8_t>(data1),
         static_cast<uint8_t>(data2)});
}

// The state of one part while its music lines are read.
struct PartCursor {
    int channel = -1;
    int64_t tick = 0;
    int velocity = 90;
    int dynamic = 0;  // added to velocity: the phrase's shape
    int gate = 90;  // percent of each note's length that it sounds
    int64_t lastDuration = Division;
};

void PlayToken(Score& score, PartCursor& part, const std::string& token, int line);

void PlayTokens(Score& score, PartCursor& part, const std::string& text, int line, int depth) {
    if (depth > 8) Die(line, "macros nested too deep");
    std::stringstream words(text);
    std::string token;
    while (words >> token) {
        if (token[0] == '$') {
            std::string name = token.substr(1);
            int times = 1;
            size_t star = name.find('*');
            if (star != std::string::npos) {
                times = std::stoi(name.substr(star + 1));
                name = name.substr(0, star);
            }
            auto macro = score.macros.find(name);
            if (macro == score.macros.end()) Die(line, "unknown macro " + name);
            for (int i = 0; i < times; ++i) PlayTokens(score, part, macro->second, line, depth + 1);
        } else {
            PlayToken(score, part, token, line);
        }
    }
}

void PlayToken(Score& score, PartCursor& part, const std::string& token, int line) {
    if (token == "|") {
        int64_t bar = int64_t{Division} * 4 * score.meterTop / score.meterBottom / score.scale;
        if (((part.tick - score.barOrigin) % bar + bar) % bar != 0) {
            Die(line, "bar check failed at tick " + std::to_string(part.tick));
        }
        return;
    }
    if (token[0] == '@') {
        part.tick = std::stoll(token.substr(1));
        return;
    }
    if (token[0] == 'v' && token.size() > 1 && std::isdigit(static_cast<unsigned char>(token[1]))) {
        part.velocity = std::stoi(token.substr(1));
        return;
    }
    if (token[0] == 'g' && token.size() > 1 && std::isdigit(static_cast<unsigned char>(token[1]))) {
        part.gate = std::stoi(token.substr(1));
        return;
    }
    if (token[0] == 'd' && token.size() > 1 && (token[1] == '+' || token[1] == '-' || std::isdigit(static_cast<unsigned char>(token[1])))) {
        part.dynamic = std::stoi(token.substr(1));
        return;
    }
    // A note, a chord (pitches joined by commas) or a rest, with an optional
    // :duration and an optional accent >.
    std::string body = token;
    bool accent = body.size() > 1 && body.back() == '>';
    if (accent) body.pop_back();
    std::string pitches = body;
    size_t colon = body.find(':');
    if (colon != std::string::npos) {
        pitches = body.substr(0, colon);
        part.lastDuration = Duration(body.substr(colon + 1), score.scale, line);
    }
    int64_t length = part.lastDuration;
    if (pitches != "r") {
        int64_t sounding = std::max<int64_t>(1, length * part.gate / 100);
        int velocity = std::clamp(part.velocity + part.dynamic + (accent ? AccentVelocity : 0), 1, 127);
        std::stringstream list(pitches);
        std::string name;
        while (std::getline(list, name, ',')) {
            int pitch = Pitch(name, line);
            Add(score, part.channel, part.tick, 0x90, pitch, velocity);
            Add(score, part.channel, part.tick + sounding, 0x80, pitch, 0);
        }
    }
    part.tick += length;
}

// "channel 3 program 24 volume 90 pan 40 reverb 50 chorus 10"
void DeclareChannel(Score& score, std::stringstream& words, int line) {
    int channel = -1;
    words >> channel;
    if (channel < 0 || channel > 15) Die(line, "bad channel");
    score.channels[channel].declared = true;
    Add(score, channel, 0, 0xB0, 0, 0);  // bank 0
    std::string key;
    int value;
    while (words >> key >> value) {
        if (value < 0 || value > 127) Die(line, "value out of range for " + key);
        if (key == "program") Add(score, channel, 0, 0xC0, value, 0);
        else if (key == "volume") Add(score, channel, 0, 0xB0, 7, value);
        else if (key == "pan") Add(score, channel, 0, 0xB0, 10, value);
        else if (key == "reverb") Add(score, channel, 0, 0xB0, 91, value);
        else if (key == "chorus") Add(score, channel, 0, 0xB0, 93, value);
        else Die(line, "unknown channel setting " + key);
    }
}

// Where tick lands when bar r is slowed: within the bar the extra time grows
// with the square of the position (the tempo falls steadily), after it
// everything moves by the whole of it.
int64_t Slowed(const Ritardando& r, int64_t tick) {
    if (tick <= r.from) return tick;
    if (tick >= r.to) return tick + r.extra;
    double u = double(tick - r.from) / double(r.to - r.from);
    return tick + std::llround(r.extra * u * u);
}

Score ReadScore(const char* path) {
    std::ifstream in(path);
    if (!in) Die(0, std::string("cannot open ") + path);
    Score score;
    PartCursor part;
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
        line += 1;
        size_t hash = text.find('#');
        if (hash != std::string::npos && (hash == 0 || text[hash - 1] == ' ')) text = text.substr(0, hash);
        std::stringstream words(text);
        std::string first;
        if (!(words >> first)) continue;
        if (first == "tempo") {
            double bpm = 0;
            words >> bpm;
            if (bpm <= 0) Die(line, "bad tempo");
            score.tempoMicros = static_cast<int64_t>(60000000.0 / bpm + 0.5);
        } else if (first == "meter") {
            words >> score.meterTop >> score.meterBottom;
        } else if (first == "scale") {
            words >> score.scale;
            if (score.scale < 1 || score.scale > 8) Die(line, "bad scale");
        } else if (first == "ritardando") {
            Ritardando r;
            words >> r.from >> r.to >> r.extra;
            if (r.to <= r.from || r.extra < 0 || r.extra > r.to - r.from) Die(line, "bad ritardando");
            score.ritardandos.push_back(r);
        } else if (first == "bar-origin") {
            words >> score.barOrigin;
        } else if (first == "end") {
            words >> score.end;
        } else if (first == "channel") {
            DeclareChannel(score, words, line);
        } else if (first == "define") {
            std::string name, rest;
            words >> name;
            std::getline(words, rest);
            score.macros[name] = rest;
        } else if (first == "part") {
            part = PartCursor{};
            words >> part.channel;
            if (part.channel < 0 || part.channel > 15 || !score.channels[part.channel].declared) {
                Die(line, "part on an undeclared channel");
            }
        } else {
            if (part.channel < 0) Die(line, "music before any part");
            PlayTokens(score, part, text, line, 0);
        }
    }
    if (score.end <= 0) Die(line, "no end");
    // The ritardandos, latest first so each moves only what was written after it.
    std::sort(score.ritardandos.begin(), score.ritardandos.end(),
              [](const Ritardando& a, const Ritardando& b) { return a.from > b.from; });
    for (const Ritardando& r : score.ritardandos) {
        for (Channel& c : score.channels) {
            for (Note& n : c.events) n.tick = Slowed(r, n.tick);
        }
    }
    for (const Channel& c : score.channels) {
        for (const Note& n : c.events) {
            if (n.tick > score.end) Die(line, "a note goes past the end at tick " + std::to_string(n.tick));
        }
    }
    return score;
}

// ---- Writing the file ----

void Big(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void Quantity(std::vector<uint8_t>& out, uint32_t value) {
    uint8_t bytes[5];
    int count = 0;
    do {
        bytes[count++] = value & 0x7F;
        value >>= 7;
    } while (value != 0);
    while (count > 1) out.push_back(bytes[--count] | 0x80);
    out.push_back(bytes[0]);
}

void Chunk(std::vector<uint8_t>& file, const char* type, const std::vector<uint8_t>& body) {
    file.insert(file.end(), type, type + 4);
    Big(file, static_cast<uint32_t>(body.size()), 4);
    file.insert(file.end(), body.begin(), body.end());
}

std::vector<uint8_t> TrackOf(std::vector<Note> events, int64_t end) {
    // Note-offs before note-ons at the same tick, so repeated notes restrike.
    std::stable_sort(events.begin(), events.end(), [](const Note& a, const Note& b) {
        if (a.tick != b.tick) return a.tick < b.tick;
        bool aOff = (a.status & 0xF0) == 0x80, bOff = (b.status & 0xF0) == 0x80;
        if (aOff != bOff) return aOff;
        return a.order < b.order;
    });
    std::vector<uint8_t> body;
    int64_t now = 0;
    for (const Note& e : events) {
        Quantity(body, static_cast<uint32_t>(e.tick - now));
        now = e.tick;
        body.push_back(e.status);
        body.push_back(e.data1);
        if ((e.status & 0xF0) != 0xC0) body.push_back(e.data2);
    }
    Quantity(body, static_cast<uint32_t>(end - now));
    body.insert(body.end(), {0xFF, 0x2F, 0x00});
    return body;
}

std::vector<uint8_t> MidiBytes(const Score& score) {
    std::vector<uint8_t> file;
    std::vector<uint8_t> header;
    int tracks = 1;
    for (const Channel& c : score.channels) tracks += c.declared ? 1 : 0;
    Big(header, 1, 2);
    Big(header, static_cast<uint32_t>(tracks), 2);
    Big(header, Division, 2);
    Chunk(file, "MThd", header);
    // The conductor track: tempo and meter at tick 0, and the song's end.
    std::vector<uint8_t> conductor = {0x00, 0xFF, 0x51, 0x03};
    Big(conductor, static_cast<uint32_t>(score.tempoMicros), 3);
    int denominatorPower = 0;
    while ((1 << denominatorPower) < score.meterBottom) denominatorPower += 1;
    conductor.insert(conductor.end(), {0x00, 0xFF, 0x58, 0x04, static_cast<uint8_t>(score.meterTop),
                                       static_cast<uint8_t>(denominatorPower), 24, 8});
    Quantity(conductor, static_cast<uint32_t>(score.end));
    conductor.insert(conductor.end(), {0xFF, 0x2F, 0x00});
    Chunk(file, "MTrk", conductor);
    for (const Channel& c : score.channels) {
        if (c.declared) Chunk(file, "MTrk", TrackOf(c.events, score.end));
    }
    return file;
}

// ---- Levelling ----

// The score with the expression set on every channel at tick 0.
Score WithExpression(const Score& score, int expression) {
    Score copy = score;
    for (int channel = 0; channel < 16; ++channel) {
        if (copy.channels[channel].declared) Add(copy, channel, 0, 0xB0, 11, expression);
    }
    return copy;
}

// Loudness in LUFS of the first loop pass of song songNumber written from score.
double PassLoudness(const Score& score, int songNumber) {
    MidiFile file;
    Song song;
    SoundMeasure pass;
    std::string error;
    if (!ParseMidiFile(MidiBytes(score), file, error) || !BuildSong(file, SongSettings[songNumber], MixRate, song, error) ||
        !MeasureSongPass(song, pass, error)) {
        std::fprintf(stderr, "make-song: cannot measure the song: %s\n", error.c_str());
        std::exit(1);
    }
    return pass.loudness;
}

// The expression (1..127) that brings the song's loop pass to SongLoudness:
// from full expression, each try corrects by the measured difference, taking
// the expression's attenuation as 40 log10(value / 127) dB.
int LevelExpression(const Score& score, int songNumber, const char* name) {
    double loudness = PassLoudness(WithExpression(score, 127), songNumber);
    if (loudness < SongLoudness - 0.1) {
        std::fprintf(stderr, "make-song: %s reaches only %.1f LUFS at full expression, under %.1f: raise its volumes\n",
                     name, loudness, SongLoudness);
        std::exit(1);
    }
    double exact = 127.0;
    int expression = 127;
    for (int attempt = 0; attempt < 4 && std::fabs(loudness - SongLoudness) > 0.1; ++attempt) {
        exact = std::min(127.0, exact * std::pow(10.0, (SongLoudness - loudness) / 40.0));
        int next = std::clamp(static_cast<int>(std::lround(exact)), 1, 127);
        if (next == expression) break;
        expression = next;
        loudness = PassLoudness(WithExpression(score, expression), songNumber);
    }
    if (std::fabs(loudness - SongLoudness) > SongLoudnessTolerance / 2) {
        std::fprintf(stderr, "make-song: %s levels only to %.1f LUFS\n", name, loudness);
        std::exit(1);
    }
    std::printf("make-song: %s at expression %d: %.1f LUFS over one loop pass\n", name, expression, loudness);
    return expression;
}

}  // namespace

int main(int argc, char** argv) {
    bool level = argc == 5 && std::string(argv[3]) == "--level";
    int songNumber = level ? std::atoi(argv[4]) : -1;
    if ((argc != 3 && !level) || (level && (songNumber < 0 || songNumber > 1))) {
        std::fprintf(stderr, "usage: make-song SCORE OUTPUT.mid [--level SONG_NUMBER]\n");
        return 2;
    }
    Score score = ReadScore(argv[1]);
    if (level) score = WithExpression(score, LevelExpression(score, songNumber, argv[1]));
    std::vector<uint8_t> bytes = MidiBytes(score);
    std::FILE* out = std::fopen(argv[2], "wb");
    if (out == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size() || std::fclose(out) != 0) {
        std::fprintf(stderr, "make-song: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
