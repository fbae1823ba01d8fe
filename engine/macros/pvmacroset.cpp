/*
 * Keeps an ordered, capped list of macro files and answers walks, lookups, runs and saves by
 * asking the files in turn. The Next functions hold no state: the caller passes the last result
 * back, starting with null and stopping at null. The macro walks are built on the file walks, and
 * FindConflicts on the macro walk. Where several files hold the same name or key, the direction of
 * the loop decides: forward loops favour the oldest file, reversed ones the newest.
 */
#include "engine/macros/pvmacroset.h"

#include "base/core/pvmessages.h"

#include <algorithm>
#include <ranges>

namespace {

constexpr PVUInt16 kMsgMacroFileName = 7095;

}  // namespace

PVMacroSet::PVMacroSet(std::u16string label, std::u16string key, std::size_t capacity)
    : label_(std::move(label)), key_(std::move(key)), capacity_(capacity) {
  // Reserved once for good: AddFile stops at the capacity, so the vector never has to grow.
  files_.reserve(capacity);
}

PVMacroSet::~PVMacroSet() = default;

PVMacroFile* PVMacroSet::GetFile(std::size_t index) const {
  return index < files_.size() ? files_[index].get() : nullptr;
}

std::u16string PVMacroSet::GetFirstFilePath() const { return files_.size() > 0 ? files_[0]->GetPath() : u""; }
std::u16string PVMacroSet::GetSecondFilePath() const { return files_.size() > 1 ? files_[1]->GetPath() : u""; }

std::size_t PVMacroSet::AddFile(std::u16string path, std::u16string name, bool visible) {
  // A full set adds nothing and the count stays as it was: with a capacity of 2 and two files in
  // place, a third call still returns 2.
  if (files_.size() < capacity_)
    files_.push_back(std::make_unique<PVMacroFile>(std::move(path), std::move(name), this, visible));
  return files_.size();
}

std::size_t PVMacroSet::AddFileNamed(std::u16string path, bool visible) {
  return AddFile(std::move(path), pvLoadMessage(kMsgMacroFileName), visible);
}

void PVMacroSet::ReloadModified() {
  for (const auto& file : files_) file->ReloadIfModified();
}

void PVMacroSet::ReloadAll() {
  for (const auto& file : files_) file->Reload();
}

PVMacroFile* PVMacroSet::NextFile(const PVMacroFile* file) const {
  if (!file) return GetFile(0);
  // Found by address. A file that is not in the set ends the walk with null, and so does the last
  // file, whose index + 1 is past the end for GetFile.
  const auto at = std::find_if(files_.begin(), files_.end(), [&](const auto& f) { return f.get() == file; });
  return at == files_.end() ? nullptr : GetFile(static_cast<std::size_t>(at - files_.begin()) + 1);
}

PVMacroFile* PVMacroSet::NextVisibleFile(const PVMacroFile* file) const {
  PVMacroFile* next = NextFile(file);
  while (next && next->IsHidden()) next = NextFile(next);
  return next;
}

PVMacroFile* PVMacroSet::FindFileByName(std::u16string_view name) const {
  for (const auto& file : files_)
    if (file->GetName() == name) return file.get();
  return nullptr;
}

namespace {

// The macro after the given one in the walk over the files that nextFile
// gives, each walked with nextInFile.
template <class NextFile, class NextInFile>
PVMacro* walkMacros(const PVMacro* macro, NextFile nextFile, NextInFile nextInFile) {
  // A macro knows its file, so the walk can go on from the macro alone; without one it starts at
  // the first file that nextFile gives.
  const PVMacroFile* file = macro ? &macro->GetFile() : nextFile(nullptr);
  PVMacro* next = file ? nextInFile(*file, macro) : nullptr;
  // Files with no further macro are passed over, and the null given to nextInFile asks for a
  // file's first macro. With files of 2, 0 and 1 macros, the step after the second macro passes
  // the empty file and gives the macro of the third.
  while (!next && file) {
    file = nextFile(file);
    next = file ? nextInFile(*file, nullptr) : nullptr;
  }
  return next;
}

}  // namespace

PVMacro* PVMacroSet::NextMacro(const PVMacro* macro) const {
  return walkMacros(
      macro, [this](const PVMacroFile* file) { return NextFile(file); },
      [](const PVMacroFile& file, const PVMacro* after) { return file.NextMacro(after); });
}

PVMacro* PVMacroSet::NextVisibleMacro(const PVMacro* macro) const {
  return walkMacros(
      macro, [this](const PVMacroFile* file) { return NextVisibleFile(file); },
      [](const PVMacroFile& file, const PVMacro* after) { return file.NextVisibleMacro(after); });
}

PVMacro* PVMacroSet::FindMacroByName(std::u16string_view name) const {
  for (const auto& file : files_)
    if (PVMacro* macro = file->FindMacroByName(name)) return macro;
  return nullptr;
}

std::u16string PVMacroSet::NameForKey(std::u16string_view key) const {
  // An empty name from a file counts as no match, so the search goes on to the next older file.
  for (const auto& file : files_ | std::views::reverse)
    if (std::u16string name = file->NameForKey(key); !name.empty()) return name;
  return {};
}

bool PVMacroSet::RunByName(PVScriptRunHost* host, std::u16string_view name, int scope, bool everyFile) const {
  if (everyFile) {
    bool any = false;
    // The run stands left of the ||, since on the right it would be skipped for every file after
    // the first that ran the macro.
    for (const auto& file : files_) any = file->RunByName(host, name, scope) || any;
    return any;
  }
  for (const auto& file : files_ | std::views::reverse)
    if (file->RunByName(host, name, scope)) return true;
  return false;
}

bool PVMacroSet::RunByKey(PVScriptRunHost* host, std::u16string_view key, int scope) const {
  for (const auto& file : files_ | std::views::reverse)
    if (file->RunByKey(host, key, scope)) return true;
  return false;
}

bool PVMacroSet::HasModifiedFile() const {
  return std::any_of(files_.begin(), files_.end(), [](const auto& file) { return file->IsModified(); });
}

bool PVMacroSet::SaveModified() const {
  bool all = true;
  // Save stands left of the && for the same kind of reason: one failed save must not keep the
  // later files from being saved.
  for (const auto& file : files_)
    if (file->IsModified()) all = file->Save() && all;
  return all;
}

void PVMacroSet::RegisterShortcuts(PVMacroKeySink& sink) const {
  for (const auto& file : files_) file->RegisterShortcuts(sink);
}

std::uint16_t PVMacroSet::FindConflicts(const PVMacro* skip, std::u16string_view name,
                                        std::u16string_view key) const {
  std::uint16_t found = 0;
  // The bits add up over the macros. For the name "A" and the key "F5", a macro A on F6 and a
  // macro B on F5 give 1 | 2 = 3, and a macro A on F5 in another file adds 4. When the key asked
  // for is empty, a macro of the same name counts as kSameNameOtherKey.
  for (const PVMacro* macro = NextMacro(nullptr); macro; macro = NextMacro(macro)) {
    if (macro == skip) continue;
    const bool sameName = !name.empty() && macro->GetName() == name;
    const bool sameKey = !key.empty() && macro->GetKey() == key;
    if (sameName && sameKey)
      found |= kSameNameAndKey;
    else if (sameName)
      found |= kSameNameOtherKey;
    else if (sameKey)
      found |= kSameKeyOtherName;
  }
  return found;
}
