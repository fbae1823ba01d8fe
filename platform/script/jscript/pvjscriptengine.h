#pragma once

#include "platform/com/pvconnectionpoint.h"
#include "platform/com/pvtypeinfo.h"
#include "platform/script/duktape/pvduktape.h"
#include "platform/script/jscript/pvjsevents.h"
#include "platform/script/jscript/pvjsglobaldispatch.h"
#include "platform/script/pvscriptenginebase.h"

#include <string>
#include <vector>

class IConnectionPoint;

// The JScript engine: Active Scripting over a Duktape heap.
//
// Named items are globals whose values are proxies over the site's objects;
// the members of an item added with SCRIPTITEM_GLOBALMEMBERS resolve as
// globals. Text parsed before the engine starts runs when it is started or
// connected; once connected, handlers `function Obj::Event()` run when the
// item fires the event. Each entry into script code has a time budget (the
// configuration variable script_time_limit, seconds, default 10, 0 for none):
// when it is spent the user is asked whether to stop the script (headless it
// stops), and InterruptScriptThread stops it from any thread.
class PVJScriptEngine final : public PVScriptEngineBase, private PVJsEventTarget, public PVJsGlobalTarget {
public:
  PVJScriptEngine();

  // IActiveScript
  HRESULT Close() override;
  HRESULT AddNamedItem(LPCOLESTR name, DWORD flags) override;
  HRESULT AddTypeLib(REFGUID library, DWORD major, DWORD minor, DWORD flags) override;
  HRESULT GetScriptDispatch(LPCOLESTR itemName, IDispatch** dispatch) override;

  // IActiveScriptParse
  HRESULT ParseScriptText(LPCOLESTR code, LPCOLESTR itemName, IUnknown* context, LPCOLESTR delimiter,
                          DWORD sourceContext, ULONG startingLine, DWORD flags, VARIANT* result,
                          EXCEPINFO* exception) override;

  // IActiveScriptDebug: no colouring here.
  HRESULT GetScriptTextAttributes(LPCOLESTR code, ULONG length, LPCOLESTR delimiter, DWORD flags,
                                  SOURCE_TEXT_ATTR* attributes) override;
  HRESULT GetScriptletTextAttributes(LPCOLESTR code, ULONG length, LPCOLESTR delimiter, DWORD flags,
                                     SOURCE_TEXT_ATTR* attributes) override;

  // For the engine's own functions on the heap.
  static PVJScriptEngine& Of(duk_context* ctx);
  // Pushes the named item's proxy (cached on the heap); undefined when the site has no object.
  void PushItem(duk_context* ctx, const std::u16string& name);
  // The GLOBALMEMBERS item that has the member, or null.
  const std::u16string* FindGlobalMember(const std::u16string& member);
  void NoteCompileOffset(long offset) { compileOffset_ = offset; }
  // Calls the global function with the arguments (the last first, as a dispatch call
  // passes them); the value into result. Script errors are reported to the site.
  HRESULT CallGlobal(const std::u16string& name, WORD flags, DISPPARAMS* params, VARIANT* result) override;

private:
  struct NamedItem {
    std::u16string name;
    DWORD flags;
  };
  struct Block {
    std::u16string text;  // with the handlers rewritten
    DWORD sourceContext;
    ULONG startingLine;
    DWORD flags;
  };
  struct Library {
    GUID id;
    DWORD major;
    DWORD minor;
  };
  struct Hooks : PVDuktapeHeapHooks {
    PVJScriptEngine* engine;
  };

  ~PVJScriptEngine() override;

  // PVScriptEngineBase
  void Attach() override { CreateHeap(); }
  HRESULT RunPending() override;
  void ConnectEvents() override;
  // Back to INITIALIZED: a new heap with the persistent text only.
  void Reinitialize() override;

  HRESULT FireEvent(const std::u16string& function, DISPPARAMS* params, VARIANT* result) override;

  void CreateHeap();
  void DestroyHeap();
  void DefineItem(const NamedItem& item);
  void PushRealGlobal();
  void InstallGlobalMembers();
  void DefineTypeLibConstants(ITypeLib& library);
  void DisconnectEvents();

  // Compiles the block: the function on the stack, or the error reported and false.
  bool Compile(const Block& block, bool expression);
  HRESULT Run(const Block& block, bool expression, VARIANT* result);
  // Calls the function below `arguments` values on the stack, inside the
  // script entry bracket; reports an error at the top of the stack.
  HRESULT CallProtected(duk_idx_t arguments, const Block* block, VARIANT* result);
  void ReportError(const Block* block, bool compiling);
  void Enter();
  void Leave();
  static int Interrupted(PVDuktapeHeapHooks* hooks);

  duk_context* ctx_ = nullptr;
  Hooks hooks_{};
  std::vector<NamedItem> items_;
  std::vector<Block> pending_;     // parsed, to run when started
  std::vector<Block> persistent_;  // run again after every reinitialisation
  std::vector<PVJsHandler> handlers_;
  std::vector<Block> compiled_;    // the blocks on the heap, named by their place
  PVJsEventConnections events_;
  std::vector<Library> libraries_;
  std::vector<std::u16string> dispatchNames_;  // the script dispatch's member ids, from 1
  long compileOffset_ = -1;
  bool globalMembersInstalled_ = false;

  bool resetPending_ = false;  // the heap goes when the running script returns
};

// The script error of a JScript engine.
HRESULT pvCreateJScriptError(const EXCEPINFO& exception, DWORD sourceContext, ULONG line, LONG column,
                             std::u16string sourceLine, IActiveScriptError** error);
