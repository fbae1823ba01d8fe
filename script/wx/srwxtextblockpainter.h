#pragma once

#include "script/textblock/srtextblock.h"

class wxColour;
class wxDC;

// Draws the part clip of the block's layout with its top left at the DC's
// logical origin; only, when given, is the colour of all the text.
void SRDrawTextBlock(wxDC& dc, const CSRTextBlock& block, const SRRect& clip, const wxColour* only);
