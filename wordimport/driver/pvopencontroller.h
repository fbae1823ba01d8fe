#pragma once

#include "platform/com/pvdispatchobject.h"
#include "wordimport/script/pvopeneventhandler.h"
#include "wordimport/typelib/pvimporttypelib.h"
#include "wordimport/walker/pvworddocumentiterator.h"

#include <string>

// One import's loop body: owns the walker and the event handler, maps each
// walked item to its event, and selects the item an event failed on in the
// word processor so that the user sees where the import stopped.
class OpenController final : public PVDispatchObject<OpenController, pvImportTypeInfo> {
public:
  static constexpr const IID& kInterface = IID_IOpenController;
  static std::span<const PVMember<OpenController>> Members();

  // Results of Next besides the count of paragraphs completed.
  static constexpr LONG kStop = -2;
  static constexpr LONG kFinished = -1;

  OpenController();
  ~OpenController() override;

  void SetScript(std::u16string language, std::u16string file) {
    scriptLanguage_ = std::move(language);
    scriptFile_ = std::move(file);
  }
  void Init(IDispatch* instance, IDispatch* document, IDispatch* qnApplication);
  LONG Next();
  // The kind of the item processed last; wotUnspecified before the first.
  enWordObjectType CurrentKind() const { return current_ ? current_->Type() : wotUnspecified; }
  OpenEventHandler& Handler() { return *handler_; }

private:
  LONG Step();
  LONG ParagraphsSkipped();
  PVComPtr<WordObject> DocumentItem();
  enOpenEventReturns RunEvent(WordObject& item, bool& hasEvent);

  WordDocumentIterator* iterator_;  // counted
  OpenEventHandler* handler_;       // counted
  PVComPtr<IDispatch> instance_;
  PVComPtr<IDispatch> document_;
  PVComPtr<IDispatch> application_;
  PVComPtr<WordObject> current_;
  PVComPtr<WordObject> previous_;
  LONG resumeRange_ = -1;
  std::u16string scriptFile_;
  std::u16string scriptLanguage_;
};
