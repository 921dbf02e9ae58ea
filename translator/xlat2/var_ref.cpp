#include "var_ref.h"

#include <vector>

#include "c_text.h"

namespace xlat2 {

// The next index of a C index list: up to a comma outside parentheses, brackets and C
// character or string literals.
std::string index_split(const std::string& text, size_t& pos) {
  std::string piece;
  int depth = 0;
  char quote = 0;
  while (pos < text.size()) {
    char c = text[pos];
    if (quote) {
      piece += c;
      ++pos;
      if (c == '\\' && pos < text.size()) piece += text[pos++];
      else if (c == quote) quote = 0;
      continue;
    }
    if (c == ',' && depth == 0) {
      ++pos;
      break;
    }
    if (c == '\'' || c == '"') quote = c;
    if (c == '(' || c == '[') ++depth;
    if (c == ')' || c == ']') --depth;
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

// The pieces are gathered from the outermost in, then written from the variable out.  A field
// of a dereferenced pointer is written with "->" in place of both pieces.
std::string ref_text(const VarRef* ref) {
  if (ref && ref->refkind == RefKind::VAR_ID) return ref->sym ? variable_text(ref->sym) : std::string();  // most are
  static thread_local std::vector<const VarRef*> pieces;  // kept for its capacity
  pieces.clear();
  for (const VarRef* r = ref; r; r = r->refkind == RefKind::VAR_ID || r->refkind == RefKind::CON_ID ? nullptr : r->owner)
    pieces.push_back(r);
  CText text;
  for (size_t i = pieces.size(); i-- > 0;) {
    const VarRef* r = pieces[i];
    switch (r->refkind) {
      case RefKind::VAR_ID:
        if (r->sym) text = variable_text(r->sym);
        break;
      case RefKind::CON_ID:
        if (r->sym) text = r->sym->cname;
        break;
      case RefKind::ARR_REF:
        text.append(r->index);
        if (!r->string_at.empty()) text.prepend("(*XLT_STR_AT(").append(",").append(r->string_at).append("))");
        break;
      case RefKind::LEN_REF: text.prepend("XLT_LENGTH(").append(r->index).append(")"); break;
      case RefKind::REC_REF:
        text.append(r->owner && r->owner->refkind == RefKind::PTR_REF ? "->" : ".");
        if (r->field) text.append(r->field->cname);
        break;
      case RefKind::PTR_REF:
        if (i == 0 || pieces[i - 1]->refkind != RefKind::REC_REF) text.prepend("(*").append(")");
        break;
    }
  }
  return text.str();
}

}  // namespace xlat2
