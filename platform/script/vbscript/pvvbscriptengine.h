#pragma once

#include "platform/script/jscript/pvjsevents.h"
#include "platform/script/jscript/pvjsglobaldispatch.h"
#include "platform/script/pvscriptenginebase.h"
#include "platform/script/vbscript/pvvbhost.h"
#include "platform/script/vbscript/pvvbinterpreter.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class ITypeLib;

// The VBScript engine: Active Scripting over the tree-walking interpreter.
//
// Every parsed block goes into one interpreter (its Subs, Functions and
// Classes replace those of the same names). Text parsed before the engine
// starts runs when it is started or connected; once running, a block's
// global code runs as it is parsed. `Sub Obj_Event(...)` handles the event
// Event of the named item Obj added with SCRIPTITEM_ISSOURCE, once the
// engine is connected. The time budget (script_time_limit) and
// InterruptScriptThread stop a script at its loops and calls.
class PVVbScriptEngine final : public PVScriptEngineBase, private PVVbHost, private PVJsEventTarget,
                               private PVJsGlobalTarget {
public:
  // IActiveScript
  HRESULT Close() override;
  HRESULT AddNamedItem(LPCOLESTR name, DWORD flags) override;
  HRESULT AddTypeLib(REFGUID library, DWORD major, DWORD minor, DWORD flags) override;
  HRESULT GetScriptDispatch(LPCOLESTR itemName, IDispatch** dispatch) override;

  // IActiveScriptParse
  HRESULT ParseScriptText(LPCOLESTR code, LPCOLESTR itemName, IUnknown* context, LPCOLESTR delimiter,
                          DWORD sourceContext, ULONG startingLine, DWORD flags, VARIANT* result,
                          EXCEPINFO* exception) override;

  // IActiveScriptDebug: the colouring of the lexer.
  HRESULT GetScriptTextAttributes(LPCOLESTR code, ULONG length, LPCOLESTR delimiter, DWORD flags,
                                  SOURCE_TEXT_ATTR* attributes) override;
  HRESULT GetScriptletTextAttributes(LPCOLESTR code, ULONG length, LPCOLESTR delimiter, DWORD flags,
                                     SOURCE_TEXT_ATTR* attributes) override;

private:
  struct NamedItem {
    std::u16string name;
    DWORD flags;
  };
  struct Block {
    std::u16string text;
    std::u16string itemName;
    DWORD sourceContext;
    ULONG startingLine;
    DWORD flags;
  };
  struct Library {
    GUID id;
    DWORD major;
    DWORD minor;
  };

  ~PVVbScriptEngine() override;

  // PVScriptEngineBase
  void Attach() override;
  HRESULT RunPending() override;
  void ConnectEvents() override;
  void Reinitialize() override;

  // PVVbHost
  PVComPtr<IDispatch> FindItem(const std::u16string& name) override;
  PVComPtr<IDispatch> FindGlobalMember(const std::u16string& name, DISPID& id) override;
  bool ShouldStop() override;
  // PVJsEventTarget
  HRESULT FireEvent(const std::u16string& function, DISPPARAMS* params, VARIANT* result) override;
  // PVJsGlobalTarget: the script's Subs and Functions, called as methods.
  HRESULT CallGlobal(const std::u16string& name, WORD flags, DISPPARAMS* params, VARIANT* result) override;
  // Calls the procedure with the arguments (the last first); script errors are reported to the site.
  HRESULT CallProcedure(const std::u16string& name, DISPPARAMS* params, VARIANT* result);

  PVComPtr<IDispatch> ItemDispatch(const NamedItem& item);
  // Parses the block into the interpreter: its unit, or the error reported and false.
  bool Compile(const Block& block, std::size_t& unit);
  // Runs code inside the script entry bracket; failures are reported to the site.
  template <typename Code>
  HRESULT Protected(Code code);
  void ReportError(const PVVbFailure& failure, bool compiling, const Block* block);
  // A new interpreter with the constants of the added type libraries.
  void CreateInterpreter();
  // Lets the interpreter go, once the script running in it has returned.
  void RetireInterpreter();
  void DefineConstants(ITypeLib& library);
  void DisconnectEvents();

  std::unique_ptr<PVVbInterpreter> interpreter_;
  std::vector<std::unique_ptr<PVVbInterpreter>> retired_;  // still running below a reset or close
  std::vector<NamedItem> items_;
  std::unordered_map<std::u16string, PVComPtr<IDispatch>> itemObjects_;  // by name key
  std::unordered_map<std::size_t, Block> blocks_;  // the parsed blocks by their units (Execute's have none)
  std::vector<std::size_t> pending_;  // units parsed, to run when started
  std::vector<Block> persistent_;     // parsed again after every reinitialisation
  PVJsEventConnections events_;
  std::vector<Library> libraries_;
  std::vector<std::u16string> dispatchNames_;  // the script dispatch's member ids, from 1
};
