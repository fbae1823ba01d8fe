#pragma once

#include "base/core/pvtypes.h"
#include "commands/find/pvmarkuppattern.h"
#include "model/document/pvspan.h"

#include <string>

class PVCharClasses;
class PVDocument;
class PVFindFeedback;

// A live span that walks the document from its own extent to the next match
// and then becomes that match. The walk goes through the text between the
// children of each container and into the children (never into folded
// content), then up through the ancestors; with wrap it starts again at the
// root and stops where it began. It only reads the document.
class PVMatchSpan : public PVSpan {
public:
  enum class PatternKind { kFindText, kRegExp, kElement, kEntity };

  explicit PVMatchSpan(PVDocument& document);
  ~PVMatchSpan() override;
  PVMatchSpan(const PVMatchSpan&) = delete;

  // ---- Options ----
  void SetWholeWords(bool on);
  bool IsWholeWords() const { return wordClasses_ != nullptr; }
  // With patterns off a find text is a literal.
  virtual void SetPatterns(bool on) = 0;
  // Copies the options into the text pattern.
  virtual void ApplyOptions() = 0;
  bool wrap = true;
  bool forward = true;
  bool caseSensitive = false;

  // Compiles a pattern of a kind, keeping its text for the recorded
  // statement. An empty text is accepted only when a constraint was given:
  // the find then looks for the constraint's elements alone.
  bool SetPattern(const PVWChar* text, PatternKind kind);
  const std::u16string& GetFindText() const { return findText_; }

  virtual const PVWChar* GetErrorText() const;
  virtual PVInt32 GetErrorPosition() const;

  // True with the span over the match. Find wraps only when wrap is set;
  // FindInteractive asks the feedback whether to go on from the other end
  // when it is not.
  bool Find() { return Search(nullptr); }
  bool FindInteractive(PVFindFeedback& feedback) { return Search(&feedback); }
  // Set after a find when the match is empty and lies where the find began.
  bool IsEmptyMatchAtStart() const { return emptyMatchAtStart_; }

  virtual std::u16string ExpandReplacement(const std::u16string& templateText);
  virtual bool IsFindSpec() const { return false; }
  virtual void SetLiteralFromSpan(const PVSpan& span) = 0;
  virtual bool MatchesWholeText(const std::u16string& text) = 0;
  virtual bool IsPatterns() const = 0;
  virtual const PVWChar* GetKindName() const = 0;

protected:
  virtual bool CompileTextPattern(const PVWChar* text) = 0;
  virtual bool CompileRegExpPattern(const PVWChar* text) = 0;
  virtual bool CompileElementPattern(const PVWChar* text) = 0;
  virtual bool CompileEntityPattern(const PVWChar* text) = 0;
  // A match in [from, to) of a text holder's content, where `from` may lie
  // after segmentStart (the start of the text between two children). The
  // range's end in the container is rangeEnd.
  virtual bool SearchRange(PVNode& container, PVUInt32 segmentStart, PVUInt32 from, PVUInt32 to,
                           PVUInt32 rangeEnd, PVUInt32& start, PVUInt32& end) = 0;

  PVDocument& document_;
  PVMarkupPattern first_;  // the element chain a match must lie in
  const PVCharClasses* wordClasses_ = nullptr;
  bool markupOnly_ = false;
  std::u16string findText_;
  std::u16string constraintText_;

private:
  struct Range {
    PVNode* container;
    PVUInt32 from;
    PVUInt32 to;
  };

  bool Search(PVFindFeedback* feedback);
  bool Walk(Range range);
  bool SearchContainer(const Range& range);
  bool SearchForward(const Range& range);
  bool SearchBackward(const Range& range);
  bool SearchChild(PVNode& child);
  bool ShouldEnter(PVNode& child);
  void LeaveNode(PVNode& node);
  bool TestText(const Range& range, PVUInt32 from, PVUInt32 to, PVUInt32& start, PVUInt32& end);
  void AlignToWords(Range& range) const;

  bool emptyMatchAtStart_ = false;
  bool wrapped_ = false;
  bool passedStart_ = false;
  bool stop_ = false;
  PVNode* startContainer_ = nullptr;
  PVUInt32 startOffset_ = 0;
};

// The start of the text between two children that holds the offset.
PVUInt32 pvSegmentStart(const PVNode& container, PVUInt32 offset);
// The end of that text: the next child's position, or the content's end.
PVUInt32 pvSegmentEnd(const PVNode& container, PVUInt32 offset);
