#pragma once

#include "engine/macros/pvmacro.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class PVMacroKeySink;
class PVMacroSet;
class PVScriptRunHost;
class PVXmlDocument;
class PVXmlElement;

// One macros file: an XML document whose root MACROS holds MACRO elements
// (names compared without regard to case), each with the attributes name,
// key, lang and optionally id, tooltip, desc and hide, and its script in a
// CDATA section. A missing file reads as an empty MACROS document and is
// created by the first AddMacro; a file that exists but cannot be read, or
// whose root is not MACROS, has no tree and no macros. Everything the file
// holds besides is written back as read.
class PVMacroFile {
public:
  // A hidden file (not visible) offers no macros to lists and menus.
  PVMacroFile(std::u16string path, std::u16string name, PVMacroSet* set, bool visible);
  PVMacroFile(const PVMacroFile&) = delete;
  PVMacroFile& operator=(const PVMacroFile&) = delete;
  ~PVMacroFile();

  bool Load();
  // Drops the tree, reads the file again and binds the macro keys again.
  void Reload();
  void ReloadIfModified();
  // Writes the tree; on failure message 7007 is shown once per change.
  bool Save();
  void MarkModified();
  bool IsModified() const { return modified_; }

  const std::u16string& GetPath() const { return path_; }
  const std::u16string& GetName() const { return name_; }
  const std::u16string& GetProjectId() const { return projectId_; }
  bool IsHidden() const { return hidden_; }
  PVMacroSet* GetSet() const { return set_; }
  bool HasTree() const { return document_ != nullptr; }
  PVXmlElement* GetMacrosElement() const;

  // The macro after the given one; the first for null.
  PVMacro* NextMacro(const PVMacro* macro) const;
  // The same over the visible macros; none in a hidden file.
  PVMacro* NextVisibleMacro(const PVMacro* macro) const;
  // The name compared as written, the key without regard to case; an empty
  // one finds nothing.
  PVMacro* FindMacroByName(std::u16string_view name) const;
  PVMacro* FindMacroByKey(std::u16string_view key) const;
  bool HasMacro(std::u16string_view name) const { return FindMacroByName(name) != nullptr; }
  bool RunByName(PVScriptRunHost* host, std::u16string_view name, int scope) const;
  bool RunByKey(PVScriptRunHost* host, std::u16string_view key, int scope) const;
  // The name of the macro with the key; empty when none.
  std::u16string NameForKey(std::u16string_view key) const;

  void RebuildMacroList();
  // Appends a MACRO element (language: the recording language) with the
  // script in a CDATA section, saves the file and binds the keys again;
  // false when the file could not be written (the save reports it), the
  // macro then taken out again. Without a tree nothing is attached.
  bool AddMacro(std::u16string_view name, std::u16string_view key, std::u16string_view script,
                std::u16string_view id);
  // Takes the macro's element out (and one of two equal texts around it);
  // the file is saved later.
  void RemoveMacro(PVMacro* macro);
  // Binds every macro key that is not empty.
  void RegisterShortcuts(PVMacroKeySink& sink) const;

private:
  void Drop();

  std::unique_ptr<PVXmlDocument> document_;  // null when the file could not be read
  std::vector<std::unique_ptr<PVMacro>> macros_;  // in document order
  std::u16string path_;
  std::u16string name_;       // message 7095, or the user's login name for the user's file
  std::u16string projectId_;  // PROJECTID of the root, as read
  bool modified_ = false;
  bool saveErrorShown_ = false;  // since the last change
  bool hidden_;
  PVMacroSet* set_;  // not owned
};
