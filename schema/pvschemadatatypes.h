#pragma once

#include <string>

class PVDatatypeLibrary;

// The datatype library, in a module of its own (DatatypeValidatorLib/
// pvdatatypemodule.h) that the schema opens when it first needs a datatype.

// The module's library, opened at the first call and kept for the rest of
// the process: the module under lib/quenta beside the installed program,
// else the one of this build. Null when it cannot be opened, with message
// 63612 (the file and the reason) in *why, the same at every call.
PVDatatypeLibrary* pvSchemaDatatypes(std::u16string* why = nullptr);
// Deletes the library's shared datatypes when the module is open; opens nothing.
void pvSchemaReleaseDatatypes();
// The library of the module in that file, opened and kept open; null when
// it cannot be, with message 63612 in *why.
PVDatatypeLibrary* pvOpenDatatypeModule(const std::string& file, std::u16string* why);
