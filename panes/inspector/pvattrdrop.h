#pragma once

#include <optional>
#include <string>
#include <string_view>

// Values dropped onto a row of the inspector.

// A dropped text gives its first line.
std::u16string pvAttrDroppedText(std::u16string_view text);
// A dropped file gives its link from the base document (null: the active one).
std::u16string pvAttrDroppedFile(const std::u16string& path, const char16_t* baseDocument);

// An asset-manager drag message ("JavaScript:PVDragMSG..." with
// "PV.FX.SETATTRIB", "AITARGET=TRUE" and "VALUE="): the value, and the
// message's other commands, which belong to the asset drop commands.
struct PVAttrDragMessage {
  std::u16string value;
  std::u16string rest;
};
bool pvIsAttrDragMessage(std::u16string_view text);
// None when the message is not one for the inspector.
std::optional<PVAttrDragMessage> pvParseAttrDragMessage(std::u16string_view text);

// Drag messages are honoured only from drags this process started: their
// data carries this per-process random token before the message.
const std::u16string& pvAttrDragToken();
// The message of data in the private drag format; none when the token is
// not this process's.
std::optional<std::u16string> pvOwnAttrDragText(std::u16string_view data);
