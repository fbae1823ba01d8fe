#pragma once

#include "model/storage/pvtextbuffer.h"

#include <cstdint>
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
  // Each kept text with the hash of its units beside it, so that a text is
  // compared with a kept block (cold in the cache by the time it is met
  // again) only when the two are very likely equal.
  struct Set {
    PVTextBuffer recent;  // the text met last
    PVTextBuffer older;
    std::uint32_t recentHash = 0;
    std::uint32_t olderHash = 0;
  };
  // The set of a hash; null without memory for the table.
  Set* SetFor(std::uint32_t hash);
  // Shares the block of a kept text equal to the units; false when none
  // takes one more holder (the text may then hold a copy of its own).
  static bool ShareKept(Set& set, PVTextBuffer& text, const PVWChar* units, PVUInt32 n, std::uint32_t hash);
  // The text, now shared, becomes the set's latest.
  void Keep(Set& set, const PVTextBuffer& text, std::uint32_t hash);
  // Takes the share of a text the table stops keeping. Shares are given
  // back a batch at a time, their blocks fetched together first: a block
  // the table kept that long is rarely still in the cache.
  void Retire(PVTextBuffer& kept);
  void ReleaseRetired();

  static constexpr unsigned kRetiredBatch = 32;
  std::unique_ptr<Set[]> sets_;
  PVTextBuffer retired_[kRetiredBatch];
  unsigned retiredCount_ = 0;
};
