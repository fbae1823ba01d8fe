/*
 * Ties the line states, the scanners and the colour table to the text buffer. Recolour refreshes
 * the start states, ColourLine replays one line from them into a sink, and attributes and
 * declaration searches are both built from the runs that sink receives. The DOCTYPE search records
 * positions that a walk uses to leave the declaration out. Those positions and the walk hold plain
 * line pointers, so the lines must stay in place while they are in use.
 */
#include "sourceview/colour/srceditmarkupbuffer.h"

#include "base/memory/pvheap.h"
#include "sourceview/colour/srceditmarkupscanner.h"

#include <memory>

SrcEditMarkupBuffer::SrcEditMarkupBuffer(void* owner, const SrcEditSettings& settings,
                                         const SrcEditProfileReader* profile)
    : SrcEditBuffer(owner, settings, profile), lineStates_(*this) {
  // During construction this virtual call reaches this class's version, even when a derived class
  // overrides it.
  RebuildColourTable();
}

void SrcEditMarkupBuffer::LoadColourProfile() {
  // The base goes first so that the table's two colours have the last word on default text and
  // background.
  SrcEditBuffer::LoadColourProfile();
  RebuildColourTable();
}

void SrcEditMarkupBuffer::RebuildColourTable() {
  colours_ = pvSourceColourTable();
  GetColourProfile().defaultText = colours_[0];
  GetColourProfile().background = colours_[1];
}

void SrcEditMarkupBuffer::Recolour() { lineStates_.PropagateStates(GetFirstLine(), nullptr); }

void SrcEditMarkupBuffer::ColourLine(const SrcEditLine& line, SrcEditColourSink& sink) {
  lineStates_.Script().SetSink(&sink);
  SrcEditMarkupScanner scanner(lineStates_.Script(), sink);
  scanner.ScanLine(std::u16string_view(line.text).substr(0, std::size_t(line.GetTextLength())), line.markupState,
                   line.scriptState);
  // The sink belongs to the caller and may be gone after this call, while the script scanner lives
  // as long as the buffer and must not keep pointing at it.
  lineStates_.Script().SetSink(nullptr);
}

std::vector<PVUInt8> SrcEditMarkupBuffer::AttributesOf(const SrcEditLine& line, SrcEditColouring colouring) {
  std::vector<PVUInt8> attributes(std::size_t(line.GetTextLength()), 0);
  SrcEditAttributeSink sink(attributes, colouring);
  ColourLine(line, sink);
  return attributes;
}

namespace {

// Collects the runs of one kind in a line.
class RunCollector : public SrcEditColourSink {
public:
  explicit RunCollector(PVInt32 kind) : kind_(kind) {}
  void ScriptRun(PVInt32, PVInt32, PVInt32) override {}
  void MarkupRun(PVInt32 start, PVInt32 end, PVInt32 kind, PVInt32, PVInt32) override {
    if (kind == kind_) runs.push_back({start, end});
  }
  struct Run {
    PVInt32 start, end;
  };
  std::vector<Run> runs;

private:
  PVInt32 kind_;
};

// A declaration can span lines that start in its subset, so for that kind the subset counts as a
// continuation too.
bool continues(PVInt32 kind, const SrcEditLine* next) {
  return next && (next->markupState == kind || (kind == kStateDeclaration && next->markupState == kStateSubset));
}

}  // namespace

bool SrcEditMarkupBuffer::FindDeclaration(PVInt32 kind, std::u16string_view prefix, SrcEditPos& start,
                                          SrcEditPos& end) {
  // ColourLine trusts the recorded start states, so they are brought up to date before the search.
  Recolour();
  for (SrcEditLine* line = GetFirstLine(); line; line = line->next) {
    RunCollector runs(kind);
    ColourLine(*line, runs);
    for (const RunCollector::Run& run : runs.runs) {
      // A run at 0 on a line that starts inside the construct is the tail of an earlier one, not
      // an opening.
      if (run.start == 0 && (line->markupState == kind || line->markupState == kStateSubset)) continue;
      if (!pvStartsWithNoCase(line->text, std::size_t(run.start), prefix)) continue;
      start = {line, run.start};
      SrcEditLine* last = line;
      PVInt32 endOffset = run.end;
      while (continues(kind, last->next)) {
        last = last->next;
        RunCollector more(kind);
        ColourLine(*last, more);
        // With "<!DOCTYPE a [", "<!ELEMENT b>" and "]>" on three lines, the third line's first
        // declaration run is [0, 2), so the end is offset 2 there.
        endOffset = more.runs.empty() ? last->GetTextLength() : more.runs.front().end;
      }
      end = {last, endOffset};
      return true;
    }
  }
  return false;
}

