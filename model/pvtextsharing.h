#pragma once

#include "model/pvtextbuffer.h"

#include <memory>

// The short texts met lately while a document is built, so that a text whose
// units came before shares that block instead of keeping a copy of its own
// (the repeated indentation, entity replacements and short element contents
// of generated and hand-written documents alike). A table of a fixed number
// of two-text sets chosen by a hash of the units: its size does not grow
// with the document, and it holds one share of each text it keeps until it
// goes, which costs the document nothing after the build.
class PVTextSharing {
public:
  PVTextSharing();
  ~PVTextSharing();
  PVTextSharing(const PVTextSharing&) = delete;
  PVTextSharing& operator=(const PVTextSharing&) = delete;

  // Gives a complete text a block of exactly its size: the block of an
  // equal text met lately, else one of its own that later equal texts share.
  // A text too long to share is fitted as PVTextBuffer::FitToContent does.
  void ShareOrFit(PVTextBuffer& text);

  static constexpr unsigned kSets = 2048;

private:
  struct Set {
    PVTextBuffer recent;  // the text met last
    PVTextBuffer older;
  };
  std::unique_ptr<Set[]> sets_;
};
