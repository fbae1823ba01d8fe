/*
 * Fills a combo with the variables an object can be tied to. The constructor turns a value of 0
 * into the none entry before FillChoices adds that entry, the server's variables and the form's
 * locals, both kinds passing the same type filter. Without a server the none entry is the only
 * choice.
 */
#include "forms/framework/variables/larkproprtdb.h"

#include "forms/framework/larkbaseob.h"
#include "forms/framework/larkstrings.h"
#include "forms/framework/larkview.h"
#include "forms/framework/variables/larkserver.h"

namespace {

// The type bit of an array variable.
constexpr int kArrayType = 0x0400;

}  // namespace

bool LarkPassesTypeFilter(int type, PVUInt32 filter) {
  // With the filter 0x04000003, type 0x0002 passes, 0x0004 lacks a required bit and 0x0402 has the
  // barred bit 0x0400.
  const PVUInt32 required = filter & 0xFFFF;
  const PVUInt32 barred = filter >> 16;
  if (required && !(PVUInt32(type) & required)) return false;
  return !(PVUInt32(type) & barred);
}

CPropRtDb::CPropRtDb(PVInt32* member, PVUInt32 id, const ILarkView* view, PVUInt32 filter, bool writableOnly)
    : CPropCombo(id, member), m_pView(view), m_nFilter(filter), m_bWritableOnly(writableOnly) {
  if (m_value == 0) m_value = PVInt32(kLarkStrNone);
  if (view) FillChoices();
}

int CPropRtDb::FillChoices() {
  AddChoice(kLarkStrNone, PVInt32(kLarkStrNone));
  const CLarkServer* server = m_pView ? m_pView->GetServer() : nullptr;
  if (server) {
    for (const auto& [id, variable] : server->GetVariables()) {
      if (id & 0x8000) continue;  // locals are offered by their declarations below
      if (m_bWritableOnly && (!variable || !variable->CanSet() || variable->IsGUIBarred())) continue;
      if (!variable || !LarkPassesTypeFilter(variable->GetType(), m_nFilter)) continue;
      std::string name;
      if (server->GetVariableName(name, id, m_pView)) AddChoice(name, id);
    }
    const CLarkBaseOb* frame = m_pView->GetFrameOb();
    const CLocalFmt* locals = frame ? frame->GetLocals() : nullptr;
    const std::string brackets = LarkString(26638);
    for (std::size_t index = 0; locals && index < locals->m_items.size() && index < CLocalFmt::kMaxItems; ++index) {
      const CLocalItem& declaration = locals->m_items[index];
      // The array bit is added whatever the declared type, so a filter that bars 0x0400 offers no
      // locals.
      if (!LarkPassesTypeFilter(declaration.m_nType | kArrayType, m_nFilter)) continue;
      // The brackets come from the string table; unless that text is exactly two characters long,
      // the bare name is used.
      const std::string name = brackets.size() == 2 ? brackets[0] + declaration.m_strName + brackets[1] : declaration.m_strName;
      // The index counts skipped declarations too, so the third local gets the base id plus 2 even
      // when the first two were filtered out.
      AddChoice(name, PVInt32(kLarkRelativeId + index));
    }
  }
  return int(m_choices.size());
}
