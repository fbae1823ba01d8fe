#pragma once

#include "base/regexp/pvregexp.h"
#include "commands/find/pvmatchspan.h"

// The walk with a regular expression over the text. ^ and $ work at line
// breaks inside text, and a blank in a find text meets any run of white
// space in the document.
class PVMatchWalker : public PVMatchSpan {
public:
  explicit PVMatchWalker(PVDocument& document);

  void SetPatterns(bool on) override;
  void ApplyOptions() override;
  const PVWChar* GetErrorText() const override;
  PVInt32 GetErrorPosition() const override;
  std::u16string ExpandReplacement(const std::u16string& templateText) override;
  void SetLiteralFromSpan(const PVSpan& span) override;
  bool MatchesWholeText(const std::u16string& text) override;
  bool IsPatterns() const override { return regExp_.fullSyntax; }
  const PVWChar* GetKindName() const override { return u"regexp"; }

protected:
  bool CompileTextPattern(const PVWChar* text) override;
  bool CompileRegExpPattern(const PVWChar* text) override { return CompileTextPattern(text); }
  bool CompileElementPattern(const PVWChar* text) override { return CompileTextPattern(text); }
  bool CompileEntityPattern(const PVWChar* text) override { return CompileTextPattern(text); }
  bool SearchRange(PVNode& container, PVUInt32 segmentStart, PVUInt32 from, PVUInt32 to,
                   PVUInt32 rangeEnd, PVUInt32& start, PVUInt32& end) override;

  PVRegExp regExp_;
};
