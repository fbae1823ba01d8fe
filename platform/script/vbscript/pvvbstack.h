#pragma once

// Whether the running thread's stack is within a reserve of its end. The
// parser and the interpreter stop with "Out of stack space" there, so that
// text nested past their own limits still cannot overflow a smaller stack
// (or the larger frames of an instrumented build).
bool pvVbStackNearlyFull();
