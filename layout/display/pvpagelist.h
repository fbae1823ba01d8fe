#pragma once

#include "base/core/pvtypes.h"

#include <utility>
#include <vector>

// The printed pages of a document: closed ranges (top, bottom) of document
// y values, and the page height they were cut with.
class PVPageList {
public:
  explicit PVPageList(PVInt32 pageHeight) : pageHeight_(pageHeight) {}
  PVInt32 PageHeight() const { return pageHeight_; }
  void AddRange(PVInt32 top, PVInt32 bottom) { ranges_.emplace_back(top, bottom); }
  const std::vector<std::pair<PVInt32, PVInt32>>& Ranges() const { return ranges_; }

private:
  PVInt32 pageHeight_;
  std::vector<std::pair<PVInt32, PVInt32>> ranges_;
};

// The walk state of page breaking: the page top, the y reached and the room
// left on the current page.
struct PVPageWalk {
  PVPageList& pages;
  PVInt32 top = 0;
  PVInt32 cur = 0;
  PVInt32 room = 0;

  // Closes the page at the y reached; the next page starts empty.
  void EndPage() {
    pages.AddRange(top, cur);
    top = cur;
    room = pages.PageHeight();
  }
  // A part that cannot be split: it moves to a new page when the page
  // already holds something, else it fills pages until its rest fits.
  void PlaceUnsplittable(PVInt32 height);
  // A part that fits or is split over as many pages as it needs.
  void Advance(PVInt32 height);
};
