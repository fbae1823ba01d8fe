#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The faces the window system has installed, for the settings that name a
// face (the tag labels' font, the plain-text view's font) and the lists
// that offer them.

class wxFont;

// The installed faces in sorted order (case ignored); only the fixed-pitch
// ones when asked, never a vertical-writing face ("@...").
const std::vector<std::u16string>& pvInstalledFaces(bool fixedPitchOnly);

// The face a name shows in: the installed face of that name (case apart),
// else the face that stands in for a missing one: the first installed of the
// usual faces of that pitch, else the first installed face of that pitch.
// Empty only when no face of that pitch is installed.
std::u16string pvShownFace(std::u16string_view name, bool fixedPitch);

// The tag labels' font: the face a name shows in at the size in points.
std::unique_ptr<wxFont> pvMakeLabelFont(std::u16string_view name, int points);
