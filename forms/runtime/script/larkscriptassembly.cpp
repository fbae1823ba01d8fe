// The compile text of a form: the global declarations, the form's own
// declarations, the handlers of its objects and of its outside objects, each
// block with a section that maps its lines back to where they came from.
#include "forms/runtime/script/larkformscripts.h"

#include "forms/framework/larkbinding.h"
#include "forms/framework/larkob.h"
#include "forms/framework/larkpropitems.h"
#include "forms/framework/larkscript.h"
#include "forms/framework/larkstrings.h"
#include "forms/framework/larktext.h"
#include "forms/framework/util/larkrcdata.h"
#include "forms/framework/util/larkscripttext.h"
#include "forms/framework/viewobs/larkviewob.h"
#include "forms/runtime/script/larkscriptfiles.h"
#include "script/engine/slengine.h"
#include "script/slformater.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

// Closes the block that began at sectionStart_, so the block's lines must be counted before the
// call. Lines are from 0 and both ends belong to the section: a start of 10 and three lines give
// 10 to 12. A block without lines gets 10 to 9, which no line can match. The reference returned is
// good only until the next section is added, since the vector may move its elements.
LarkScriptSection& CLarkFormScripts::AddScriptSection(PVUInt32 titleId) {
  LarkScriptSection& section = sections_.emplace_back();
  section.firstLine = sectionStart_;
  section.lastLine = lineCount_ - 1;
  section.titleId = titleId;
  return section;
}

void CLarkFormScripts::EndSection(int lines) { lineCount_ += lines; }

bool CLarkFormScripts::WriteGlobalDeclarations(LarkCompileText* out, const char* resourceName) {
  sectionStart_ = lineCount_;
  // The first file that can be read wins, even an empty one; the later paths and the built-in text
  // are then not looked at.
  for (const std::string& path : LarkDeclarationsPaths()) {
    const std::optional<std::vector<std::string>> lines = LarkReadTrimmedLines(path);
    if (!lines) continue;
    for (const std::string& line : *lines)
      if (out) EndSection(out->Write(line + std::string(kLineEnd)));
    return true;
  }
  // The built-in declarations take the file's place.
  std::optional<std::string> resource;
  if (resourceName && *resourceName) resource = LarkReadToolkitResource(resourceName);
  // A named resource that is not given or cannot be read falls back to the standard one. When that
  // is missing as well, the form simply has no global declarations, which is no error.
  if (!resource) resource = LarkReadToolkitResource(kLarkDeclarationsResource);
  if (!resource) return true;
  if (out) out->Write(*resource);
  EndSection(int(std::count(resource->begin(), resource->end(), '\n')));
  return true;
}

// The base is the position in the compile text where the binding's code begins, not where its
// handler's header does.
void CLarkFormScripts::AddBreakpoints(const CLarkBinding& binding, PVUInt32 base,
                                      std::vector<ULONG>& breakpoints) const {
  for (const LarkBindingItem& item : binding.m_items)
    if (item.c & 1) breakpoints.push_back(ULONG(base + PVUInt32(item.b)));
}

bool CLarkFormScripts::WriteFormDeclarations(const std::string* text, LarkCompileText* out,
                                             std::vector<ULONG>* breakpoints) {
  sectionStart_ = lineCount_;
  auto* viewObject = view_.GetViewObject();
  if (!viewObject) return true;
  CLarkBinding& declarations = viewObject->m_bindings[CLarkViewOb::kDeclarations];
  const std::string code = GetBindingCode(declarations, text);
  if (code.empty()) return true;
  // Breakpoints of code that is not written would land in the next block.
  if (out && breakpoints) AddBreakpoints(declarations, out->Position(), *breakpoints);
  const std::string written = code + std::string(kLineEnd);
  // The count has to be right with and without output, because the next section starts at the line
  // this one ends on.
  EndSection(out ? out->Write(written) : LarkCountLines(written));
  LarkScriptSection& section = AddScriptSection(kLarkStrDeclarationsSection);
  section.objectName = viewObject->m_strName;
  section.eventName = LarkString(kLarkStrDeclarationsEvent);
  section.eventId = kLarkStrDeclarationsEvent;
  return true;
}

