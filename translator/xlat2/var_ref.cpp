#include "var_ref.h"

namespace xlat2 {

std::string index_split(const std::string& text, size_t& pos) {
  std::string piece;
  int depth = 0;
  while (pos < text.size()) {
    char c = text[pos];
    if (c == ',' && depth == 0) {
      ++pos;
      break;
    }
    if (c == '(') ++depth;
    if (c == ')') --depth;
    piece += c;
    ++pos;
  }
  return piece;
}

// VAR parameters and absolute variables are pointers: their C text is dereferenced, except
// that a VAR parameter of an array or string type already is the address of its elements.
static std::string variable_text(const Sym* s) {
  if (s->indirect) {
    Sym* b = SymTab::base(s->type);
    bool array_like = b && (b->kind == Kind::array || b->kind == Kind::string);
    if (!s->abs_text.empty() || !array_like) return "(*" + s->cname + ")";
  }
  return s->cname;
}

std::string ref_text(const VarRef* ref) {
  if (!ref) return std::string();
  switch (ref->refkind) {
    case RefKind::VAR_ID: return ref->sym ? variable_text(ref->sym) : std::string();
    case RefKind::CON_ID: return ref->sym ? ref->sym->cname : std::string();
    case RefKind::ARR_REF: return ref_text(ref->owner) + ref->index;
    case RefKind::LEN_REF: return "XLT_LENGTH(" + ref_text(ref->owner) + ref->index + ")";
    case RefKind::REC_REF: {
      const VarRef* owner = ref->owner;
      const std::string& field = ref->field ? ref->field->cname : std::string();
      if (owner && owner->refkind == RefKind::PTR_REF) return ref_text(owner->owner) + "->" + field;
      return ref_text(owner) + "." + field;
    }
    case RefKind::PTR_REF: return "(*" + ref_text(ref->owner) + ")";
  }
  return std::string();
}

}  // namespace xlat2
