#pragma once

// Start-up of the process-wide objects of the core: the base library, the
// configuration library, the document model and the parser. The program,
// qntool and tests call it once, early, before their own initialisation;
// a later call does nothing. Objects are constructed in this order and
// destroyed in the reverse order at exit:
//   base       the message-text cache; the codec list (single byte, UTF-8,
//              UTF-16, byte-swapped UTF-16); the static failures and the
//              reflow buffers are present from the start
//   config     the configuration library's state, released (closerc) at exit
//   model      the rules registry (no entries, search path ".")
//   parser     the element scope stack, the default catalog (no catalog
//              file), the lookup log (off); the catalog-file registry and the
//              engine's external-identifier map come into being empty on first use
//   entries    the parser's rules-file code and validation run installed into
//              the model's hooks
//   messages   the registered window-message names and their numbers
//
// Left to the subsystems that own them, which start after this: the engine's
// root command target, null and history operations and command-factory
// record; the input layer's key table; the application object and the
// shell's command-bar manager, pane table and dialogs' descriptors; the
// message maps completed with the registered numbers (the user interface);
// the source view's word-character classes; and the objects of automation,
// scripting, schema datatypes, the inspector, the asset manager and remote files.
void pvStartProcess();

// True once pvStartProcess has run.
bool pvProcessStarted();
