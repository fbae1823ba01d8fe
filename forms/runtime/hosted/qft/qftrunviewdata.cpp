// The record of a form the editor starts and the exchange of its controls'
// values, as the run view adds to the OLE view's.
#include "forms/framework/databound/qfdataboundob.h"
#include "forms/framework/larksectiontag.h"
#include "forms/runtime/hosted/qft/qftrunview.h"
#include "forms/runtime/server/qftform.h"

namespace {

constexpr const char* kRecordOwner = "CQftRunView";
constexpr int kRecordVersion = 0;

}  // namespace

void CQftRunView::Serialize(CSLArchiveReader& archive) {
  CQftRunViewOf<CLarkOleView>::Serialize(archive);
  CLarkSectionTag(archive, kRecordOwner, kRecordVersion).ReadTag();
  QFRegisterDataSourceClients(*this);
}

void CQftRunView::DoDataExchange(LarkDataExchange& exchange) {
  LONG dirty = 0;
  if (CQFTForm* owner = GetOwner()) owner->get_Dirty(&dirty);
  CQftRunViewOf<CLarkOleView>::DoDataExchange(exchange);
  if (CQFTForm* owner = GetOwner()) owner->put_Dirty(dirty);
}
