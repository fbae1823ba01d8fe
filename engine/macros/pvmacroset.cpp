#include "engine/macros/pvmacroset.h"

#include "base/xml/pvxmlelement.h"
#include "engine/macros/pvscriptrequest.h"

#include <ranges>

bool pvRunMacroElement(PVScriptRunHost* host, const PVMacroFile& file, const PVXmlElement& macro, int scope) {
  if (!host) return false;
  PVScriptRequest request;
  request.macroName = pvMacroAttribute(macro, u"name");
  request.language = pvMacroAttribute(macro, u"lang");
  request.script = macro.GetText();
  request.filePath = file.GetPath();
  request.scope = scope;
  return host->Run(request);
}

PVMacroSet::PVMacroSet(std::u16string name, std::u16string path, std::size_t capacity)
    : name_(std::move(name)), path_(std::move(path)), capacity_(capacity) {
  files_.reserve(capacity);
}

bool PVMacroSet::AddFile(std::u16string path, bool flag) { return AddUserFile(std::move(path), u"", flag); }

bool PVMacroSet::AddUserFile(std::u16string path, std::u16string owner, bool flag) {
  if (files_.size() >= capacity_) return false;
  files_.push_back(std::make_unique<PVMacroFile>(std::move(path), std::move(owner), flag));
  return true;
}

bool PVMacroSet::RunMacro(PVScriptRunHost* host, std::u16string_view name, int scope, bool everyFile) const {
  if (everyFile) {
    bool any = false;
    for (const auto& file : files_)
      if (const PVXmlElement* macro = file->FindMacro(name)) any = pvRunMacroElement(host, *file, *macro, scope) || any;
    return any;
  }
  for (const auto& file : files_ | std::views::reverse)
    if (const PVXmlElement* macro = file->FindMacro(name)) return pvRunMacroElement(host, *file, *macro, scope);
  return false;
}

bool PVMacroSet::RunKeyMacro(PVScriptRunHost* host, std::u16string_view key, int scope, bool everyFile) const {
  if (everyFile) {
    bool last = false;
    for (const auto& file : files_)
      if (const PVXmlElement* macro = file->FindMacroForKey(key)) last = pvRunMacroElement(host, *file, *macro, scope);
    return last;
  }
  for (const auto& file : files_ | std::views::reverse)
    if (const PVXmlElement* macro = file->FindMacroForKey(key)) return pvRunMacroElement(host, *file, *macro, scope);
  return false;
}

std::u16string PVMacroSet::MacroNameForKey(std::u16string_view key) const {
  for (const auto& file : files_ | std::views::reverse)
    if (const PVXmlElement* macro = file->FindMacroForKey(key)) return std::u16string(pvMacroAttribute(*macro, u"name"));
  return {};
}

bool PVMacroSet::HasMacro(std::u16string_view name) const {
  for (const auto& file : files_)
    if (file->FindMacro(name)) return true;
  return false;
}

std::vector<std::u16string> PVMacroSet::MacroNames() const {
  std::vector<std::u16string> names;
  for (const auto& file : files_)
    file->ForEachMacro([&](const PVXmlElement& macro) { names.emplace_back(pvMacroAttribute(macro, u"name")); });
  return names;
}

void PVMacroSet::RegisterKeys(PVMacroKeySink& sink) const {
  for (const auto& file : files_)
    file->ForEachMacro([&](const PVXmlElement& macro) {
      const std::u16string_view key = pvMacroAttribute(macro, u"key");
      if (!key.empty()) sink.AddMacroKey(key);
    });
}
