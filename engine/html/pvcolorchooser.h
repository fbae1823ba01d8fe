#pragma once

#include "base/core/pvtypes.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

// The link to the colour chooser component that the table and style dialogs
// open for a colour attribute. Colours cross it as 0x00BBGGRR.

// The two members of the component the link uses.
class PVColorChooserObject {
public:
  virtual ~PVColorChooserObject() = default;
  // Shows the chooser on the colour; non-zero when the author chose one.
  virtual PVInt32 ChooseColor2(PVUInt32 color) = 0;
  virtual PVUInt32 Color2() = 0;
};

// Why the component could not be made: its own description, or none for an
// error that does not say.
struct PVColorChooserError {
  std::u16string description;
};

// Makes the component of the ProgID; null or PVColorChooserError when it
// cannot. The class registry's (pvcomcolorchooser.h) unless tests set
// another; null sets it back.
using PVColorChooserFactory = std::function<std::unique_ptr<PVColorChooserObject>(std::u16string_view progId)>;
void pvSetColorChooserFactory(PVColorChooserFactory factory);

// "WDExtras.ColorChooser" in the HTML editor's mode, else "PVExtras.ColorChooser".
std::u16string pvColorChooserProgId();

// Runs the chooser on the colour; true (with the colour) when one was
// chosen. The component is made on first use and kept; when it cannot be
// made the author is told once ("Could not create color chooser object" and
// why) and the chooser stays unavailable for the process.
bool pvInvokeColorChooser(PVUInt32& color);
// The colour text (a colour literal or name; anything else starts from
// black) through the chooser: "#RRGGBB" of the choice, in a buffer the next
// call overwrites; null when cancelled or unavailable.
const PVWChar* PVChooseColor(const PVWChar* colorText);
// Drops the component (the engine's shutdown).
void pvReleaseColorChooser();
