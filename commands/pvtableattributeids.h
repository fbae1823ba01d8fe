#pragma once

#include "base/core/pvtypes.h"
#include "model/doctype/pvkeptattributeid.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class PVDocType;

// The document type's ids of the table attributes the grids read (-1 for
// none), kept once asked: a grid reads a few attributes of every cell each
// time it lays its table out, and every table of a document asks the same
// names of the same element types. Kept ids are listed by element type, for
// one document type (another one empties the list), each as long as
// PVKeptAttributeId holds it. Grids of one layout share one list.
class PVTableAttributeIds {
public:
  PVInt16 Find(PVDocType* docType, PVInt16 element, const PVWChar* name) {
    if (!InPass(docType, element)) return FindKeptId(docType, element, name);
    return PassEntryFor(docType, element, name).id;
  }
  // The default value of that attribute (null for none or no attribute),
  // which a part that specifies no attribute answers; kept with the id.
  const PVWChar* FindDefault(PVDocType* docType, PVInt16 element, const PVWChar* name) {
    if (!InPass(docType, element)) return ReadDefault(docType, element, name);
    return PassEntryFor(docType, element, name).defaultValue;
  }

  // While a grid lays its table out, its document type stays as it is and
  // it asks with its own name literals: the ids found meanwhile are kept by
  // element type and name pointer alone, with no text compared and nothing
  // checked again, until the pass ends. Passes may nest.
  void BeginPass();
  void EndPass() { --passDepth_; }

private:
  struct Kept {
    std::u16string name;
    // The pointer the name was last asked with.
    const PVWChar* askedAs;
    PVKeptAttributeId id;
  };
  struct PassEntry {
    const PVWChar* name = nullptr;
    PVInt16 element = -1;
    PVInt16 id = -1;
    const PVWChar* defaultValue = nullptr;
  };
  // Whether a look-up goes through the pass's entries.
  bool InPass(PVDocType* docType, PVInt16 element) const {
    return passDepth_ > 0 && element >= 0 && docType == docType_;
  }
  PassEntry& PassEntryFor(PVDocType* docType, PVInt16 element, const PVWChar* name) {
    PassEntry& entry = pass_[PassSlot(element, name)];
    if (entry.name != name || entry.element != element) entry = NewPassEntry(docType, element, name);
    return entry;
  }
  PassEntry NewPassEntry(PVDocType* docType, PVInt16 element, const PVWChar* name);
  const PVWChar* ReadDefault(PVDocType* docType, PVInt16 element, const PVWChar* name);
  // A multiplicative hash: the grids' literals lie side by side and element
  // types are numbered in a row, so a plain sum would collide in steps.
  static constexpr int kPassSlotBits = 7;
  static constexpr std::size_t kPassSlots = std::size_t(1) << kPassSlotBits;
  static std::size_t PassSlot(PVInt16 element, const PVWChar* name) {
    const std::uint64_t key = std::uint64_t(std::uintptr_t(name)) ^ (std::uint64_t(std::uint16_t(element)) << 48);
    return std::size_t((key * 0x9E3779B97F4A7C15ull) >> (64 - kPassSlotBits));
  }
  PVInt16 FindKeptId(PVDocType* docType, PVInt16 element, const PVWChar* name);
  static Kept* FindKept(std::vector<Kept>& kept, const PVWChar* name);
  const PVDocType* docType_ = nullptr;
  std::vector<std::vector<Kept>> byElement_;
  std::array<PassEntry, kPassSlots> pass_{};
  int passDepth_ = 0;
};
