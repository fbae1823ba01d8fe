#pragma once

#include "base/core/pvtypes.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

class PVCharClasses;
class PVNode;

// A place in a document: a node and an offset in its content.
struct PVToolPosition {
  PVNode* node = nullptr;
  PVUInt32 offset = 0;
};

// The text of a node that holds text as its content, else null.
const PVWChar* pvToolTextOf(const PVNode* node);

// What the text source needs of its editor: the document, the selection and
// the commands through which the tools change the document, so that every
// change joins the history like any other edit.
class PVToolTextHost {
public:
  virtual ~PVToolTextHost() = default;
  virtual PVNode* GetDocumentRoot() = 0;
  virtual PVInt32 GetEditingViewType() = 0;
  virtual const PVCharClasses& GetCharClasses() = 0;
  virtual void GetSelection(PVToolPosition* start, PVToolPosition* end) = 0;
  virtual void Select(const PVToolPosition& start, const PVToolPosition& end) = 0;  // command 372
  virtual void PasteText(const std::u16string& text) = 0;                           // command 312
  virtual void Undo(bool* hasDone, bool* hasRedo) = 0;                              // command 57643
  virtual void FlushPending() = 0;
  // No range is open any more: the writing-tools manager may let the editor go.
  virtual void ReleaseEditor() = 0;
};

// The text of one document as the writing tools read it: ranges that the
// tool opens, reads chunk by chunk, and changes through the editor's commands.
class PVToolTextSource {
public:
  enum Status : int {
    kOk = 0,
    kTruncated = 1,
    kWhole = 2,
    kUnsupported = 3,
    kEndOfRange = 5,
    kUnknownRange = 21,
    kWrongRangeKind = 29,
  };
  enum RangeKind : int { kSelection = 1, kDocument = 4, kSelectionToItsEnd = 5, kSelectionToDocumentEnd = 8 };

  struct Request {
    PVInt32 id = 0;
    PVInt32 kind = 0;
    PVInt32 values[5] = {};
    PVInt32 results[3] = {};
  };

  explicit PVToolTextSource(PVToolTextHost& host) : host_(host) {}

  static PVInt32 GetInterfaceVersion() { return 2; }
  // The kinds 1, 4, 8 and 5, and the preferred pair: (3, 4) for a collapsed
  // selection, (4, 5) otherwise.
  std::vector<PVInt32> GetRangeKinds(PVInt32* first, PVInt32* second);

  int OpenRange(Request& request);
  int RewindRange(PVInt32 id, PVInt32 byteCount);
  int EndRangeEdit(PVInt32 id);
  int CloseRange(PVInt32 id);

  std::size_t GetUserDataLength() const { return userData_.size(); }
  void GetUserData(void* destination, std::size_t size, std::size_t* copied, bool* more) const;
  void SetUserData(const void* source, std::size_t length);

  // Reads the next chunk of the range into the buffer (at most capacity
  // characters). consumedBytes 0 or -1 reads on; -2 does nothing; another
  // count first gives back the part of the last chunk the tool did not
  // consume. The reading status goes to *status.
  int ReadText(PVInt32 id, PVInt32 consumedBytes, std::u16string& buffer, std::size_t capacity, int* status,
               PVInt32* result1 = nullptr, PVInt32* result2 = nullptr);
  int SelectBeforeCursor(PVInt32 id, PVInt32 byteCount);
  int ExtendSelection(PVInt32 id, PVInt32 byteCount);
  int CollapseSelection(PVInt32 id);
  int ReplaceText(PVInt32 id, const std::u16string& text, PVInt32 oldByteCount);
  void Undo(bool* hasDone, bool* hasRedo);

  bool HasOpenRanges() const { return !ranges_.empty(); }
  // The read cursor of a range (null for an unknown id), for the editor's checks.
  const PVToolPosition* GetCursor(PVInt32 id) const;
  const PVToolPosition* GetRangeEnd(PVInt32 id) const;

private:
  struct Range {
    PVInt32 kind = 0;
    PVInt32 values[5] = {};
    PVToolPosition start, end, cursor;
    // Bytes of the last chunk handed to the tool.
    PVInt32 delivered = 0;
  };

  Range* Find(PVInt32 id);
  int ReadOn(Range& range, std::u16string& buffer, std::size_t capacity);

  PVToolTextHost& host_;
  std::vector<PVUInt8> userData_;
  std::map<PVInt32, Range> ranges_;
  bool keepEditor_ = false;
};
