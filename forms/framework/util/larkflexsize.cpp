/*
 * Keeps dialog sizes in two layers, a process-wide map and an optional profile. Construction looks
 * in the map and asks the profile only on a miss, while a later resize writes the map and, when
 * one is set, the profile. Until OnInitialized is called, size events set the minimum size and
 * leave the saved one alone.
 */
#include "forms/framework/util/larkflexsize.h"

#include "platform/registry/pvappprofile.h"

#include <map>
#include <string>

namespace {

PVAppProfile* gProfile = nullptr;

// Template id to (height << 16) | (width & 0xFFFF).
std::map<PVUInt32, PVUInt32>& rememberedSizes() {
  static std::map<PVUInt32, PVUInt32> sizes;
  return sizes;
}

std::u16string sectionOf(PVUInt32 templateId) {
  const std::string name = "DLGRES" + std::to_string(templateId);
  return std::u16string(name.begin(), name.end());
}

}  // namespace

void LarkSetFormsProfile(PVAppProfile* profile) { gProfile = profile; }

PVAppProfile* LarkFormsProfile() { return gProfile; }

void LarkForgetDialogSizes() { rememberedSizes().clear(); }

CLarkFlexDialogSize::CLarkFlexDialogSize(PVUInt32 templateId) : m_nTemplateId(templateId) {
  const auto found = rememberedSizes().find(templateId);
  if (found != rememberedSizes().end()) {
    // Unpacks the height from the high half: 0x012C0190 gives 400 wide and 300 high.
    m_sizeSaved = {PVInt32(found->second & 0xFFFF), PVInt32(found->second >> 16)};
    return;
  }
  if (!gProfile) return;
  const std::u16string section = sectionOf(templateId);
  m_sizeSaved = {PVInt32(gProfile->GetInt(section, u"Width", -1)), PVInt32(gProfile->GetInt(section, u"Height", -1))};
}

void CLarkFlexDialogSize::OnSize(int kind, PVInt32 cx, PVInt32 cy) {
  if (!m_bInitialized) {
    m_sizeMin = {cx, cy};
    return;
  }
  // Storing a minimized size would make the dialog reopen collapsed.
  if (kind == kMinimized) return;
  m_sizeSaved = {cx, cy};
  rememberedSizes()[m_nTemplateId] = (PVUInt32(cy) << 16) | (PVUInt32(cx) & 0xFFFF);
  if (!gProfile) return;
  const std::u16string section = sectionOf(m_nTemplateId);
  gProfile->WriteInt(section, u"Width", cx);
  gProfile->WriteInt(section, u"Height", cy);
}
