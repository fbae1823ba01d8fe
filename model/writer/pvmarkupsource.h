#pragma once

#include "model/document/pvdocwalker.h"

class PVDocument;
class PVMemStream;
class PVMarkupOutput;

// The document's own markup, produced piece by piece for the parser: the
// prolog, one run of text, or the start or end markup of one node per step.
// It is a span registered with the document, so edits during its life move
// it; it walks from where the last step left it.
class PVMarkupSource : public PVDocWalker {
public:
  // The whole content of the document's root.
  explicit PVMarkupSource(PVDocument& document);
  // The range of a span (range mode: the source ends at the span's end).
  PVMarkupSource(PVDocument& document, const PVSpan& range);
  PVMarkupSource(const PVMarkupSource&) = delete;
  PVMarkupSource& operator=(const PVMarkupSource&) = delete;
  ~PVMarkupSource() override;

  // Writes the next piece into the stream (wide text). After it GetText and
  // GetLength give what was produced, IsDone whether the source is used up.
  void Step(PVMemStream& stream, bool rawChars = false);
  const PVWChar* GetText() const { return text_; }
  std::size_t GetLength() const { return length_; }
  bool IsDone() const { return done_; }
  // The node whose markup or text was produced last.
  PVNode* GetCurrentNode() const { return currentNode_; }
  bool IsWholeDocument() const { return wholeDocument_; }

  PVInt32 WalkBegin() override;
  PVInt32 VisitText(const PVWChar* text, PVUInt32 length) override;
  PVInt32 EnterNode(PVNode* node) override;
  PVInt32 LeaveContainer(PVNode* container) override;
  PVInt32 WalkEnd(PVInt32 result) override;

  // The option word's bit set once the prolog has been produced.
  static constexpr PVUInt16 kPrologDone = 0x80;

private:
  void InitOptions();
  void RefreshText();
  bool IsStopNode(const PVNode* node) const { return !wholeDocument_ && node == stopNode_; }

  PVMarkupOutput* output_ = nullptr;  // of the current step
  PVMemStream* stream_ = nullptr;     // of the current step, not owned
  PVDocument& document_;
  PVUInt16 options_ = 0;
  bool done_ = false;
  PVNode* currentNode_ = nullptr;
  PVNode* stopNode_ = nullptr;  // range mode: where the source ends
  PVUInt32 stopOffset_ = 0;
  PVNode* stopContainer_ = nullptr;
  bool stopKnown_ = false;
  bool wholeDocument_;
  const PVWChar* text_ = nullptr;
  std::size_t length_ = 0;
};
