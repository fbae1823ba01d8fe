#pragma once

#include <cstddef>

class wxBitmap;

// One icon of the page set-up's buttons as PNG bytes; none when the icon
// theme lacked it at build time.
struct PageSetupIconData {
  int number;
  const unsigned char* png;
  std::size_t size;
};
extern const PageSetupIconData kPageSetupIconData[];
extern const int kPageSetupIconCount;

// The icon of that number; an invalid bitmap when there is none.
wxBitmap pageSetupIcon(int number);
