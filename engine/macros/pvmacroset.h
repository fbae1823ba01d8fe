#pragma once

#include "engine/macros/pvmacrofile.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class PVMacroKeySink;
class PVScriptRunHost;

// The macro files of the application or of one document type, in load
// order (the newest last), with room for a number of files fixed when the
// set is made. A run searches the newest file first, or, for every file,
// runs each file that has the macro from the oldest on.
class PVMacroSet {
public:
  PVMacroSet(std::u16string name, std::u16string path, std::size_t capacity);

  const std::u16string& GetName() const { return name_; }
  const std::u16string& GetPath() const { return path_; }
  std::size_t GetFileCount() const { return files_.size(); }
  PVMacroFile& GetFile(std::size_t index) const { return *files_[index]; }

  // False when the set is full.
  bool AddFile(std::u16string path, bool flag);
  bool AddUserFile(std::u16string path, std::u16string owner, bool flag);

  // True when a macro ran and answered true (for every file: when any did).
  bool RunMacro(PVScriptRunHost* host, std::u16string_view name, int scope, bool everyFile) const;
  // For every file the answer is the last file's.
  bool RunKeyMacro(PVScriptRunHost* host, std::u16string_view key, int scope, bool everyFile) const;
  // The name of the macro bound to the key, newest file first; empty when none.
  std::u16string MacroNameForKey(std::u16string_view key) const;
  bool HasMacro(std::u16string_view name) const;
  // The names of every file's macros, files in load order.
  std::vector<std::u16string> MacroNames() const;
  // Binds the key of every macro that has one, files in load order.
  void RegisterKeys(PVMacroKeySink& sink) const;

private:
  std::u16string name_;
  std::u16string path_;
  std::size_t capacity_;
  std::vector<std::unique_ptr<PVMacroFile>> files_;
};

// Runs one macro of a file through the host; false without a host.
bool pvRunMacroElement(PVScriptRunHost* host, const PVMacroFile& file, const PVXmlElement& macro, int scope);
