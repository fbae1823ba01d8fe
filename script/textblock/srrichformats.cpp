/*
 * Builds the blank character format, with an empty mask, from which attributes start.
 */
#include "script/textblock/srrichformats.h"

#include <cstring>

CHARFORMATW SRMakeCharFormat() {
  CHARFORMATW cf;
  std::memset(&cf, 0, sizeof cf);
  cf.cbSize = sizeof cf;
  return cf;
}
