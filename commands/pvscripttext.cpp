/*
 * Builds the source text of recorded macro statements: assignments, indexed assignments and calls,
 * each in a plain or an NS form. A builder turns down missing input with null before it makes any
 * text, then puts a UTF-16 string together piece by piece. Assignments end in finish, which adds
 * the end mark and the comment; the NS call closes itself with the call tokens, and the argument
 * list is handed on to pvScriptCallStatement. Texts that land between quotes go through the
 * literal escaper first.
 */
#include "commands/pvscripttext.h"

#include "base/commands/pvcommandargs.h"
#include "base/memory/pvheap.h"
#include "base/encoding/pvqname.h"
#include "base/commands/pvscriptcall.h"
#include "base/commands/pvscriptquote.h"
#include "platform/text/pvprintf.h"

#include <memory>
#include <string>

namespace {

using HeapText = std::unique_ptr<PVWChar, PVFreeDeleter>;

bool isEmpty(const PVWChar* text) { return !text || !*text; }

std::u16string decimal(PVInt32 number) { return pvSprintf(u"%ld", number); }

// The value as it stands, or as a quoted literal of the macro language.
std::u16string valueText(const PVWChar* value, bool quote) {
  // Unquoted, the value is taken as source text with no escaping. It must not be null here, since
  // a string cannot be built from a null pointer; the callers check that.
  if (!quote) return value;
  // HeapText frees the escaper's heap string once the return value has been copied from it.
  const HeapText literal(pvScriptStringLiteral(value, true));
  return literal.get();
}

// The assignment end and the trailing comment, when one is given.
PVWChar* finish(std::u16string statement, const PVWChar* comment) {
  const PVScriptTokens& tokens = pvScriptTokens();
  statement += tokens.assignEnd;
  // A null and an empty comment are alike: neither leaves a bare comment mark behind the
  // statement.
  if (!isEmpty(comment)) {
    statement += tokens.commentMark;
    statement += comment;
  }
  return pvScriptHeapText(statement);
}

// The inside of a literal of the text: names and URIs taken from a document
// must stay data when the statement is replayed.
std::u16string inside(std::u16string_view text) {
  // A view need not end in a zero, and the escaper takes a plain pointer, so it gets a terminated
  // copy.
  const std::u16string copy(text);
  const HeapText escaped(pvScriptStringLiteral(copy.c_str(), false));
  return escaped.get();
}

std::u16string quotedPair(std::u16string_view first, std::u16string_view second) {
  return u"\"" + inside(first) + u"\", \"" + inside(second) + u"\"";
}

// One argument as the recorded call writes it; false for a kind that ends the list.
bool appendArgument(std::u16string& list, const PVCommandArg& argument) {
  switch (argument.GetKind()) {
    case PVCommandArg::kBoolean: list += argument.GetBool() ? u"true" : u"false"; return true;
    case PVCommandArg::kInteger: list += decimal(argument.GetInt()); return true;
    case PVCommandArg::kString: {
      const PVWChar* text = argument.GetString();
      // A null string is written as an empty literal rather than left out, so the arguments after
      // it keep their places.
      list += valueText(text ? text : u"", true);
      return true;
    }
    default: return false;
  }
}

}  // namespace

PVWChar* pvScriptAssignStatement(const PVWChar* name, const PVWChar* value, bool quoteValue,
                                 const PVWChar* comment) {
  // An empty value passes where a null one does not: quoted, it gives an assignment of an empty
  // literal.
  if (isEmpty(name) || !value) return nullptr;
  return finish(std::u16string(name) + u" = " + valueText(value, quoteValue), comment);
}

PVWChar* pvScriptIndexedAssignStatement(const PVWChar* name, const PVWChar* first, const PVWChar* second,
                                        PVInt32 number, const PVWChar* value, bool quoteValue,
                                        const PVWChar* comment) {
  if (isEmpty(name) || isEmpty(first) || isEmpty(second) || !value) return nullptr;
  std::u16string statement(name);
  // With the texts a and b, the number 2 and the unquoted value 5, a name Cell gives Cell("a",
  // "b", 2) = 5 before the assignment end.
  statement += u"(" + quotedPair(first, second) + u", " + decimal(number) + u") = ";
  statement += valueText(value, quoteValue);
  return finish(std::move(statement), comment);
}

PVWChar* pvScriptCallNS(const PVWChar* name, const PVQName& qualifiedName) {
  if (isEmpty(name)) return nullptr;
  if (!qualifiedName.IsNamespaceAware())
    return pvScriptCallWithString(name, qualifiedName.GetQualifiedName().c_str(), true);
  const PVScriptTokens& tokens = pvScriptTokens();
  std::u16string statement(name);
  statement += u"NS";
  statement += tokens.separator;
  statement += tokens.opening;
  statement += quotedPair(qualifiedName.GetNamespace(), qualifiedName.GetLocalName());
  statement += tokens.callEnd;
  return pvScriptHeapText(statement);
}

PVWChar* pvScriptAssignNS(const PVWChar* name, const PVQName& qualifiedName) {
  if (isEmpty(name)) return nullptr;
  if (!qualifiedName.IsNamespaceAware())
    return pvScriptAssignStatement(name, qualifiedName.GetQualifiedName().c_str(), true, nullptr);
  std::u16string statement(name);
  // Braces, URI and local name are escaped as one text, since they share one literal.
  statement += u"NS = \"" + inside(u"{" + qualifiedName.GetNamespace() + u"}" + qualifiedName.GetLocalName()) + u"\"";
  return finish(std::move(statement), nullptr);
}

PVWChar* pvScriptIndexedAssignNS(const PVWChar* name, const PVQName& attributeName,
                                 const PVQName& elementName, PVInt32 number, const PVWChar* value) {
  if (isEmpty(name) || attributeName.GetLocalName().empty() || elementName.GetLocalName().empty() || !value)
    return nullptr;
  std::u16string statement(name);
  // One namespace-aware name is enough to write both in the NS form, because that form takes four
  // texts and the plain one two.
  if (attributeName.IsNamespaceAware() || elementName.IsNamespaceAware()) {
    statement += u"NS(" + quotedPair(attributeName.GetNamespace(), attributeName.GetLocalName()) + u", " +
                 quotedPair(elementName.GetNamespace(), elementName.GetLocalName());
  } else {
    statement += u"(" + quotedPair(attributeName.GetQualifiedName(), elementName.GetQualifiedName());
  }
  // Closes the parenthesis that either branch above left open.
  statement += u", " + decimal(number) + u") = " + valueText(value, true);
  return finish(std::move(statement), nullptr);
}

PVWChar* pvScriptArgumentList(const PVWChar* name, const PVCommandArgs* arguments, const PVWChar* comment) {
  if (!arguments) return nullptr;
  std::u16string list;
  for (const PVCommandArg* argument = arguments->First(); argument; argument = argument->GetNext()) {
    std::u16string piece;
    // The piece is built apart from the list, so an argument that ends the list leaves no trailing
    // separator. Arguments behind it are dropped too, even of a kind that could be written.
    if (!appendArgument(piece, *argument)) break;
    if (!list.empty()) list += u", ";
    list += piece;
  }
  return pvScriptCallStatement(name, list.c_str(), false, comment);
}
