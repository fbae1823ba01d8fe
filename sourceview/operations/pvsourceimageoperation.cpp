/*
 * Builds the tags of an image element and puts them in place of the selection or around it. The
 * constructor prepares the whole replacement from the selection it finds, so the selection must be
 * set before the operation is made; the values are kept for the recorded statement.
 */
#include "sourceview/operations/pvsourceimageoperation.h"

#include "base/commands/pvscriptcall.h"
#include "base/commands/pvscriptquote.h"
#include "base/memory/pvheap.h"
#include "model/writer/pvmarkupoutput.h"

#include <initializer_list>

namespace {

std::u16string literal(const std::u16string& text) {
  PVWChar* quoted = pvScriptStringLiteral(text.c_str(), true);
  if (!quoted) pvThrowOutOfMemory();
  std::u16string result(quoted);
  pvFree(quoted);
  return result;
}

}  // namespace

std::pair<std::u16string, std::u16string> pvSourceImageTags(const PVSourceImageElement& element,
                                                           const PVSourceImageValues& values) {
  std::u16string start = u"<" + element.name;
  const std::pair<const std::u16string*, const std::u16string*> attributes[] = {
      {&element.source, &values.source},       {&element.altText, &values.altText},
      {&element.width, &values.width},         {&element.height, &values.height},
      {&element.alignment, &values.alignment}, {&element.border, &values.border}};
  // An attribute needs both a declared name and a value. The name "img" with "src" set to "a.gif"
  // and no other value gives <img src="a.gif"/>.
  for (const auto& [name, value] : attributes)
    if (!name->empty() && !value->empty()) start += u" " + *name + u"=\"" + pvEscapeXmlText(value->c_str()) + u"\"";
  if (element.empty) return {start + u"/>", {}};
  return {start + u">", u"</" + element.name + u">"};
}

PVSourceImageOperation::PVSourceImageOperation(PVInt32 commandId, PVCmdTarget* target, SrcEditCore* window,
                                               SrcEditBuffer* buffer, const PVSourceImageElement& element,
                                               PVSourceImageValues values)
    : PVSourceReplaceOperation(commandId, target, window, buffer), values_(std::move(values)) {
  // Reads values_, since the parameter has been moved from by now.
  const auto [startTag, endTag] = pvSourceImageTags(element, values_);
  if (element.empty) {
    ReplaceText(startTag, kFromEnd, 0);
    return;
  }
  const std::u16string selected = GetSelectedText().value_or(u"");
  ReplaceText(startTag + selected + endTag, kFromEnd, 0);
  // Offsets count from the start of the new text: a start tag of 5 characters around "abc" selects
  // 5 to 8.
  const PVInt32 inside = PVInt32(startTag.size());
  SetSelectionMode(kFromStart, inside, inside + PVInt32(selected.size()));
}

PVWChar* PVSourceImageOperation::GetScriptText() {
  std::u16string arguments;
  // The statement's order, with alignment ahead of width and height, differs from the order of the
  // attributes in the tag.
  for (const std::u16string* value : {&values_.source, &values_.altText, &values_.alignment, &values_.width,
                                      &values_.height, &values_.border}) {
    if (!arguments.empty()) arguments += u", ";
    arguments += literal(*value);
  }
  return pvScriptCallStatement(GetCommandName(0), arguments.c_str(), false, nullptr);
}
