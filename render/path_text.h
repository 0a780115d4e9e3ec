// A file's path as the screen can show it on one line.
#pragma once

#include <functional>
#include <string>

// The path when widthOf says it is at most maxWidth wide, else "…" and as much
// of its end as fits beside it, cut only between whole characters, so the
// file's own name stays in view.
std::string ShortenedPath(const std::string& path, int maxWidth, const std::function<int(const std::string&)>& widthOf);
