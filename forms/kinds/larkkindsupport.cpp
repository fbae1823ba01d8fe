/*
 * Small helpers the kinds call from their property, accelerator, help and variable code. They keep
 * no state of their own: results go into the member, view, window or hot spot list the caller
 * hands over. The property items hold a pointer to the member, so the object must outlive them.
 */
#include "forms/kinds/larkkindsupport.h"

#include "forms/framework/hotspots/larkhotspot.h"
#include "forms/framework/larkhelp.h"
#include "forms/framework/larkview.h"
#include "forms/framework/objects/larkctrl.h"
#include "forms/framework/variables/larkserver.h"
#include "forms/framework/variables/larkvariables.h"

#include <cctype>

std::unique_ptr<CPropCombo> LarkOnOffItem(PVUInt32 id, PVInt32* member, PVInt32 on) {
  auto item = std::make_unique<CPropCombo>(id, member);
  item->AddChoice(kLarkChoiceOff, 0);
  item->AddChoice(kLarkChoiceOn, on);
  return item;
}

std::unique_ptr<CPropCombo> LarkChoiceItem(PVUInt32 id, PVInt32* member,
                                           std::initializer_list<std::pair<PVUInt32, PVInt32>> choices) {
  auto item = std::make_unique<CPropCombo>(id, member);
  for (const auto& [textId, value] : choices) item->AddChoice(textId, value);
  return item;
}

std::unique_ptr<CPropInt> LarkRangeItem(PVUInt32 id, PVInt32* member, PVInt32 minimum, PVInt32 maximum) {
  auto item = std::make_unique<CPropInt>(id, member);
  item->m_min = minimum;
  item->m_max = maximum;
  return item;
}

// Without fill the item has no choices but still works on the member. The gap from 0x61 to 0x7A
// leaves out the lower-case letters, so a letter is offered once, as its capital.
std::unique_ptr<CPropCombo> LarkAcceleratorItem(PVInt32* member, bool fill) {
  auto item = std::make_unique<CPropCombo>(kLarkPropAccelerator, member);
  if (!fill) return item;
  item->AddChoice(std::string(1, ' '), ' ');
  for (int c = 0x21; c <= 0x60; ++c) item->AddChoice(std::string(1, char(c)), c);
  for (int c = 0x7B; c <= 0x7E; ++c) item->AddChoice(std::string(1, char(c)), c);
  return item;
}

// Id 0 means unbound and skips even the request for the server.
CVarGet* LarkFindKindVariable(const CLarkBaseOb& object, PVInt32 id) {
  CLarkServer* server = id ? object.GetServer() : nullptr;
  return server ? server->FindVariable(id, object.GetDataContext()) : nullptr;
}

std::string LarkVariableText(const CVarGet& variable) {
  std::string text;
  return variable.GetValueText(text, "");
}

// Reads " -1" as 4294967295 and "12ab" as 12, since reading stops at the first non-digit. Too
// large a number wraps: 4294967297 gives 1. On false, out keeps its old value.
bool LarkScanUnsigned(std::string_view text, PVUInt32& out) {
  std::size_t at = 0;
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  if (at >= text.size() || !std::isdigit(static_cast<unsigned char>(text[at]))) return false;
  PVUInt32 value = 0;
  for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at)
    value = value * 10 + PVUInt32(text[at] - '0');
  out = negative ? PVUInt32(0) - value : value;
  return true;
}

void LarkSetAccelerator(CLarkCtrl& ctrl, PVInt32& member, PVInt32 character) {
  ILarkView* view = ctrl.m_pView;
  // The old character must be released before member is overwritten, as nothing else remembers it.
  // Without a view only the member changes.
  if (view && member) view->RegisterAccelerator(member, nullptr);
  member = character;
  if (view && member) view->RegisterAccelerator(member, &ctrl);
}

void LarkAddHelpSpot(CLarkCtrl& ctrl) {
  constexpr int kMiddleRight = 8;
  ctrl.GetHotSpots()->Add(std::make_unique<CHotSpotOb>(kLarkPictureHelpButton, kMiddleRight, 0, 0, kLarkMsgLeftDown, &ctrl));
}

// Both the spot and the message must match; otherwise false lets the caller handle the click.
bool LarkOnHelpSpotClick(PVInt32 spotId, int message, PVInt32 valueId) {
  if (spotId != kLarkPictureHelpButton || message != kLarkMsgLeftDown) return false;
  LarkShowContextHelp(kLarkHelpContextBase + PVUInt32(valueId));
  return true;
}

void LarkSetDefaultCaption(CLarkCtrl& ctrl, std::string& caption, std::string_view initial, std::string_view name) {
  // Text that the user has typed is neither empty nor equal to initial, so it survives a renaming.
  if (!caption.empty() && caption != initial) return;
  caption = name;
  if (ctrl.GetChildWindow()) ctrl.GetChildWindow()->SetText(caption);
  ctrl.Invalidate();
}
