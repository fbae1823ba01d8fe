#pragma once

#include <optional>
#include <string>

// The customization files of one document: its view style sheets, macro
// file, document type name, the location of the rules it was read with and
// their folder. A name left unset is filled with its default when the
// document is given to an editor; a name set beforehand is kept.
struct PVDocCustomizationRecord {
  std::optional<std::u16string> structureStyleSheet;
  std::optional<std::u16string> tagsOnStyleSheet;
  std::optional<std::u16string> normalStyleSheet;
  std::optional<std::u16string> defaultStyleSheet;
  std::optional<std::u16string> macroFile;
  std::optional<std::u16string> docTypeName;
  std::optional<std::u16string> schemaLocation;
  std::optional<std::u16string> rulesLocation;
  std::optional<std::u16string> dtdLocation;
  std::optional<std::u16string> folder;
};
