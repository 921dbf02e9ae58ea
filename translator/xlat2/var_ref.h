// A variable designator as a chain of pieces: the variable itself, then each index, field
// selection and dereference applied to it, newest piece last.
#pragma once

#include <string>

#include "symtab.h"

namespace xlat2 {

enum class RefKind { VAR_ID, CON_ID, ARR_REF, REC_REF, PTR_REF, LEN_REF };

struct VarRef {
  RefKind refkind = RefKind::VAR_ID;
  Sym* sym = nullptr;       // VAR_ID, CON_ID: the variable or typed constant
  VarRef* owner = nullptr;  // the other kinds: the piece it applies to
  Sym* type = nullptr;      // type of the designated object
  std::string index;        // ARR_REF: the index text
  Sym* field = nullptr;     // REC_REF: the field
};

}  // namespace xlat2
