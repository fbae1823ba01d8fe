#include "forms/framework/wx/bars/coolcombobar.h"

#include "forms/framework/larkstrings.h"
#include "forms/framework/larktext.h"
#include "forms/framework/wx/controls/coolwxcombo.h"

#include <algorithm>

namespace {

constexpr PVUInt32 kComboImageMask = 0xC0C0C0;
constexpr int kComboStripImageWidth = 16;

}  // namespace

int CCoolComboBar::GetComboWidth() const { return LarkComboWidth(GetButtonSize().x); }

int CCoolComboBar::GetButtonPosition(PVInt32 command) const {
  const std::vector<LarkToolBarButton>& buttons = GetButtons();
  return LarkButtonPosition(std::span(buttons), command, [](PVInt32) { return false; });
}

std::string CCoolComboBar::GetCommandTitle(PVInt32 command) { return LarkCommandTitle(LarkString(PVUInt32(command))); }

CoolWxCombo* CCoolComboBar::GetItemControl(PVInt32 command) const {
  return dynamic_cast<CoolWxCombo*>(FindChildById(command));
}

bool CCoolComboBar::CreateItemControl(std::unique_ptr<CCoolCombo> logic, PVInt32 command, int buttonIndex) {
  const int position = GetButtonPosition(command);
  if (position < 0) return true;
  if (command <= 0 || !logic || FindChildById(command)) return false;
  const bool indexGiven = buttonIndex >= 0;
  std::vector<LarkToolBarButton> buttons = Model().Buttons();
  if (!indexGiven) {
    const auto at = std::find_if(buttons.begin(), buttons.end(),
                                 [command](const LarkToolBarButton& b) { return b.command == command; });
    buttonIndex = int(at - buttons.begin());
    *at = LarkSeparatorButton(command, GetComboWidth());
  }
  auto* combo = new CoolWxCombo(this, command, wxDefaultPosition, wxSize(GetComboWidth(), GetButtonSize().y),
                                std::move(logic));
  if (indexGiven)
    combo->SetButtonImageFromToolBar(int(Model().ResourceId()), kComboImageMask);
  else
    combo->SetButtonImage(Model().ResourceId(), kComboStripImageWidth, buttonIndex - position, kComboImageMask);
  combo->Logic().m_strTitle = LarkToUtf16(GetCommandTitle(command));
  combo->Logic().m_bTearOffAllowed = false;
  combo->Logic().m_bShowCurrentImage = true;
  SetButtonArray(std::move(buttons));
  return true;
}
