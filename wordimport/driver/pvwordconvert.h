#pragma once

#include "platform/com/pvdispatchobject.h"
#include "wordimport/typelib/pvimporttypelib.h"

#include <string>

// The import driver a macro creates: it opens a word-processor document in
// the document layer and imports it into the editor's target document
// through the import script, one undo step of that document, with a
// progress dialog and Cancel.
class WordConvert final : public PVDispatchObject<WordConvert, pvImportTypeInfo> {
public:
  static constexpr const IID& kInterface = IID_IWordConvertUI;
  static std::span<const PVMember<WordConvert>> Members();

  bool OpenWordDocument(const std::u16string& path);
  bool ProcessWordDocument();

private:
  bool CheckPreconditions();
  bool RunImport();
  void Alert(int string);
  bool StartWordProcessor();

  LONG count_ = -1;
  LONG countCompleted_ = -1;
  PVComPtr<IDispatch> wordDocument_;
  PVComPtr<IDispatch> qnDocument_;
  PVComPtr<IDispatch> qnApplication_;
  PVComPtr<IDispatch> wordApplication_;
  std::u16string scriptFile_;
  std::u16string scriptLanguage_;
};
