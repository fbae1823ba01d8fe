#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Where the form scripts' files live. Nothing is looked for or written in
// the process's current folder.

inline constexpr std::string_view kLarkDeclarationsFile = "DECLARE.BAS";
inline constexpr std::string_view kLarkCompileFile = "COMPILE.BAS";
inline constexpr std::string_view kLarkCheckFile = "DBGCOMP.BAS";
inline constexpr std::string_view kLarkDeclarationsResource = "LKM_IDU_VBSDECLS";

// The declarations shared by all forms, in the order they are tried: the
// user's forms folder, then the data folder's QFT folder.
std::vector<std::string> LarkDeclarationsPaths();
// The lines of a text file with their trailing white space removed; none when it does not open.
std::optional<std::vector<std::string>> LarkReadTrimmedLines(const std::string& path);
// The bytes of a declarations resource of the name: a file of that name in
// the data folder's QFT folder; none when there is none.
std::optional<std::string> LarkReadDeclarationsResource(std::string_view name);
// Writes a copy of a compile text as UTF-8 into the user's state folder
// (forms/ below it), never through a symbolic link; false when it cannot.
bool LarkWriteCompileCopy(std::string_view fileName, std::u16string_view text);
// The path such a copy goes to; empty when the user's folders are unknown.
std::string LarkCompileCopyPath(std::string_view fileName);
// The shared declarations as the designer saves them: into the user's
// forms folder only (created when missing), as UTF-8, never through a
// symbolic link; false when the file cannot be written.
std::string LarkUserDeclarationsPath();
bool LarkWriteUserDeclarations(std::u16string_view text);
