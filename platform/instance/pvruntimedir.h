#pragma once

#include <string>

// The per-user folder that holds the start-up gate and the instance socket:
// $XDG_RUNTIME_DIR/quenta, or /tmp/quenta-<uid> when that variable names no
// absolute path. It is created with mode 0700; an existing one is used only
// when it is a real folder (no symbolic link) of this user that no one else
// may enter. Empty, with the reason in *error, when it cannot be had.
std::string pvInstanceRuntimeDir(std::string* error = nullptr);

// The same checks on a given folder, created when missing.
bool pvEnsurePrivateDir(const std::string& path, std::string* error = nullptr);
