#pragma once

// View types of a document window, one numbering in the shell and the
// engine: the type of the view that shows an editor's document.
enum PVViewType : int {
  kViewNone = 0,
  kViewPlainText = 1,
  kViewTagsOn = 2,
  kViewNormal = 3,
  kViewBrowse = 4,
  // The frames view: no window offers it yet.
  kViewFrames = 5,
  kViewStructure = 6,
};

// The view-mode commands (the mode buttons send them); 20212 turns tags on
// when they are off and off when they are on.
inline constexpr int kCmdViewBrowse = 20202;
inline constexpr int kCmdViewPlainText = 20204;
inline constexpr int kCmdViewTagsOn = 20206;
inline constexpr int kCmdViewNormal = 20207;
// Answered only while the frames view is in front.
inline constexpr int kCmdViewFrames = 20210;
inline constexpr int kCmdToggleTags = 20212;
