#pragma once

#include "script/forms/slformrect.h"

#include <cstdint>
#include <span>
#include <vector>

class CSLArchiveReader;
class CSLArchiveWriter;

// The form's part of a form file, after the module's script and the form's
// name: the 32-bit size N of the state, the control window's rectangle as
// four signed 32-bit numbers, then the N bytes of the state (the form's
// compound file image). Right and bottom are stored relative to the text
// height of the display that saved the form, so that a form keeps its size
// relative to the system font.

struct SLFormState {
  SLFormRect rect;
  std::vector<std::uint8_t> image;
};

// Right and bottom times 100000 over the text height (truncated towards 0).
SLFormRect slFormRectToStored(const SLFormRect& rect, PVInt32 textHeight);
// Back: times the text height over 100000; the stored right and bottom stay
// unless both come out non-zero.
SLFormRect slFormRectFromStored(const SLFormRect& stored, PVInt32 textHeight);

void slWriteFormState(CSLArchiveWriter& archive, const SLFormRect& rect, PVInt32 textHeight,
                      std::span<const std::uint8_t> image);
// Raises the archive's failure when the file ends early or promises more
// state than it holds; nothing is allocated before the size is checked.
SLFormState slReadFormState(CSLArchiveReader& archive, PVInt32 textHeight);
