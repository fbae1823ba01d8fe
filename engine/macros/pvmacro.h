#pragma once

#include <string>
#include <string_view>

class PVMacroFile;
class PVScriptRunHost;
class PVXmlElement;

// One macro: a view on a MACRO element of its file's tree. The file rebuilds
// its macros after every add and remove, so a PVMacro is not kept across them.
class PVMacro {
public:
  PVMacro(PVXmlElement& element, PVMacroFile& file) : element_(element), file_(file) {}
  PVMacro(const PVMacro&) = delete;
  PVMacro& operator=(const PVMacro&) = delete;

  // The empty text when the attribute is absent.
  std::u16string GetAttr(std::u16string_view name) const;
  // Sets or adds the attribute; the file becomes modified.
  void SetAttr(std::u16string_view name, std::u16string_view value);

  std::u16string GetName() const { return GetAttr(u"name"); }
  void SetName(std::u16string_view name) { SetAttr(u"name", name); }
  std::u16string GetKey() const { return GetAttr(u"key"); }
  // Also binds the keys of the active document again.
  void SetKey(std::u16string_view key);
  std::u16string GetLang() const { return GetAttr(u"lang"); }
  std::u16string GetId() const { return GetAttr(u"id"); }
  void SetId(std::u16string_view id) { SetAttr(u"id", id); }
  std::u16string GetTooltip() const { return GetAttr(u"tooltip"); }
  void SetTooltip(std::u16string_view text) { SetAttr(u"tooltip", text); }
  std::u16string GetDesc() const { return GetAttr(u"desc"); }
  void SetDesc(std::u16string_view text) { SetAttr(u"desc", text); }

  // Menu and list text: the tooltip, else "name (key)", else the name.
  std::u16string GetDisplayText() const;
  // Status-bar text: the description, else Runs Macro: "name".
  std::u16string GetStatusText() const;
  // False exactly when hide is "true" in any case.
  bool IsVisible() const;
  // The script: the element's text and the contents of its CDATA sections, in order.
  std::u16string GetText() const;
  // Hands the macro to the host in the scope; false without a host.
  bool Run(PVScriptRunHost* host, int scope) const;

  const std::u16string& GetSetLabel() const;
  const std::u16string& GetFileName() const;
  PVXmlElement& GetElement() const { return element_; }
  PVMacroFile& GetFile() const { return file_; }

private:
  PVXmlElement& element_;  // in the file's tree
  PVMacroFile& file_;
};
