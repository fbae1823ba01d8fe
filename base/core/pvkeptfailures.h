#pragma once

class Failure;

// Process-wide failure objects of other modules, thrown again and again and
// never deleted: pvDiscardFailure leaves a kept failure alone. A module keeps
// its object while it is loaded and lets it go before destroying it.
void pvKeepFailure(Failure* failure);
void pvReleaseKeptFailure(Failure* failure);
bool pvIsKeptFailure(const Failure* failure);