void CLarkFormScripts::WriteObjectHandlersOf(CLarkBaseOb& object, LarkCompileText* out,
                                             std::vector<ULONG>* breakpoints, bool& ok) {
  CLarkBindingList bindings;
  object.GetBindings(bindings);
  for (const LarkBindingEntry& entry : bindings) {
    if (!ok) return;
    const PVUInt32 before = out ? out->Position() : 0;
    // WriteEventHandler succeeds without writing when the object has no usable name or the binding
    // no code. An unchanged number of sections is how that shows here, and such a binding's
    // breakpoints are dropped.
    const std::size_t sections = sections_.size();
    ok = WriteEventHandler(object, *entry.binding, entry.kind, entry.id, nullptr, out);
    // A breakpoint stands at its offset into the code, which follows the header and its line end.
    if (!out || !breakpoints || entry.kind == 0 || sections_.size() == sections) continue;
    // The view is made after the write, since writing may move the text's buffer.
    const std::u16string_view written = std::u16string_view(out->Text()).substr(before);
    const std::size_t codeStart = written.find(u'\n');
    // The first line feed ends the header. With the handler at position 100 and a header of 20
    // characters, CR is at 120 and LF at 121, so codeStart is 21 and the code begins at 122.
    if (codeStart != std::u16string_view::npos) AddBreakpoints(*entry.binding, before + PVUInt32(codeStart + 1), *breakpoints);
  }
}

// The order is the view's object, the frame's, then the form's objects by index; the first handler
// that fails ends the walk.
bool CLarkFormScripts::WriteObjectHandlers(LarkCompileText* out, std::vector<ULONG>* breakpoints) {
  bool ok = true;
  if (CLarkBaseOb* viewObject = view_.GetViewOb()) WriteObjectHandlersOf(*viewObject, out, breakpoints, ok);
  if (CLarkBaseOb* frameObject = view_.GetFrameOb(); ok && frameObject)
    WriteObjectHandlersOf(*frameObject, out, breakpoints, ok);
  for (std::size_t i = 0; ok && i < view_.GetObjectCount(); ++i)
    WriteObjectHandlersOf(*view_.GetObjectAt(i), out, breakpoints, ok);
  return ok;
}

bool CLarkFormScripts::WriteControlHandlers(LarkCompileText* out, std::vector<ULONG>* breakpoints) {
  for (const LarkExternalObject& external : externalObjects_) {
    if (!external.codeStore || external.codeStore->handlers.empty()) continue;
    // The stored breakpoints count from the start of the object's first handler and run on through
    // all its handlers, so one base serves the whole block, while each handler still gets a
    // section of its own.
    const PVUInt32 blockStart = out ? out->Position() : 0;
    for (const LarkCodeStore::Handler& handler : external.codeStore->handlers) {
      sectionStart_ = lineCount_;
      EndSection(out ? out->Write(handler.text) : LarkCountLines(handler.text));
      LarkScriptSection& section = AddScriptSection(kLarkStrHandlerSection);
      section.headerLines = LarkCountLines(handler.header);
      section.objectName = external.name;
      section.eventName = handler.eventName;
    }
    if (out && breakpoints)
      for (PVUInt32 offset : external.codeStore->breakpoints) breakpoints->push_back(ULONG(blockStart + offset));
  }
  return true;
}

bool CLarkFormScripts::WriteBindingHandler(const CLarkBaseOb& object, const CPropOb& codeItem, LarkCompileText* out) {
  const auto* code = dynamic_cast<const CPropBasic*>(&codeItem);
  if (!code) return false;
  WriteEventHandler(object, code->m_value, code->m_nScriptKind, code->m_nPropId, nullptr, out);
  return true;
}

