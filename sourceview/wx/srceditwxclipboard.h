#pragma once

#include "engine/wx/pvwxclipboard.h"
#include "sourceview/core/srceditclipboard.h"

// The source editor's clipboard over the desktop's: plain text out with LF
// breaks, text with any breaks in.
class SrcEditWxClipboard : public SrcEditClipboard {
public:
  std::optional<std::u16string> GetText() override;
  bool SetText(std::u16string_view text) override;
  bool HasText() const { return clipboard_.HasText(); }

private:
  PVWxClipboard clipboard_;
};
