/*
 * Loads a macros file into an XML tree, keeps a list of PVMacro views on its MACRO elements, and
 * writes the tree back. The tree holds the data and the list only points into it, so the list is
 * rebuilt whenever elements come or go and is cleared before they are destroyed. AddMacro saves at
 * once and undoes itself on failure, while RemoveMacro and attribute changes only mark the file
 * modified. Changes to the set of macros end by binding the macro keys again.
 */
#include "engine/macros/pvmacrofile.h"

#include "base/commands/pvmacrorecorder.h"
#include "base/core/pvformat.h"
#include "base/memory/pvwidebuffer.h"
#include "base/streams/pvtextfile.h"
#include "base/xml/pvxmldocument.h"
#include "base/xml/pvxmlmarkup.h"
#include "base/xml/pvxmltext.h"
#include "engine/macros/pvenginemacros.h"
#include "engine/macros/pvmacrocdata.h"
#include "engine/macros/pvmacrosource.h"
#include "platform/text/pvcase.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvmessageboxes.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

constexpr PVUInt16 kMsgMacroFileNotSaved = 7007;
constexpr std::u16string_view kNewFileText =
    u"<?xml version=\"1.0\"?>\r\n<!DOCTYPE MACROS SYSTEM \"macros.dtd\">\r\n<MACROS></MACROS>";

bool pathExists(const std::u16string& path) {
  std::error_code error;
  // The overload with an error code reports a failed check as false instead of throwing.
  return std::filesystem::exists(std::filesystem::path(pvToUtf8(path)), error);
}

// The XML declaration names the encoding the text is written in, so that
// other readers take single-byte files as Latin-1 and not as UTF-8.
void declareEncoding(std::u16string& text, std::u16string_view encoding) {
  // A text without an XML declaration is left as it is.
  if (!text.starts_with(u"<?xml")) return;
  const std::size_t end = text.find(u"?>");
  if (end == std::u16string::npos) return;
  const std::u16string_view declaration = std::u16string_view(text).substr(0, end);
  if (const std::size_t at = declaration.find(u"encoding"); at != std::u16string_view::npos) {
    const std::size_t open = declaration.find_first_of(u"\"'", at);
    const std::size_t close = open == std::u16string_view::npos ? open : declaration.find(text[open], open + 1);
    // Only the text between the quotes changes: encoding="UTF-8" becomes encoding="ISO-8859-1".
    // The closing quote must be the same character as the opening one.
    if (close != std::u16string_view::npos) text.replace(open + 1, close - open - 1, encoding);
    return;
  }
  // XML fixes the order version, encoding, standalone, so a new encoding goes in front of
  // standalone when that is there.
  std::size_t insertAt = declaration.find(u" standalone");
  if (insertAt == std::u16string_view::npos) {
    // Otherwise it goes at the end, before trailing blanks: version="1.0" ?> becomes version="1.0"
    // encoding="UTF-16" ?>.
    insertAt = end;
    while (insertAt > 0 && text[insertAt - 1] == u' ') --insertAt;
  }
  text.insert(insertAt, u" encoding=\"" + std::u16string(encoding) + u"\"");
}

bool needsTwoBytes(std::u16string_view text) {
  // Latin-1 covers the codes up to 0xFF, so "é" (0xE9) still fits one byte and "€" (0x20AC) does
  // not.
  return std::any_of(text.begin(), text.end(), [](PVWChar c) { return c > 0xFF; });
}

// A file written for the first time gets its folder (the per-user folder of
// a fresh profile is not there yet); a folder that cannot be made fails the write.
void makeFolderOf(const std::u16string& path) {
  const std::filesystem::path folder = std::filesystem::path(pvToUtf8(path)).parent_path();
  std::error_code error;
  // The error is not looked at here, because the write that follows fails by itself. A bare file
  // name has no parent folder and needs none.
  if (!folder.empty()) std::filesystem::create_directories(folder, error);
}

}  // namespace

PVMacroFile::PVMacroFile(std::u16string path, std::u16string name, PVMacroSet* set, bool visible)
    : path_(std::move(path)), name_(std::move(name)), hidden_(!visible), set_(set) {
  // The constructor cannot return the result of the load; HasTree tells whether there is a usable
  // tree.
  Load();
}

PVMacroFile::~PVMacroFile() = default;

void PVMacroFile::Drop() {
  // The macros hold references to elements of the tree, so they go before it.
  macros_.clear();
  document_.reset();
  projectId_.clear();
}

