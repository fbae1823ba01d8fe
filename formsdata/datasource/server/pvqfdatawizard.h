#pragma once

#include "formsdata/datasource/server/pvdatasourceclasses.h"
#include "formsdata/datasource/server/pvdatasourcetypelib.h"
#include "formsdata/datasource/wizard/pvdatawizardmodel.h"
#include "platform/com/pvdispatchobject.h"

#include <functional>
#include <span>

// Runs the three pages modally over a parent window; without a runner (no
// window system, as in tests and batch runs) the sheet answers Cancel.
using PVDataWizardRunner = std::function<PVWizardEnd(PVDataWizardModel& model, long parentWindow)>;
void pvSetDataWizardRunner(PVDataWizardRunner runner);

// The QFDataWizard object: RunWizard gives a new QFDataSource with the
// chosen description on Finish, null on Cancel.
class QFDataWizard final : public PVDispatchObject<QFDataWizard, pvDataSourceTypeInfo> {
public:
  static constexpr IID kInterface = IID_IQFDataWizard;
  static std::span<const PVMember<QFDataWizard>> Members();

  QFDataWizard();
  ~QFDataWizard() override;

  HRESULT RunWizard(LONG parentWindow, const VARIANT* datasource, IDispatch** result);
};
