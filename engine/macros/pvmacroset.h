#pragma once

#include "engine/macros/pvmacrofile.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class PVMacroKeySink;
class PVScriptRunHost;

// The macros files of the application or of one document type, in the order
// added (the newest last), with room for a number of files fixed when the set
// is made. Lookups by name search the oldest file first; runs and key lookups
// the newest first.
class PVMacroSet {
public:
  // What FindConflicts found among the other macros.
  enum Conflict : std::uint16_t {
    kSameNameOtherKey = 1,
    kSameKeyOtherName = 2,
    kSameNameAndKey = 4,
  };

  // The label is shown for the set; the key finds it (the rules file path of
  // a document type's set).
  PVMacroSet(std::u16string label, std::u16string key, std::size_t capacity);
  PVMacroSet(const PVMacroSet&) = delete;
  PVMacroSet& operator=(const PVMacroSet&) = delete;
  ~PVMacroSet();

  const std::u16string& GetLabel() const { return label_; }
  const std::u16string& GetKey() const { return key_; }
  std::size_t GetFileCount() const { return files_.size(); }
  // Null past the last file.
  PVMacroFile* GetFile(std::size_t index) const;
  // The paths of the first two files (the all-users and the user's file of
  // the application set); empty when the file is not there.
  std::u16string GetFirstFilePath() const;
  std::u16string GetSecondFilePath() const;

  // While there is room: a new file; the count of files afterwards.
  std::size_t AddFile(std::u16string path, std::u16string name, bool visible);
  // The same with message 7095 as the file's name.
  std::size_t AddFileNamed(std::u16string path, bool visible);
  void ReloadModified();
  void ReloadAll();

  // The file after the given one; the first for null.
  PVMacroFile* NextFile(const PVMacroFile* file) const;
  PVMacroFile* NextVisibleFile(const PVMacroFile* file) const;
  PVMacroFile* FindFileByName(std::u16string_view name) const;
  // Every macro of every file, file by file; the first for null.
  PVMacro* NextMacro(const PVMacro* macro) const;
  // The same over the visible files' visible macros.
  PVMacro* NextVisibleMacro(const PVMacro* macro) const;

  PVMacro* FindMacroByName(std::u16string_view name) const;
  // The newest file's macro with the key; empty when none.
  std::u16string NameForKey(std::u16string_view key) const;
  bool HasMacro(std::u16string_view name) const { return FindMacroByName(name) != nullptr; }
  // Without everyFile the newest file that ran the macro ends the search;
  // with it every file that has the macro runs it, oldest first, and the
  // answer is whether any ran.
  bool RunByName(PVScriptRunHost* host, std::u16string_view name, int scope, bool everyFile) const;
  bool RunByKey(PVScriptRunHost* host, std::u16string_view key, int scope) const;

  bool HasModifiedFile() const;
  // True when every modified file was saved.
  bool SaveModified() const;
  void RegisterShortcuts(PVMacroKeySink& sink) const;
  // Conflict bits over every macro but the skipped one; empty names and keys never clash.
  std::uint16_t FindConflicts(const PVMacro* skip, std::u16string_view name, std::u16string_view key) const;

private:
  std::u16string label_;
  std::u16string key_;
  std::size_t capacity_;
  std::vector<std::unique_ptr<PVMacroFile>> files_;
};
