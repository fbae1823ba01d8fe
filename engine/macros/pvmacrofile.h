#pragma once

#include "base/xml/pvxmldocument.h"

#include <functional>
#include <string>
#include <string_view>

class PVXmlElement;

// One macro file: its macros are the top-level "Macro" elements (or those
// inside one "Macros" element), each with a `name`, an optional `key` and
// `lang`, and its script as text. A missing file holds no macros.
class PVMacroFile {
public:
  PVMacroFile(std::u16string path, std::u16string owner, bool flag);

  const std::u16string& GetPath() const { return path_; }
  const std::u16string& GetOwner() const { return owner_; }
  bool GetFlag() const { return flag_; }
  bool IsChanged() const { return changed_; }
  void SetChanged(bool changed) { changed_ = changed; }

  // Drops the loaded content and reads the file again; the changed mark clears.
  void Reload();
  // Writes the file whole; false when it could not be written.
  bool Save();

  // The macro of the name; null when the file has none.
  const PVXmlElement* FindMacro(std::u16string_view name) const;
  // The macro bound to the key text (compared without regard to case).
  const PVXmlElement* FindMacroForKey(std::u16string_view key) const;
  // Every macro in file order.
  void ForEachMacro(const std::function<void(const PVXmlElement&)>& visit) const;

private:
  std::u16string path_;
  std::u16string owner_;
  bool flag_;
  bool changed_ = false;
  PVXmlDocument document_;
};

// The attribute's text, or the empty string.
std::u16string_view pvMacroAttribute(const PVXmlElement& macro, std::u16string_view name);