bool PVMacroFile::Load() {
  Drop();
  auto document = std::make_unique<PVXmlDocument>();
  bool read = false;
  if (!path_.empty() && pathExists(path_)) {
    // A file that is there but cannot be read is never replaced by a new one.
    read = document->ParseFile(path_.c_str());
  } else {
    const std::u16string text(kNewFileText);
    read = document->ParseText(text.c_str());
    PVXmlElement* root = read ? pvXmlFindElement(document->FirstChild(), nullptr) : nullptr;
    // The line end inside the new root puts the first macro added on a line of its own.
    if (root) root->AppendChild(new PVXmlText(u"\n"));
    read = root != nullptr;
  }
  PVXmlElement* root = read ? pvXmlFindElement(document->FirstChild(), nullptr) : nullptr;
  // Until this check passes the tree is held only locally, so a file with another root leaves the
  // object empty, as Drop made it.
  if (!root || !pvEqualNoCase(root->GetName(), u"MACROS")) return false;
  if (const PVWChar* projectId = root->GetAttribute(u"PROJECTID")) projectId_ = projectId;
  // The tree must be in place before the list is rebuilt, because GetMacrosElement looks in
  // document_.
  document_ = std::move(document);
  RebuildMacroList();
  return true;
}

void PVMacroFile::Reload() {
  // Changes not yet saved are given up. Both flags are cleared even if the load then fails, which
  // leaves no tree and no macros.
  modified_ = false;
  saveErrorShown_ = false;
  Load();
  pvRebuildMacroShortcuts();
}

void PVMacroFile::ReloadIfModified() {
  if (modified_) Reload();
}

bool PVMacroFile::Save() {
  bool saved = false;
  if (document_ && !path_.empty()) {
    PVWideBuffer buffer(2048);
    document_->Write(buffer);
    std::u16string text(buffer.GetData(), buffer.GetLength());
    // The encoding is chosen from the whole text, so a single character above 0xFF in any macro
    // makes the declaration say UTF-16.
    declareEncoding(text, needsTwoBytes(text) ? u"UTF-16" : u"ISO-8859-1");
    makeFolderOf(path_);
    saved = pvWriteTextFileChecked(path_.c_str(), PVFileEncoding::Utf16LE, text.c_str(), text.size());
  }
  if (saved) {
    modified_ = false;
    return true;
  }
  // A failed save leaves the file modified, so it can be tried again; further failures stay silent
  // until MarkModified or Reload resets the flag.
  if (!saveErrorShown_) {
    saveErrorShown_ = true;
    std::u16string message;
    pvErrorBox(pvFormatMessageString(message, kMsgMacroFileNotSaved, path_.c_str()).c_str());
  }
  return false;
}

void PVMacroFile::MarkModified() {
  modified_ = true;
  saveErrorShown_ = false;
}

PVXmlElement* PVMacroFile::GetMacrosElement() const {
  if (!document_) return nullptr;
  PVXmlElement* root = pvXmlFindElement(document_->FirstChild(), nullptr);
  return root && pvEqualNoCase(root->GetName(), u"MACROS") ? root : nullptr;
}

PVMacro* PVMacroFile::NextMacro(const PVMacro* macro) const {
  if (!macro) return macros_.empty() ? nullptr : macros_.front().get();
  // The macro is looked up by address, so one that is not in this list gives null, as the last one
  // does. Each step searches from the start.
  const auto at = std::find_if(macros_.begin(), macros_.end(), [&](const auto& m) { return m.get() == macro; });
  return at == macros_.end() || at + 1 == macros_.end() ? nullptr : (at + 1)->get();
}

PVMacro* PVMacroFile::NextVisibleMacro(const PVMacro* macro) const {
  // A hidden file ends the walk at once, whatever its macros say about themselves.
  if (hidden_) return nullptr;
  PVMacro* next = NextMacro(macro);
  while (next && !next->IsVisible()) next = NextMacro(next);
  return next;
}

PVMacro* PVMacroFile::FindMacroByName(std::u16string_view name) const {
  if (name.empty()) return nullptr;
  // With two macros of the same name the first in document order is found, and the later one
  // cannot be reached by name.
  for (const auto& macro : macros_)
    if (macro->GetName() == name) return macro.get();
  return nullptr;
}

