#include "shell/scripting/pveventargs.h"

PVNameList* PVEventArgs::GetNameList(bool create, const PVEditorNames* names) {
  if (!names) return nullptr;
  if (create && !nameList_) {
    auto list = std::make_unique<PVNameList>();
    for (const std::u16string& name : names->names) list->Insert(-1, name, false);
    list->SetText(names->text);
    nameList_ = std::move(list);
  }
  return nameList_.get();
}

PVCheckData& PVEventArgs::GetCheckData() {
  if (!checkData_) checkData_ = std::make_unique<PVCheckData>();
  return *checkData_;
}

void PVEventArgs::SetQualifiedName(std::u16string_view nameSpace, std::u16string_view localName) {
  if (localName.empty()) {
    qualifiedName.clear();
    return;
  }
  qualifiedName = u"{";
  qualifiedName += nameSpace;
  qualifiedName += u"}";
  qualifiedName += localName;
}
