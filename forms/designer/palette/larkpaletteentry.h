#pragma once

#include "forms/framework/draw/larkdc.h"
#include "platform/com/pvcomtypes.h"

#include <optional>
#include <string>
#include <string_view>

// An ActiveX control the user put on the object palette: its class, its
// registered name, its button face and the short name that is its tool tip,
// its text in the list of kinds and the stem of its objects' names.
struct ActiveXPaletteEntry {
  static constexpr int kImageSide = 20;

  CLSID clsid = GUID_NULL;
  std::string displayName;
  std::optional<LarkPixels> image;  // none: the palette's default face (bitmap 27965)
  std::string shortName;
};

// The entry's profile text: "clsid||display name||TDB||short name||", each
// field followed by "||", the class in registry form with braces. A name
// written loses the "|" that would end its field early: each run of them
// becomes one, and those at its end go.
std::string LarkFormatPaletteEntry(const ActiveXPaletteEntry& entry);
// The entry of a profile text, without its image; none when the class does
// not parse. Fields are split off at "||" from the front, at most four; an
// empty field stops the splitting and leaves the fields after it empty.
std::optional<ActiveXPaletteEntry> LarkParsePaletteEntry(std::string_view text);

// A button face of a control's 16 x 16 toolbox picture: 20 x 20 pixels of
// the face colour with 16 x 15 pixels of the picture at (2, 2).
LarkPixels LarkMakePaletteButtonImage(const LarkPixels& toolbox, LarkColor face);
