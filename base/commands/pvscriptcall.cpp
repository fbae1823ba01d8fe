#include "base/commands/pvscriptcall.h"

#include "base/memory/pvheap.h"
#include "base/commands/pvscriptquote.h"

#include <memory>
#include <string>

namespace {

constexpr PVScriptTokens kVBScript{u" ", u"", u"", u"", u" '"};
constexpr PVScriptTokens kJScript{u"", u"(", u");", u";", u" //"};

using HeapText = std::unique_ptr<PVWChar, PVFreeDeleter>;

bool isEmpty(const PVWChar* text) { return !text || !*text; }

}  // namespace

const PVScriptTokens& pvScriptTokens() { return pvMacroLangIsVBScript() ? kVBScript : kJScript; }

PVWChar* pvScriptCallStatement(const PVWChar* name, const PVWChar* arguments, bool quoteArguments,
                               const PVWChar* comment) {
  if (isEmpty(name)) return nullptr;
  HeapText literal;
  if (quoteArguments && !isEmpty(arguments)) literal.reset(pvScriptStringLiteral(arguments, true));
  const PVWChar* list = literal ? literal.get() : arguments;
  const PVScriptTokens& tokens = pvScriptTokens();
  std::u16string statement(name);
  statement += tokens.separator;
  statement += tokens.opening;
  if (list) statement += list;
  statement += tokens.callEnd;
  if (!isEmpty(comment)) {
    statement += tokens.commentMark;
    statement += comment;
  }
  return pvScriptHeapText(statement);
}

PVWChar* pvScriptCallWithString(const PVWChar* name, const PVWChar* text, bool quoteText) {
  if (isEmpty(name)) return nullptr;
  if (!text || !quoteText) return pvScriptCallStatement(name, text, false, nullptr);
  const HeapText inside(pvScriptStringLiteral(text, false));
  const std::u16string argument = u"\"" + std::u16string(inside.get()) + u"\"";
  return pvScriptCallStatement(name, argument.c_str(), false, nullptr);
}
