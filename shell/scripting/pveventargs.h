#pragma once

#include "engine/host/pvcheckdata.h"
#include "shell/scripting/pvnamelist.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The names the active document editor hands out for the text list, and the
// text that goes with them.
struct PVEditorNames {
  std::vector<std::u16string> names;
  std::u16string text;
};

// What the event macros read and write: one record per application, made on
// first use and kept until the application goes.
class PVEventArgs {
public:
  // The text list; null when there is no active editor (`names` null). With
  // `create` and no list yet, a list of the editor's names in order (without
  // looking for duplicates) and its text is made.
  PVNameList* GetNameList(bool create, const PVEditorNames* names);
  bool HasNameList() const { return nameList_ != nullptr; }
  // The text list as it stands; null when none is made.
  const PVNameList* FindNameList() const { return nameList_.get(); }
  void DeleteNameList() { nameList_.reset(); }

  // Made on first use; later calls give the same record.
  PVCheckData& GetCheckData();
  bool HasCheckData() const { return checkData_ != nullptr; }

  // "{namespace}local", "{}local" without a namespace, empty without a local name.
  void SetQualifiedName(std::u16string_view nameSpace, std::u16string_view localName);

  std::u16string elementName;
  std::u16string secondText;
  std::u16string qualifiedName;
  std::u16string imageUrl;

private:
  std::unique_ptr<PVNameList> nameList_;
  std::unique_ptr<PVCheckData> checkData_;
};
