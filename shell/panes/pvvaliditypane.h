#pragma once

#include <string>

class PVDocEditor;

// The status-bar pane that shows whether the active document is valid.
inline constexpr int kCmdValidityPane = 20828;

// The pane's text for a document editor shown in a view of the type: the
// document's validity (messages 8844 with validation errors, 8845 without),
// followed by message 8846 when it is edited in well-formed mode. Empty
// without an editor or a document, and in the views that show no display.
std::u16string pvValidityPaneText(const PVDocEditor* editor, int viewType);