bool CLarkFormScripts::WriteEventHandler(const CLarkBaseOb& object, const CLarkBinding& binding, PVInt32 type,
                                         PVUInt32 memberId, const std::string* text, LarkCompileText* out) {
  // A type of 0 means there is no handler to write, which counts as success. The formatter is
  // asked for only after the name and the code are known to be there, so an object without code
  // does not cause an engine to be made.
  if (type == 0) return true;
  sectionStart_ = lineCount_;
  const std::string& name = object.m_strName;
  if (name.empty() || LarkIsScriptTextEmpty(name)) return true;
  const std::string code = GetBindingCode(binding, text);
  if (code.empty()) return true;
  const CSLFormater* formatter = GetScriptFormatter();
  if (!formatter) return false;
  const std::u16string objectName = LarkToUtf16(name);
  const std::u16string eventName = LarkToUtf16(binding.GetEventName(memberId));
  const SLVarType returnType = SLVarType(type);
  const std::u16string header = formatter->FormatEventDeclaration(
      objectName, eventName, LarkToUtf16(binding.GetParamList(memberId)), returnType);
  const std::u16string footer = formatter->FormatEndStatement(objectName, eventName, returnType);
  const std::u16string crlf = LarkToUtf16(kLineEnd);
  const std::u16string handler = header + crlf + LarkToUtf16(code) + crlf + footer + crlf;
  EndSection(out ? out->WriteWide(handler) : LarkCountLineFeeds(handler));
  LarkScriptSection& section = AddScriptSection(kLarkStrHandlerSection);
  section.headerLines = 1;
  section.objectName = name;
  section.eventName = LarkFromUtf16(eventName);
  section.eventId = memberId;
  return true;
}

// The writers take an empty result as the sign to leave out the whole block, header and section
// included. A given text wins over the stored one even when it is empty.
std::string CLarkFormScripts::GetBindingCode(const CLarkBinding& binding, const std::string* text) {
  std::string code = text ? *text : (binding.IsEmpty() ? std::string() : binding.m_strText);
  if (LarkIsScriptTextEmpty(code)) code.clear();
  return code;
}

bool CLarkFormScripts::CollectExternalObjects(std::vector<LarkExternalObject>& /*table*/) { return true; }

bool CLarkFormScripts::AssembleCompileText(LarkCompileText& out, std::vector<ULONG>& breakpoints) {
  // The external objects must be collected first, because BuildNameTable makes entries from them.
  if (!WriteVariableDeclarations(&out) || !CollectExternalObjects(externalObjects_) ||
      !BuildNameTable(nameTable_, &out, true))
    return false;
  sectionStart_ = lineCount_;
  // This section covers no lines, as its start was just set to the current count, so
  // LocateScriptLine cannot match a line to it.
  AddScriptSection(kLarkStrVariableSection);
  if (!WriteGlobalDeclarations(&out, nullptr)) return false;
  AddScriptSection(kLarkStrGlobalSection);
  return WriteFormDeclarations(nullptr, &out, &breakpoints) && WriteObjectHandlers(&out, &breakpoints) &&
         WriteControlHandlers(&out, &breakpoints);
}

std::string CLarkFormScripts::MakeHandlerName(std::string_view objectName, std::string_view memberName, int index,
                                              std::string_view separator) {
  std::string member(memberName);
  if (index != 0) {
    // Sixteen characters are enough for an int of 32 bits: "_-2147483648" and its end take 13.
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "%c%d", '_', index);
    member += suffix;
  }
  member = LarkMakeScriptIdentifier(member);
  std::string name(objectName);
  // "Grid", "Click", index 3 and the separator "_" give "Grid_Click_3" when the identifier step
  // leaves "Click_3" as it is. An empty member drops the separator too.
  if (!member.empty()) name += std::string(separator) + member;
  return name;
}
