#pragma once

#include <string>

// Moves a damaged file out of the way of a fresh one, beside itself as
// "<path>.damaged-<YYYYmmdd-HHMMSS>" ("-2", "-3", ... added when that name is
// taken), so that what it held is not lost. The new path; empty when the
// file could not be moved.
std::string pvSetFileAside(const std::string& path);
