#pragma once

#include "base/core/pvtypes.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class PVDocBuilder;
class PVDocument;
class PVNode;
class PVSpan;

// The pseudo-attributes of an instruction: key to value; the first of two
// equal keys wins.
using PVPseudoAttributes = std::map<std::u16string, std::u16string>;

// Reads "target key='value' key="value" ..."; 0 when the text is well formed,
// else non-zero. The target goes to *target when given.
int pvParsePseudoAttributes(std::u16string_view text, PVPseudoAttributes& attributes,
                            std::u16string* target = nullptr);

// Whether the instruction text starts with the target (without regard to
// case) followed by its end or white space.
bool pvHasPITarget(std::u16string_view text, std::u16string_view target);

// A character range inside a CDATA section from "at" alone, or from
// "start" and "end"; false when the values are missing, not decimal, out of
// order or beyond the section's length.
bool pvChangeMarkPositions(const PVPseudoAttributes& attributes, PVUInt32 length, PVUInt32& start, PVUInt32& end);

// The change-tracking instructions met while a document is read: insertion
// marks are made when their end instruction comes, deletion marks after the
// whole parse (their content is parsed with the same builder).
class PVRevisionMarkCollector {
public:
  PVRevisionMarkCollector();
  PVRevisionMarkCollector(const PVRevisionMarkCollector&) = delete;
  PVRevisionMarkCollector& operator=(const PVRevisionMarkCollector&) = delete;
  ~PVRevisionMarkCollector();

  void OpenInsertion(const PVSpan& insertionPoint, const PVWChar* text);
  void CloseInsertion(const PVSpan& insertionPoint);
  void AddDeletion(const PVSpan& position, const PVWChar* text, bool insideCData);
  void AddCdataInsertion(PVNode* cdata, const PVWChar* text);
  void AddCdataDeletion(PVNode* cdata, const PVWChar* text);
  void ApplyDeletions(PVDocument& document, PVDocBuilder& builder);
  void Clear();

  std::size_t PendingDeletions() const { return deletions_.size(); }

private:
  struct Entry;
  std::unique_ptr<Entry> MakeEntry(const PVWChar* text);

  std::unique_ptr<Entry> current_;
  std::vector<std::unique_ptr<Entry>> openMarks_;  // the enclosing open insertions; null at the bottom
  std::vector<std::unique_ptr<Entry>> deletions_;
};