bool SrcEditMarkupBuffer::FindXmlDeclaration(SrcEditPos& start, SrcEditPos& end) {
  return FindDeclaration(kStateOtherMarkup, u"<?xml", start, end);
}

std::optional<std::u16string> SrcEditMarkupBuffer::GetXmlDeclarationText() {
  SrcEditPos start, end;
  if (!FindXmlDeclaration(start, end)) return std::nullopt;
  std::unique_ptr<PVWChar, PVFreeDeleter> text(GetText(start, end));
  if (!text) return std::nullopt;
  return std::u16string(text.get());
}

std::optional<std::u16string> SrcEditMarkupBuffer::GetDeclaredEncoding() {
  const std::optional<std::u16string> declaration = GetXmlDeclarationText();
  if (!declaration) return std::nullopt;
  const std::u16string_view text(*declaration);
  std::size_t at = text.find(u"encoding");
  if (at == std::u16string_view::npos) return std::nullopt;
  const auto skipBlanks = [&](std::size_t i) {
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\r' || text[i] == u'\n')) ++i;
    return i;
  };
  at = skipBlanks(at + 8);
  if (at >= text.size() || text[at] != u'=') return std::nullopt;
  at = skipBlanks(at + 1);
  if (at >= text.size() || (text[at] != u'"' && text[at] != u'\'')) return std::nullopt;
  const std::size_t close = text.find(text[at], at + 1);
  if (close == std::u16string_view::npos) return std::nullopt;
  // For encoding="utf-8" with the name at 20, the "=" is at 28 and the quotes at 29 and 35, which
  // leaves 35 - 29 - 1 = 5 characters from 30. An empty value gives an empty string, not nullopt.
  return std::u16string(text.substr(at + 1, close - at - 1));
}

void SrcEditMarkupBuffer::FindDoctype() {
  doctypeStart_ = doctypeEnd_ = {};
  SrcEditPos start, end;
  if (FindDeclaration(kStateDeclaration, u"<!DOCTYPE", start, end)) {
    doctypeStart_ = start;
    doctypeEnd_ = end;
  }
}

void SrcEditMarkupBuffer::StartWalk(bool wholeText) {
  walkWhole_ = wholeText;
  if (!wholeText) FindDoctype();
  walkLine_ = GetFirstLine();
  walkOffset_ = 0;
  walkPhase_ = kBeforeDoctype;
}

const PVWChar* SrcEditMarkupBuffer::NextPiece(std::size_t& length) {
  // A piece may be empty, so only a null return marks the end. With a DOCTYPE at [2, 14) of a
  // 16-character line, the first call gives characters 0 and 1 and stays on the line; the second
  // gives 14 and 15 and moves on.
  length = 0;
  if (!walkLine_) return nullptr;
  const std::u16string_view text = walkLine_->text;
  const bool doctype = !walkWhole_ && doctypeStart_.line;
  std::size_t from = std::min(walkOffset_, text.size());
  std::size_t to = text.size();
  if (doctype && walkPhase_ == kBeforeDoctype && walkLine_ == doctypeStart_.line) {
    to = std::size_t(doctypeStart_.offset);
    walkPhase_ = kInDoctype;
    walkOffset_ = to;
    length = to - from;
    return text.data() + from;
  }
  if (doctype && walkPhase_ == kInDoctype) {
    if (walkLine_ != doctypeEnd_.line) {
      walkLine_ = walkLine_->next;
      walkOffset_ = 0;
      // The lines from the DOCTYPE's start up to the one where it ends yield an empty piece each.
      return text.data() + text.size();
    }
    from = std::min(std::size_t(doctypeEnd_.offset), text.size());
    walkPhase_ = kAfterDoctype;
  }
  walkLine_ = walkLine_->next;
  walkOffset_ = 0;
  length = to - from;
  return text.data() + from;
}
