// The built-in routines, constants and variables that every program can name.
#pragma once

#include "symtab.h"

namespace xlat2 {

// Enters the predefined constants, variables and routines at level 0.  Called after
// SymTab::predeclare and before renaming is switched on.
void bi_init(SymTab& syms);

// One routine; `result` null for a procedure or a function whose type follows its argument.
Sym* bi_proc(SymTab& syms, const char* name, const char* tmpl, int code, int count, const char* modes);
Sym* bi_func(SymTab& syms, const char* name, const char* tmpl, Sym* result, int code, int count,
             const char* modes);
Sym* bi_const(SymTab& syms, const char* cname, int value);
Sym* bi_var(SymTab& syms, const char* name, const char* cname, Sym* type);

}  // namespace xlat2
