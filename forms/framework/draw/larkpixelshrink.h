#pragma once

#include "forms/framework/draw/larkdc.h"

// A picture of ink on a ground colour made smaller without losing its thin
// strokes: each pixel of the result takes, of the pixels it stands for, the
// one that differs most from the ground (the ground where all are ground).
// So a text shrunk for a zoomed-out form keeps its letters whole, as a
// black-on-white stretch keeps dark text on paper. An empty size, or an
// empty source, gives an empty picture.
LarkPixels LarkShrinkKeepingInk(const LarkPixels& source, LarkSize size, LarkColor ground);
