/*
 * Scans one line and reports its coloured runs to the sink. ScanLine first finishes the construct
 * that the recorded start state says is open, then repeatedly finds the next "<" or "&" and scans
 * what begins there. The scanning helpers return the index where the work resumes, which is the
 * line's length when a construct is not closed. Quoted values, references and subsets reach the
 * sink before the tag or declaration run that encloses them, because that run's end is known last.
 */
#include "sourceview/colour/srceditmarkupscanner.h"

#include "sourceview/colour/srceditcoloursink.h"
#include "sourceview/colour/srceditmarkupsyntax.h"
#include "sourceview/colour/srceditscriptscanner.h"

#include <cwctype>

namespace {

bool isBlankOrEnd(char16_t c) { return c == 0 || c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\v'; }

}  // namespace

void SrcEditMarkupScanner::TagRun(std::size_t start, std::size_t end, PVInt32 kind, PVInt32 flavour) {
  sink_.MarkupRun(PVInt32(start), PVInt32(end), kind, 0, flavour);
  last_ = {0, flavour};
}

// A construct from `start` whose end marker is searched from `from`; the
// index after it (or the line end).
std::size_t SrcEditMarkupScanner::RunTo(std::u16string_view text, std::size_t start, std::size_t from,
                                        std::u16string_view end, PVInt32 kind) {
  // Searching from `from` keeps the opener out of the end marker: in "<!-->" the search starts at
  // 4, so the "-->" at 2 does not close the comment.
  const std::size_t found = from > text.size() ? std::u16string_view::npos : text.find(end, from);
  const std::size_t after = found == std::u16string_view::npos ? text.size() : found + end.size();
  sink_.MarkupRun(PVInt32(start), PVInt32(after), kind);
  return after;
}

// Tags and declarations alike: quoted values are runs of their own, and ">"
// outside them ends the construct (the index after it is returned). In a tag
// entity references inside quoted values are runs too; in a declaration "["
// starts a run up to the next "]".
std::size_t SrcEditMarkupScanner::ScanConstruct(std::u16string_view text, std::size_t i, bool tag) {
  char16_t quote = 0;
  std::size_t quoteStart = 0;
  const auto quoteRun = [&](std::size_t end) {
    sink_.MarkupRun(PVInt32(quoteStart), PVInt32(end), quote == u'"' ? kRunDoubleQuoted : kRunSingleQuoted);
  };
  for (; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (quote) {
      if (c == quote) {
        quoteRun(i + 1);
        quote = 0;
      } else if (tag && c == u'&') {
        if (const std::size_t length = pvEntityRefLengthAt(text, i)) {
          sink_.MarkupRun(PVInt32(i), PVInt32(i + length), kRunEntityRef);
          // The loop adds one more: a reference of length 5 at 10 sets i to 14, and the next turn
          // looks at 15.
          i += length - 1;
        }
      }
    } else if (c == u'"' || c == u'\'') {
      quote = c;
      quoteStart = i;
    } else if (!tag && c == u'[') {
      const std::size_t close = text.find(u']', i + 1);
      const std::size_t end = close == std::u16string_view::npos ? text.size() : close;
      sink_.MarkupRun(PVInt32(i), PVInt32(end), kStateSubset);
      // The run stops before the "]" and ++i then skips it: with "[" at 12 and "]" at 14 the run
      // is [12, 14) and scanning resumes at 15. Quotes and ">" between the brackets are not looked
      // at.
      i = end;
    } else if (c == u'>') {
      return i + 1;
    }
  }
  // A value still open at the line's end is reported up to there in a tag; a declaration reports
  // closed values only.
  if (quote && tag) quoteRun(text.size());
  return text.size();
}

std::size_t SrcEditMarkupScanner::ScanScriptBody(std::u16string_view text, std::size_t i, PVInt32 scriptState) {
  // The body run takes in the end tag, while the script scanner stops before it. The search
  // ignores script syntax, so an end tag inside a script string ends the body too, just as in
  // SrcEditLineStates::Step.
  const std::size_t endTag = pvFindNoCase(text, kScriptEndTag, i);
  const std::size_t bodyEnd = endTag == std::u16string_view::npos ? text.size() : endTag;
  const std::size_t after = endTag == std::u16string_view::npos ? text.size() : endTag + kScriptEndTag.size();
  sink_.MarkupRun(PVInt32(i), PVInt32(after), kStateScriptBody);
  script_.ScanScript(text, i, bodyEnd, scriptState, true);
  return after;
}

SrcEditMarkupScanner::LastTag SrcEditMarkupScanner::ScanLine(std::u16string_view text, PVInt32 s, PVInt32 k) {
  last_ = {};
  std::size_t i = 0;
  switch (s) {
    case kStateComment: i = RunTo(text, 0, 0, u"-->", kStateComment); break;
    case kStateMarkedSection: i = RunTo(text, 0, 0, u"]]>", kStateMarkedSection); break;
    case kStateServerBlock: i = RunTo(text, 0, 0, u"%>", kStateServerBlock); break;
    case kStateSubset: {
      const std::size_t close = text.find(u']');
      const std::size_t end = close == std::u16string_view::npos ? text.size() : close;
      sink_.MarkupRun(0, PVInt32(end), kStateSubset);
      // Resuming at the "]" rather than after it puts the bracket into the declaration run; with
      // no "]" on the line that run is empty.
      i = ScanConstruct(text, end, false);
      sink_.MarkupRun(PVInt32(end), PVInt32(i), kStateDeclaration);
      break;
    }
    case kStateDeclaration:
      i = ScanConstruct(text, 0, false);
      sink_.MarkupRun(0, PVInt32(i), kStateDeclaration);
      break;
    case kStateScriptBody: i = ScanScriptBody(text, 0, k); break;
    case kStateScriptTag:
      i = ScanConstruct(text, 0, true);
      TagRun(0, i, kStateScriptTag, kFlavourStartTag);
      i = ScanScriptBody(text, i, k);
      break;
    case kStateTag:
    case kStateOtherMarkup:
      i = ScanConstruct(text, 0, true);
      TagRun(0, i, s, kFlavourStartTag);
      break;
    default: break;
  }
  while (i < text.size()) {
    const std::size_t at = text.find_first_of(u"<&", i);
    if (at == std::u16string_view::npos) break;
    if (text[at] == u'&') {
      const std::size_t length = pvEntityRefLengthAt(text, at);
      if (length) sink_.MarkupRun(PVInt32(at), PVInt32(at + length), kRunEntityRef);
      // An "&" that starts no reference is stepped over, or the loop would stay on it.
      i = at + (length ? length : 1);
      continue;
    }
    const std::u16string_view rest = text.substr(at);
    // The order of the tests matters: "<!" would also match "<!--" and "<![", and the last branch
    // would take any of these openers.
    if (rest.starts_with(u"<!--")) {
      i = RunTo(text, at, at + 4, u"-->", kStateComment);
    } else if (rest.starts_with(u"<%")) {
      i = RunTo(text, at, at + 2, u"%>", kStateServerBlock);
    } else if (pvStartsWithNoCase(text, at, u"<![")) {
      i = RunTo(text, at, at + 3, u"]]>", kStateMarkedSection);
    } else if (rest.starts_with(u"<!")) {
      i = ScanConstruct(text, at + 2, false);
      sink_.MarkupRun(PVInt32(at), PVInt32(i), kStateDeclaration);
    } else if (pvStartsWithNoCase(text, at, u"<SCRIPT")) {
      i = ScanConstruct(text, at + 7, true);
      TagRun(at, i, kStateScriptTag, kFlavourStartTag);
      // If the tag is not closed on this line, i is the line's end and the body run is empty.
      i = ScanScriptBody(text, i, kScriptPlain);
    } else {
      const char16_t next = at + 1 < text.size() ? text[at + 1] : u'\0';
      // At the line's end next is 0, so a "<" there stays plain text, like the one in "a < b".
      if (isBlankOrEnd(next)) {
        i = at + 1;
        continue;
      }
      const PVInt32 flavour = next == u'/' ? kFlavourEndTag
                              : std::iswalpha(static_cast<wint_t>(next)) ? kFlavourStartTag
                                                                          : kFlavourOther;
      i = ScanConstruct(text, at + 1, true);
      TagRun(at, i, flavour == kFlavourOther ? kStateOtherMarkup : kStateTag, flavour);
    }
  }
  return last_;
}