PVMacro* PVMacroFile::FindMacroByKey(std::u16string_view key) const {
  if (key.empty()) return nullptr;
  for (const auto& macro : macros_)
    if (pvEqualNoCase(macro->GetKey(), key)) return macro.get();
  return nullptr;
}

bool PVMacroFile::RunByName(PVScriptRunHost* host, std::u16string_view name, int scope) const {
  const PVMacro* macro = FindMacroByName(name);
  // False means that no macro has the name, that there is no host, or that the host's run returned
  // false.
  return macro && macro->Run(host, scope);
}

bool PVMacroFile::RunByKey(PVScriptRunHost* host, std::u16string_view key, int scope) const {
  const PVMacro* macro = FindMacroByKey(key);
  return macro && macro->Run(host, scope);
}

std::u16string PVMacroFile::NameForKey(std::u16string_view key) const {
  const PVMacro* macro = FindMacroByKey(key);
  return macro ? macro->GetName() : std::u16string();
}

void PVMacroFile::RebuildMacroList() {
  // This destroys all PVMacro objects of the file, so pointers from FindMacroByName or NextMacro
  // are no longer valid afterwards.
  macros_.clear();
  PVXmlElement* root = GetMacrosElement();
  if (!root) return;
  for (PVXmlNode* child = root->FirstChild(); child; child = child->GetNext()) {
    // Only direct children of the root are taken; line ends and comments between them stay in the
    // tree but get no PVMacro.
    if (!child->IsElement()) continue;
    auto* element = static_cast<PVXmlElement*>(child);
    if (pvEqualNoCase(element->GetName(), u"MACRO")) macros_.push_back(std::make_unique<PVMacro>(*element, *this));
  }
}

bool PVMacroFile::AddMacro(std::u16string_view name, std::u16string_view key, std::u16string_view script,
                           std::u16string_view id) {
  PVXmlElement* root = GetMacrosElement();
  if (!root) {
    // Nothing can be attached; the save that fails tells the user.
    MarkModified();
    Save();
    return false;
  }
  // Kept for the way back: if earlier changes were still unsaved, the file must stay modified
  // after a failed add.
  const bool wasModified = modified_;
  auto* element = new PVXmlElement(u"MACRO");
  const std::u16string nameText(name), keyText(key), idText(id);
  element->SetAttribute(u"name", nameText.c_str());
  // The key attribute is written even when empty; lookup and binding pass over empty keys.
  element->SetAttribute(u"key", keyText.c_str());
  element->SetAttribute(u"lang", pvMacroLanguageName());
  if (!id.empty()) element->SetAttribute(u"id", idText.c_str());
  element->SetFlag(false);
  if (!script.empty()) element->AppendChild(new PVXmlMarkup(pvMacroCDataMarkup(script)));
  root->AppendChild(element);
  auto* lineEnd = new PVXmlText(u"\n");
  root->AppendChild(lineEnd);
  MarkModified();
  if (!Save()) {
    // The macro was not stored: the file stays as it was, so that a second
    // try does not store it twice.
    lineEnd->Destroy();
    // Both nodes were appended by this call and no PVMacro refers to them yet, so they can be
    // destroyed without touching the list.
    element->Destroy();
    modified_ = wasModified;
    return false;
  }
  // The list is rebuilt first, so that the new macro is in it when the keys are bound again.
  RebuildMacroList();
  pvRebuildMacroShortcuts();
  return true;
}

void PVMacroFile::RemoveMacro(PVMacro* macro) {
  if (!macro) return;
  // Taken while the macro still exists; the clear below destroys the macro, and after it only this
  // reference leads to the element.
  PVXmlElement& element = macro->GetElement();
  PVXmlNode* before = element.GetPrevious();
  PVXmlNode* after = element.GetNext();
  // A macro between two "\n" texts would leave an empty line behind, so one of them goes too.
  // Texts that differ are both kept.
  if (before && after && before->IsText() && after->IsText() &&
      static_cast<PVXmlText*>(before)->GetText() == static_cast<PVXmlText*>(after)->GetText())
    after->Destroy();
  macros_.clear();  // the macro goes with its element
  element.Destroy();
  MarkModified();
  RebuildMacroList();
  pvRebuildMacroShortcuts();
}

void PVMacroFile::RegisterShortcuts(PVMacroKeySink& sink) const {
  // A key that two macros share is handed to the sink twice; nothing is filtered here.
  for (const auto& macro : macros_)
    if (const std::u16string key = macro->GetKey(); !key.empty()) sink.AddMacroKey(key);
}
