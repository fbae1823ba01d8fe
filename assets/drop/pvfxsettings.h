#pragma once

#include <array>
#include <string>

// The FX folders and the drop commands' macros file, read from the
// configuration once per process, at the first context made.
struct PVFxSettings {
  static constexpr int kSetCount = 12;
  std::u16string fxFolder;         // default_fx_dir
  std::u16string remoteCommandFolder;  // fx_remote_cmd_dir
  std::array<std::u16string, kSetCount> setFolders;     // fx_locn_0 ... 11
  std::array<std::u16string, kSetCount> remoteFolders;  // fx_remote_0 ... 11
  std::u16string macrosFile;       // fx_macros_file, with $FXCMDDIR$ to expand
  std::u16string commandFolder;    // fx_cmd_dir, with $WDDIR$ to expand
};

const PVFxSettings& pvFxSettings();
