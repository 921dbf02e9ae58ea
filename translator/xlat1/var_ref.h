// A variable designator of pass one as a chain of pieces: the variable itself, then each index,
// field selection and dereference applied to it, the newest piece outermost.
#pragma once

#include <cstdint>
#include <string>

namespace xlat1 {

struct Sym;

enum class RefKind : int16_t { VAR_ID = 1, CON_ID, ARR_REF, REC_REF, PTR_REF };

struct VarRef {
  RefKind refkind = RefKind::VAR_ID;
  Sym* sym = nullptr;      // VAR_ID: the variable (or function result); CON_ID: the typed constant
  VarRef* inner = nullptr;  // ARR_REF, REC_REF, PTR_REF: the piece it applies to
  std::string index;        // ARR_REF: the text of its one index expression
  Sym* field = nullptr;     // REC_REF: the field symbol
};

}  // namespace xlat1
