#pragma once

#include "commands/find/pvmatchwalker.h"

// What a find or replace command looks for: a find text that may begin with
// a start-tag or entity snippet, an element or entity sought, a constraint
// element, and replacement templates expanded in three stages.
class PVFindSpec : public PVMatchWalker {
public:
  explicit PVFindSpec(PVDocument& document);

  // The element the matches must lie in, as a start tag with nothing after
  // it. Answers above 0 when set, 0 when none was given, below 0 on error.
  PVInt32 SetConstraint(const PVWChar* text);
  const std::u16string& GetConstraintText() const { return constraintText_; }

  const PVWChar* GetErrorText() const override;
  PVInt32 GetErrorPosition() const override;
  std::u16string ExpandReplacement(const std::u16string& templateText) override;
  bool IsFindSpec() const override { return true; }
  bool MatchesWholeText(const std::u16string& text) override;

  // Whether the current extent (the selection copied in) is itself a match.
  bool IsCurrentMatch();
  bool HasLeadingTag() const { return textOffset_ > 0 && !seeksEntity_; }
  bool IsInsideConstraint() const;
  bool MatchesSelection();
  // The text of the current extent.
  std::u16string CopyMatchText() const;
  bool SeeksEntity() const { return seeksEntity_; }

protected:
  bool CompileTextPattern(const PVWChar* text) override;
  bool CompileRegExpPattern(const PVWChar* text) override;
  bool CompileElementPattern(const PVWChar* text) override;
  bool CompileEntityPattern(const PVWChar* text) override;
  bool SearchRange(PVNode& container, PVUInt32 segmentStart, PVUInt32 from, PVUInt32 to,
                   PVUInt32 rangeEnd, PVUInt32& start, PVUInt32& end) override;

private:
  void PrepareSnippetParse(PVMarkupPattern& pattern);
  bool SelectEntityAt(const PVNode& container, PVUInt32 from, PVUInt32 rangeEnd, PVUInt32& start,
                      PVUInt32& end) const;

  PVMarkupPattern second_;  // the snippet leading the find text, or the element or entity sought
  bool seeksEntity_ = false;
  PVInt32 entitySought_ = -1;
  PVInt32 textOffset_ = 0;  // length of the leading snippet in the find text
};
