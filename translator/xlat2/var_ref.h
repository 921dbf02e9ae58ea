// A variable designator as a chain of pieces: the variable itself, then each index, field
// selection and dereference applied to it, the newest piece outermost.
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
  Sym* declared = nullptr;  // that type with only aliases followed (a subrange of char kept)
  std::string index;        // ARR_REF, LEN_REF: the index suffix
  // ARR_REF: a string's index known only at run time, which may be 0 (the length): the
  // character is written (*XLT_STR_AT(s, index)) and set with XLT_STR_PUT.
  std::string string_at;
  Sym* field = nullptr;     // REC_REF: the field
};

// The next index expression of `text` from `pos` on: up to a comma outside parentheses or
// the end; the comma is skipped.
std::string index_split(const std::string& text, size_t& pos);

// The C text of a complete designator.
std::string ref_text(const VarRef* ref);

}  // namespace xlat2
