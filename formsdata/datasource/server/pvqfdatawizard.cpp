/*
 * Runs the data source wizard for automation clients and returns what the user set up as a new
 * data source object. RunWizard copies the description of an optional given source, lets the
 * installed runner edit it through a model, and builds a new object on finish. The runner is kept
 * in one process-wide slot that has to be filled before the first run.
 */
#include "formsdata/datasource/server/pvqfdatawizard.h"

#include "formsdata/datasource/server/pvqfdatasource.h"

#include <new>

namespace {

PVDataWizardRunner& runner() {
  // Created on first use, so it exists whichever of setting and running comes first.
  static PVDataWizardRunner held;
  return held;
}

HRESULT runMember(QFDataWizard& self, PVInvokeArgs& args) {
  IDispatch* made = nullptr;
  const HRESULT hr = self.RunWizard(args.Long(0), args.Count() > 1 ? &args[1] : nullptr, &made);
  return args.GiveDispatch(hr, made);
}

constexpr PVMember<QFDataWizard> kWizardMembers[] = {{1, INVOKE_FUNC, runMember}};

bool omitted(const VARIANT& value) {
  // Automation passes an optional argument that was left out as VT_ERROR holding
  // DISP_E_PARAMNOTFOUND.
  return value.vt == VT_EMPTY || value.vt == VT_NULL || (value.vt == VT_ERROR && value.scode == DISP_E_PARAMNOTFOUND);
}

// The description of a given data source: its own object answering
// IQFDataSource; none for anything else.
const QFDataSource* givenSource(const VARIANT& value) {
  // Script variables often arrive as a reference to another variant; one such level is followed.
  const VARIANT& held = value.vt == (VT_VARIANT | VT_BYREF) && value.pvarVal ? *value.pvarVal : value;
  if (held.vt != VT_DISPATCH || !held.pdispVal) return nullptr;
  PVComPtr<IDispatch> source;
  if (FAILED(held.pdispVal->QueryInterface(IID_IQFDataSource, source.PutVoid())) || !source) return nullptr;
  PVComPtr<IPersistStreamInit> persisted;
  if (FAILED(source->QueryInterface(IID_IPersistStreamInit, persisted.PutVoid()))) return nullptr;
  // Another class could also answer IQFDataSource, and the cast below is valid only for a
  // QFDataSource, so the class ID is compared first. The cast starts from IPersistStreamInit
  // because QueryOtherInterface handed out exactly that base.
  CLSID clsid{};
  if (FAILED(persisted->GetClassID(&clsid)) || clsid != CLSID_QFDataSource) return nullptr;
  // The result is borrowed: the local references end here, and the caller's variant keeps the
  // object alive.
  return static_cast<const QFDataSource*>(static_cast<IPersistStreamInit*>(persisted.Get()));
}

}  // namespace

void pvSetDataWizardRunner(PVDataWizardRunner run) { runner() = std::move(run); }

std::span<const PVMember<QFDataWizard>> QFDataWizard::Members() { return kWizardMembers; }

QFDataWizard::QFDataWizard() { pvCountDataSourceObject(1); }
QFDataWizard::~QFDataWizard() { pvCountDataSourceObject(-1); }

HRESULT QFDataWizard::RunWizard(LONG parentWindow, const VARIANT* datasource, IDispatch** result) {
  if (!result) return E_POINTER;
  *result = nullptr;
  QFDataSourceDesc working;
  if (datasource && !omitted(*datasource)) {
    const QFDataSource* given = givenSource(*datasource);
    if (!given) return E_INVALIDARG;
    working = given->Description();
  }
  PVDataWizardModel model(working);
  // Without a runner the wizard counts as cancelled, which gives S_OK and a null result, so
  // callers must test the pointer too.
  const PVWizardEnd end = runner() ? runner()(model, parentWindow) : PVWizardEnd::kCancel;
  if (end == PVWizardEnd::kCancel) return S_OK;
  if (end != PVWizardEnd::kFinish) return E_UNEXPECTED;
  auto* made = new (std::nothrow) QFDataSource;
  if (!made) return E_OUTOFMEMORY;
  made->AddRef();
  made->TakeDescription(model.Working());
  *result = static_cast<IQFDataSource*>(made);
  return S_OK;
}
