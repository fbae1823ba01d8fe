#pragma once

#include <string>
#include <string_view>
#include <vector>

class PVDocType;
class PVElement;
class PVRevisionMark;

// The texts of tag tips: runs separated by line feeds and form feeds. The
// runs before the first form feed are the heading (bold), those after it
// the grey part, and after the second form feed the tip's own colour again.

// An element's tip: its label as the heading when asked for, then its
// attributes one per run, in start-tag order; message 7204 when it has none.
std::u16string pvElementTipText(PVElement& element, PVDocType* doctype, std::u16string_view label, bool withLabel);
// A tracked change's tip: who inserted or deleted, and when.
std::u16string pvRevisionTipText(const PVRevisionMark& mark, bool deletion);

// One line of a tip as it is drawn.
struct PVTipRun {
  enum Style { kHeading, kGrey, kNormal };
  std::u16string text;
  Style style = kHeading;
};
// The non-empty runs of a tip text with their styles.
std::vector<PVTipRun> pvTipRuns(std::u16string_view text);
