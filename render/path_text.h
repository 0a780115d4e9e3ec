// A file's path as the screen can show it on one line.
#pragma once

#include <string>

// The path when it takes at most columns columns (an ASCII character one, any
// other character two), else "…" and as much of its end as fits, cut only
// between whole characters, so the file's own name stays in view.
std::string ShortenedPath(const std::string& path, int columns);
