#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The file dialogs' filters, "Description|*.a;*.b|...||": the first
// extension of each pattern ("*" for "*.*"), and the toolkit's form
// without the closing "||".
std::vector<std::string> pvFilterExtensions(std::string_view filter);
std::string pvToolkitFilter(std::string_view filter);

// The typed name after the author picks a file type of extension `ext`:
// its name without extension, a dot and `ext`; none when `ext` is "*" or
// nothing is typed.
std::optional<std::string> pvNameForFileType(std::string_view typedName, std::string_view ext);

// What a dialog answers for the chosen path: its parts, with the default
// extension added when the name has none (no second dot when the path ends
// in one; with an empty default the path ends in a dot).
struct PVChosenFile {
  std::string fullPathName;
  std::string fileName;
  std::string fileExt;
  std::string fileTitle;
};
PVChosenFile pvChosenFile(std::string_view path, std::string_view defaultExt);

// The path whose existence is asked about before a name without an
// extension is accepted; none for a name with one.
std::optional<std::string> pvPathToConfirm(std::string_view path, std::string_view defaultExt);
// The question: the path, then " already exists. \n Do you want to replace it?".
std::string pvReplaceQuestion(std::string_view path);
