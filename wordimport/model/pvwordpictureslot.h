#pragma once

#include <string>

// The picture that the last CopyAsPicture put aside, in this process only:
// the system clipboard is never used.
struct PVWordPictureSlot {
  std::string mediaType;  // empty when no picture was copied
  std::string bytes;
};
PVWordPictureSlot& pvWordPictureSlot();
