#pragma once

class wxDC;

// The table borders of both drawing classes: a one-pixel line in the
// system colour of a three-dimensional edge style (0 button highlight, 1 a
// blend of face and highlight, 2 button face, 3 button shadow, 4 dark
// shadow), and a dotted black placeholder line.
void pvWxDrawEdgeLine(wxDC& dc, int x1, int y1, int x2, int y2, int style);
void pvWxDrawDottedLine(wxDC& dc, int x1, int y1, int x2, int y2);
