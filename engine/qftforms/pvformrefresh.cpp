#include "engine/qftforms/pvformrefresh.h"

namespace {

bool gFormRefreshOn = true;

}  // namespace

bool pvIsFormRefreshOn() { return gFormRefreshOn; }

PVFormRefreshPause::PVFormRefreshPause() : wasOn_(gFormRefreshOn) { gFormRefreshOn = false; }

PVFormRefreshPause::~PVFormRefreshPause() { gFormRefreshOn = wasOn_; }
