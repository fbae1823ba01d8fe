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
  // Gives an empty text the units of a complete text as ShareOrFit would
  // leave them, without a block of its own first where an equal text shares.
  void Place(PVTextBuffer& text, const PVWChar* units, PVUInt32 n);

  static constexpr unsigned kSets = 2048;

private:
  struct Set {
    PVTextBuffer recent;  // the text met last
    PVTextBuffer older;
  };
  // The set of the units' hash; null without memory for the table.
  Set* SetFor(const PVWChar* units, PVUInt32 n);
  // Shares the block of a kept text equal to the units; false when none
  // takes one more holder (the text may then hold a copy of its own).
  static bool ShareKept(Set& set, PVTextBuffer& text, const PVWChar* units, PVUInt32 n);
  // The text, now shared, becomes the set's latest.
  static void Keep(Set& set, const PVTextBuffer& text);
  std::unique_ptr<Set[]> sets_;
};
