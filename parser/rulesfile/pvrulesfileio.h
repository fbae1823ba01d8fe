#pragma once

// Installs the model's entries into the parser's rules-file code (reading a
// compiled file's tables into a rules object, compiling a DTD, bringing the
// parser's tables in step with a compiled document type). Safe to call more
// than once.
void pvInstallRulesFileIO();
