// Where start-up spends its time: the platform stamps the end of each of its
// start-up phases on the monotonic clock, and when TESSERAM_STARTUP_PHASES is
// set in the environment writes them to standard error, one line per phase:
// "startup-phase NAME SECONDS", in seconds of the clock tesseram-game-bench
// measures the start-up with. Nothing is written while the first frame is on
// its way: the stamps wait until it has been presented.
#pragma once

// Stamps the end of the phase now (names are string literals); a phase noted
// again keeps its first stamp. Before the first frame the stamp is kept;
// after it, the line is written at once.
void NoteStartupPhase(const char* name);

// Called when a frame has been presented: the first call stamps "first-frame"
// and writes the stamps kept so far. Later calls do nothing.
void ReportStartupPhases();
