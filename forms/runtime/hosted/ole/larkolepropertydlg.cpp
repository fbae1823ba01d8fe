/*
 * Lets the property window open an embedded object's own dialog and scale the object by the
 * percentage it returns. Selecting the object's row remembers the item, editing it calls the
 * installed runner, and the four edge rows are then rewritten from the object's rectangle.
 */
#include "forms/runtime/hosted/ole/larkolepropertydlg.h"

#include "forms/designer/properties/larkpropertyowner.h"
#include "forms/framework/ole/larkoleob.h"
#include "forms/framework/ole/larkpropole.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

LarkOlePropertiesRunner& olePropertiesRunner() {
  static LarkOlePropertiesRunner runner;
  return runner;
}

// The working folder the object's dialog may move is put back.
class KeepCurrentFolder {
public:
  // m_error must stay declared before m_path: members are initialised in that order, and reading
  // the folder writes into m_error. If the read fails, the destructor restores nothing.
  KeepCurrentFolder() : m_path(std::filesystem::current_path(m_error)) {}
  ~KeepCurrentFolder() {
    std::error_code ignored;
    if (!m_error) std::filesystem::current_path(m_path, ignored);
  }
  KeepCurrentFolder(const KeepCurrentFolder&) = delete;
  KeepCurrentFolder& operator=(const KeepCurrentFolder&) = delete;

private:
  std::error_code m_error;
  std::filesystem::path m_path;
};

}  // namespace

void LarkSetOlePropertiesRunner(LarkOlePropertiesRunner runner) { olePropertiesRunner() = std::move(runner); }

bool CLarkOlePropertyDlg::SelectItem(bool commit) {
  const bool done = CLarkPropertyDlg::SelectItem(commit);
  // The kind is tested before the cast, which has no check of its own. Selecting another kind of
  // row leaves the remembered item as it was.
  if (!commit && GetCurrentItem() && GetCurrentItem()->m_nKind == kLarkPropOle)
    m_pOleItem = static_cast<CPropOle*>(GetCurrentItem());
  return done;
}

void CLarkOlePropertyDlg::EditCurrent() {
  CLarkPropertyDlg::EditCurrent();
  if (GetCurrentItem() && GetCurrentItem()->m_nKind == kLarkPropOle) OpenOleProperties();
}

void CLarkOlePropertyDlg::OpenOleProperties() {
  const KeepCurrentFolder folder;
  auto* object = dynamic_cast<CLarkOleOb*>(GetObject());
  const LarkOlePropertiesRunner& runner = olePropertiesRunner();
  if (object && m_pOleItem && runner) {
    std::string typeName;
    object->GetDefaultName(typeName);
    // A cancelled dialog gives no scale and 100 changes nothing, so both leave the rectangle
    // alone.
    if (const std::optional<int> scale = runner(typeName); scale && *scale != 100) {
      const int percent = std::clamp(*scale, kMinScale, kMaxScale);
      // The floating window's changes are undone one step at a time, as its edits are.
      if (!IsModal() && Owner()) Owner()->SendViewMessage(ILarkPropertyOwner::kMsgTakeUndoStep, 0, 0);
      LarkRect rect;
      if (object->GetRect(rect)) {
        // The left and top edges stay put: a width of 200 at 150 per cent becomes 300. The
        // division drops fractions, so 33 at 50 per cent becomes 16.
        rect.right = rect.left + rect.Width() * percent / 100;
        rect.bottom = rect.top + rect.Height() * percent / 100;
        object->SetRect(rect);
        object->Update(true, 0);
      }
    }
  }
  // This and the row update run even when no dialog opened or it was cancelled.
  SelectItem(true);
  ShowObjectRect();
}

void CLarkOlePropertyDlg::ShowObjectRect() {
  CLarkOb* object = GetObject();
  LarkRect rect;
  if (!object || !GetList() || !object->GetRect(rect)) return;
  for (const auto& item : *GetList()) {
    PVInt32 value = 0;
    switch (item->m_nPropId) {
      case kLabelLeft: value = rect.left; break;
      case kLabelRight: value = rect.right; break;
      case kLabelTop: value = rect.top; break;
      case kLabelBottom: value = rect.bottom; break;
      default: continue;
    }
    item->SetValueText(std::to_string(value));
    InvalidateRow(*item);
  }
}
