#pragma once

struct SrcEditLine;

// The next marked line after `from` (forward) or before it, wrapping round
// the text; `from` itself when it is the only marked line; none when no line
// is marked.
SrcEditLine* srcEditNextMarkedLine(SrcEditLine* from, bool forward);
