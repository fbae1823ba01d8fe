/*
 * Reads a macro's attributes, texts and script straight from its element in the file's tree at
 * each call, so a change shows in the next read. Writes go through SetAttr, which marks the owning
 * file modified but leaves saving to others. Run gathers the values into a request, and the script
 * host does the running.
 */
#include "engine/macros/pvmacro.h"

#include "base/xml/pvxmlelement.h"
#include "base/xml/pvxmlmarkup.h"
#include "base/xml/pvxmltext.h"
#include "engine/macros/pvenginemacros.h"
#include "engine/macros/pvmacrocdata.h"
#include "engine/macros/pvmacrofile.h"
#include "engine/macros/pvmacroset.h"
#include "engine/macros/pvmacrosource.h"
#include "platform/text/pvcase.h"

std::u16string PVMacro::GetAttr(std::u16string_view name) const {
  // An absent attribute and an empty one look the same to the callers.
  const PVWChar* value = element_.GetAttribute(name);
  return value ? std::u16string(value) : std::u16string();
}

void PVMacro::SetAttr(std::u16string_view name, std::u16string_view value) {
  // A view need not end in a null, so the text is copied before c_str() is handed to the tree.
  const std::u16string text(value);
  element_.SetAttribute(name, text.c_str());
  file_.MarkModified();
}

void PVMacro::SetKey(std::u16string_view key) {
  SetAttr(u"key", key);
  pvRebuildMacroShortcuts();
}

std::u16string PVMacro::GetDisplayText() const {
  if (std::u16string tooltip = GetTooltip(); !tooltip.empty()) return tooltip;
  const std::u16string key = GetKey();
  // Name "Sort" with key "Ctrl+S" gives "Sort (Ctrl+S)"; without a key it is just "Sort".
  return key.empty() ? GetName() : GetName() + u" (" + key + u")";
}

std::u16string PVMacro::GetStatusText() const {
  if (std::u16string desc = GetDesc(); !desc.empty()) return desc;
  return u"Runs Macro: \"" + GetName() + u"\"";
}

// A macro without the attribute is visible, and so is one with hide="1".
bool PVMacro::IsVisible() const { return !pvEqualNoCase(GetAttr(u"hide"), u"true"); }

std::u16string PVMacro::GetText() const {
  std::u16string text;
  // Only direct children count, and a markup node that is no CDATA section, such as a comment,
  // adds nothing.
  for (const PVXmlNode* child = element_.FirstChild(); child; child = child->GetNext()) {
    if (child->IsText())
      text += static_cast<const PVXmlText*>(child)->GetText();
    else if (child->IsMarkup())
      text += pvCDataContent(static_cast<const PVXmlMarkup*>(child)->GetText());
  }
  return text;
}

bool PVMacro::Run(PVScriptRunHost* host, int scope) const {
  if (!host) return false;
  PVMacroSource request;
  request.macroName = GetName();
  request.language = GetLang();
  request.script = GetText();
  request.filePath = file_.GetPath();
  request.projectId = file_.GetProjectId();
  request.scope = scope;
  return host->Run(request);
}

const std::u16string& PVMacro::GetSetLabel() const {
  // The result is a reference, so a file without a set needs an empty text that outlives the call.
  static const std::u16string none;
  return file_.GetSet() ? file_.GetSet()->GetLabel() : none;
}

const std::u16string& PVMacro::GetFileName() const { return file_.GetName(); }
