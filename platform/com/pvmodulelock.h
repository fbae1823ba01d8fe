#pragma once

// The server module's lock count: every live object of the program's servers
// and every lock a client takes through IClassFactory::LockServer hold it.
void pvLockModule();
void pvUnlockModule();
long pvModuleLockCount();
