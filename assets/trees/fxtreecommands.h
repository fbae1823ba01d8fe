#pragma once

// The command ids the folder trees handle and update.
namespace fxcmd {
inline constexpr int kUpOneLevel = 40962;        // the shell tree's
inline constexpr int kFoldersUpOneLevel = 28116; // the folder trees'
inline constexpr int kRefresh = 28118;
inline constexpr int kCut = 57635;
inline constexpr int kCopy = 57634;
inline constexpr int kPaste = 57637;
inline constexpr int kDelete = 28121;
inline constexpr int kRename = 10053;
inline constexpr int kNewFolder = 28117;
inline constexpr int kProperties = 28120;
}  // namespace fxcmd

// The trees' timers.
namespace fxtimer {
inline constexpr int kKeyboardDelay = 1001;
inline constexpr int kScrollUp = 1002;
inline constexpr int kScrollDown = 1003;
inline constexpr int kExpandOnHover = 1004;
inline constexpr int kChangeRefresh = 1005;
inline constexpr int kKeyboardDelayMs = 500;
inline constexpr int kKeyboardRestMs = 300;
inline constexpr int kScrollMs = 250;
inline constexpr int kExpandOnHoverMs = 5000;
inline constexpr int kChangeRefreshMs = 500;
}  // namespace fxtimer
