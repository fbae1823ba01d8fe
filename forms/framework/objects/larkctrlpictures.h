#pragma once

#include "forms/framework/draw/larkdc.h"

#include <string_view>
#include <vector>

class CPropCombo;

// Windowless pictures of standard controls, for printing and design time,
// and the small helpers of the control kinds.

// Inactive scroll bars inside rect, which shrinks by the strips they take.
void LarkDrawScrollBars(ILarkDC& dc, LarkRect& rect, bool horizontal, bool vertical);
// A check box in the text colour on the window colour, crossed when set.
void LarkDrawCheckBox(ILarkDC& dc, const LarkRect& box, bool set, LarkColor text);
// A radio button; a dot 3 units inside when set.
void LarkDrawRadioButton(ILarkDC& dc, const LarkRect& box, bool set, LarkColor text);

// The character after the marking "&" ("&&" stands for one "&"); 0 when none.
char LarkGetMnemonic(std::string_view text);
// Appends the text's mnemonic to an accelerator list when it has one; the list's count.
std::size_t LarkAppendMnemonic(std::string_view text, std::vector<PVUInt16>& words);
// Printable ASCII without the lower-case letters as choices, each its own
// text: a blank, 0x21 to 0x60, 0x7B to 0x7E. The number added (69).
int LarkAddCharChoices(CPropCombo& item);

// The sizes of the scroll bars' strips and arrow buttons.
inline constexpr PVInt32 kLarkScrollBarSize = 16;
