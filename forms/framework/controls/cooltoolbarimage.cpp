/*
 * Counts the non-zero items before the id: in {5, 0, 7}, id 7 has image 1.
 */
#include "forms/framework/controls/cooltoolbarimage.h"

int CoolToolBarImageIndex(std::span<const int> items, PVInt32 id) {
  if (id == 0) return -1;
  int image = 0;
  for (const int item : items) {
    if (item == 0) continue;
    if (item == id) return image;
    ++image;
  }
  return -1;
}
