// The code stores of outside objects, edited in place by the script view.
#include "script/editctrl/slscriptviewbase.h"

#include "platform/text/pvutf.h"
#include "script/slcodestore.h"

#include <algorithm>

namespace {

constexpr std::u16string_view kStoreLineBreak = u"\r\n";

// The start of every line of a text.
std::vector<std::size_t> lineStartsOf(std::u16string_view text) {
  std::vector<std::size_t> starts{0};
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == u'\n' && i + 1 < text.size()) starts.push_back(i + 1);
  return starts;
}

// A handler's text as a procedure: the header lines, the code, and the last
// line as its end line.
struct HandlerParts {
  std::u16string declaration;
  std::u16string body;
  std::u16string endLine;
};

// original is the handler's text, converted from the store's UTF-8 once.
HandlerParts splitHandler(std::u16string_view original, const CSLCodeStore::Handler& handler) {
  const std::u16string text = slNormalizeLineBreaks(original);
  std::u16string header = slNormalizeLineBreaks(pvFromUtf8(handler.header));
  if (header.empty() || !text.starts_with(header)) header = text.substr(0, text.find(u'\n') + 1);
  if (!header.empty() && !header.ends_with(u'\n') && text.size() > header.size() && text[header.size()] == u'\r')
    header = text.substr(0, text.find(u'\n', header.size()) + 1);
  HandlerParts parts;
  parts.declaration = header;
  std::u16string_view rest = std::u16string_view(text).substr(std::min(header.size(), text.size()));
  std::u16string_view content = rest;
  if (content.ends_with(kStoreLineBreak)) content.remove_suffix(kStoreLineBreak.size());
  const std::size_t lastBreak = content.rfind(u'\n');
  const std::size_t endStart = lastBreak == std::u16string_view::npos ? 0 : lastBreak + 1;
  parts.body = std::u16string(rest.substr(0, endStart));
  parts.endLine = std::u16string(rest.substr(endStart));
  return parts;
}

}  // namespace

void CSLScriptViewBase::AttachCodeStore(std::u16string_view object, CSLCodeStore& store) {
  DetachCodeStore(object);
  PVUInt32 base = 0;
  for (const CSLCodeStore::Handler& handler : store.handlers) {
    const std::u16string original = pvFromUtf8(handler.text);
    const HandlerParts parts = splitHandler(original, handler);
    const std::u16string event = pvFromUtf8(handler.eventName);
    const PVUInt32 length = PVUInt32(original.size());
    if (m_script.SetEventText(object, event, parts.declaration, parts.body, parts.endLine)) {
      SLEVENTCODEINFO* procedure = nullptr;
      m_script.Find(false, IsCaseSensitive(), object, event, nullptr, &procedure);
      const std::u16string text = CSLScriptText::GetEventText(*procedure);
      const std::vector<std::size_t> starts = lineStartsOf(text);
      for (PVUInt32 offset : store.breakpoints) {
        if (offset < base || offset >= base + length) continue;
        const auto before = std::u16string_view(original).substr(0, offset - base);
        const auto line = std::size_t(std::count(before.begin(), before.end(), u'\n'));
        if (line >= starts.size()) continue;
        procedure->lineFlags.push_back({PVInt32(line), PVInt32(starts[line]), kSLBreakpointFlag});
      }
    }
    base += length;
  }
  m_codeStores[Key(object)] = {std::u16string(object), &store};
}

void CSLScriptViewBase::DetachCodeStore(std::u16string_view object) {
  const auto it = m_codeStores.find(Key(object));
  if (it == m_codeStores.end()) return;
  CSLCodeStore& store = *it->second.second;
  SaveEdits();
  std::vector<CSLCodeStore::Handler> handlers;
  std::vector<PVUInt32> breakpoints;
  const SLOBJECTCODEINFO* code = FindCodeObject(it->second.first);
  // Where the next handler's text starts among the texts written before it.
  PVUInt32 base = 0;
  const auto add = [&](const SLEVENTCODEINFO& procedure) {
    std::u16string text = CSLScriptText::GetEventText(procedure);
    // The script text keeps a blank line after every end line.
    if (!procedure.endLine.empty() && text.ends_with(kStoreLineBreak)) text.resize(text.size() - kStoreLineBreak.size());
    for (const SLLINEFLAGS& flag : procedure.lineFlags)
      if ((flag.flags & kSLBreakpointFlag) && std::size_t(flag.offset) < text.size())
        breakpoints.push_back(base + PVUInt32(flag.offset));
    handlers.push_back({pvToUtf8(procedure.eventName), pvToUtf8(procedure.declaration), pvToUtf8(text)});
    // The UTF-8 of the text reads back to as many UTF-16 units.
    base += PVUInt32(text.size());
  };
  if (code) {
    // The store's order first, then the handlers the author added.
    for (const CSLCodeStore::Handler& handler : store.handlers) {
      const std::u16string event = pvFromUtf8(handler.eventName);
      for (const SLEVENTCODEINFO& procedure : code->procedures)
        if (SameName(procedure.eventName, event)) add(procedure);
    }
    for (const SLEVENTCODEINFO& procedure : code->procedures) {
      const bool known = std::any_of(handlers.begin(), handlers.end(), [&](const CSLCodeStore::Handler& h) {
        return SameName(pvFromUtf8(h.eventName), procedure.eventName);
      });
      if (!known) add(procedure);
    }
  }
  store.handlers = std::move(handlers);
  store.breakpoints = std::move(breakpoints);
  m_codeStores.erase(it);
}

void CSLScriptViewBase::DetachCodeStores() {
  while (!m_codeStores.empty()) DetachCodeStore(m_codeStores.begin()->second.first);
}
