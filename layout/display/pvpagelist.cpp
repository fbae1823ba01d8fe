/*
 * Cuts a running height into page ranges, closing each page where the next begins.
 */
#include "layout/display/pvpagelist.h"

void PVPageWalk::PlaceUnsplittable(PVInt32 height) {
  if (height > room && top < cur) EndPage();
  Advance(height);
}

void PVPageWalk::Advance(PVInt32 height) {
  if (height < room) {
    cur += height;
    room -= height;
    return;
  }
  if (height == room) {
    cur += height;
    EndPage();
    return;
  }
  // Fill the page, then whole pages, then the rest.
  PVInt32 rest = height - room;
  cur += room;
  EndPage();
  const PVInt32 page = pages.PageHeight();
  // A rest of exactly one page stays open: height 250, room 50, page 100 closes two pages and
  // leaves room 0.
  while (rest > page) {
    cur += page;
    EndPage();
    rest -= page;
  }
  cur += rest;
  room = page - rest;
}
