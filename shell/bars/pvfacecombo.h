#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PVDocEditor;
class PVNameTable;

// What the toolbar's font face combo shows and sends. It lists the default
// face, the program's font names and a blank entry; the current face is the
// FACE of the nearest FONT element around the selection.
inline constexpr std::u16string_view kDefaultFaceEntry = u"(Browser's Default Font)";
inline constexpr std::u16string_view kBlankFaceEntry = u" ";
// The command that sets the selection's face (its text the face).
inline constexpr int kSetFaceCommand = 363;

// The program's font names: the installed faces, filled by the window layer.
PVNameTable& pvFontNameTable();

struct PVFaceComboState {
  bool enabled = false;
  std::vector<std::u16string> names;
  std::u16string current;
  bool operator==(const PVFaceComboState&) const = default;
};

// The state for the editor in the view type: in the tags-on, normal and
// structure views the default face, the font names and the blank entry with
// the current face; in the plain-text view the same list with the blank
// entry current; elsewhere, or without an editor, empty and disabled.
PVFaceComboState pvFaceComboState(PVDocEditor* editor, int viewType, const PVNameTable& fonts);

// The face at the editor's selection among the names: the blank entry in
// source mode; the FACE of the nearest FONT element when listed; else the
// default face.
std::u16string pvCurrentFace(PVDocEditor* editor, const std::vector<std::u16string>& names);

// The text the face command carries for a chosen entry: the default face is
// the empty text; none for an empty or blank choice.
std::optional<std::u16string> pvFaceCommandText(std::u16string_view chosen);

// Sends the face command with the text to the editor; a failure is cleared
// and not reported. True when it was carried out.
bool pvSendFaceCommand(PVDocEditor& editor, const std::u16string& text);
