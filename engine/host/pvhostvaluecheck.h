#pragma once

// The value checks of a validation run that is not quiet go to the engine
// host's check (its check macros) while an engine exists.
void pvInstallHostValueCheck();
