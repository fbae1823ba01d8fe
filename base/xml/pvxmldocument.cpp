#include "base/xml/pvxmldocument.h"

#include "base/core/pvformat.h"
#include "base/memory/pvheap.h"
#include "base/streams/pvtextfile.h"
#include "base/memory/pvwidebuffer.h"
#include "base/xml/pvxmlhandler.h"
#include "base/xml/pvxmlmarkup.h"
#include "base/xml/pvxmlreader.h"
#include "base/xml/pvxmltext.h"

#include <algorithm>
#include <memory>
#include <string_view>

PVXmlDocument::PVXmlDocument() : root_(u"DUMMY") { root_.SetFlag(false); }

PVXmlDocument::~PVXmlDocument() = default;

bool PVXmlDocument::ParseFile(const PVWChar* path) {
  PVFileEncoding encoding = PVFileEncoding::SingleByte;
  bool hasBOM = false;
  const std::unique_ptr<PVWChar, PVFreeDeleter> text(pvReadXmlFileEx(path, &encoding, &hasBOM, nullptr));
  if (!text) return false;
  encoding_ = encoding;
  hasBOM_ = hasBOM;
  return ParseText(text.get());
}

bool PVXmlDocument::ParseText(const PVWChar* text) {
  while (root_.FirstChild()) root_.FirstChild()->Destroy();
  problems_.clear();
  const std::u16string_view view = text ? std::u16string_view(text) : std::u16string_view();
  const bool read = PVXmlReader(view, problems_).ReadInto(root_);
  LocateProblems(text);
  return read;
}

// Line and column of every problem, in one pass over the text.
void PVXmlDocument::LocateProblems(const PVWChar* text) {
  std::stable_sort(problems_.begin(), problems_.end(),
                   [](const PVXmlProblem& a, const PVXmlProblem& b) { return a.offset < b.offset; });
  std::size_t offset = 0;
  PVUInt32 line = 1;
  std::size_t lineStart = 0;
  for (PVXmlProblem& problem : problems_) {
    for (; offset < problem.offset; ++offset) {
      const PVWChar c = text[offset];
      if (c == u'\n' || (c == u'\r' && text[offset + 1] != u'\n')) {
        ++line;
        lineStart = offset + 1;
      }
    }
    problem.line = line;
    problem.column = static_cast<PVUInt32>(problem.offset - lineStart + 1);
  }
}

void PVXmlDocument::Write(PVWideBuffer& buffer) const {
  for (const PVXmlNode* node = root_.FirstChild(); node; node = node->GetNext()) node->WriteTo(buffer);
}

bool PVXmlDocument::WriteFile(const PVWChar* path) const {
  PVWideBuffer buffer;
  Write(buffer);
  if (encoding_ == PVFileEncoding::SingleByte)
    return pvWriteTextFileChecked(path, PVFileEncoding::Utf8, buffer.GetData(), buffer.GetLength());
  return pvTryWriteTextFile(path, encoding_, hasBOM_, buffer.GetData(), buffer.GetLength());
}

void PVXmlDocument::Walk(PVXmlHandler& visitor, PVXmlNode* start, int skip) {
  if (!start) start = &root_;
  if (!visitor.Begin(start, skip)) return;
  PVXmlElement* level = nullptr;
  PVXmlNode* next = nullptr;
  if (start->IsElement()) {
    level = static_cast<PVXmlElement*>(start);
    next = level->FirstChild();
    for (int i = 0; next && i < skip; ++i) next = next->GetNext();
  } else {
    level = start->GetParent();
    next = start->GetNext();
  }
  while (level) {
    if (!next) {
      if (level == &root_ || visitor.LeaveElement(level) == PVXmlHandler::kStop) break;
      next = level->GetNext();
      level = level->GetParent();
      continue;
    }
    int answer;
    if (next->IsElement()) {
      auto* element = static_cast<PVXmlElement*>(next);
      answer = visitor.EnterElement(element);
      if (answer == PVXmlHandler::kVisit) {
        level = element;
        next = element->FirstChild();
        continue;
      }
    } else if (next->IsMarkup()) {
      answer = visitor.OnMarkup(static_cast<PVXmlMarkup*>(next));
    } else {
      answer = visitor.OnText(static_cast<PVXmlText*>(next));
    }
    if (answer == PVXmlHandler::kStop) break;
    next = next->GetNext();
  }
  visitor.End();
}

std::u16string pvFormatXmlProblem(const PVXmlProblem& problem) {
  std::u16string what;
  pvFormatMessageString(what, problem.message, problem.insert);
  std::u16string text;
  return pvFormatMessageString(text, kXmlProblemPosition, problem.line, problem.column, what);
}
