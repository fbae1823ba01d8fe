#pragma once

#include <optional>
#include <string>
#include <string_view>

class PVDocEditor;

// The answers that the outside image-map editor asks the editor for, as a
// pure function of the request's item and the active editor (null: none).
// No server carries them on this platform; the channel that will is the
// program's own socket. "document-path": the active document's path, else
// the empty text; an item that contains "start-tag" followed by an element
// name: that element's start tag around the selection ("<name>" or
// "<name attributes>"), else the empty text; any other item: no data.
std::optional<std::u16string> pvDdeRequestAnswer(std::u16string_view item, const PVDocEditor* active);
