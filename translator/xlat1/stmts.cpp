// Grammar actions of variables and calls: designators as chains of pieces, WITH entries, and
// calls that carry the variables their routine now needs.
#include "translator.h"

#include <algorithm>

namespace xlat1 {

// The pieces are gathered from the outermost in, then written from the variable out.
std::string Translator::ref_text(const VarRef* ref) {
  std::vector<const VarRef*>& pieces = ref_pieces_;
  pieces.clear();
  for (const VarRef* r = ref; r; r = r->refkind == RefKind::VAR_ID || r->refkind == RefKind::CON_ID ? nullptr : r->inner)
    pieces.push_back(r);
  std::string text;
  for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
    const VarRef* r = *piece;
    switch (r->refkind) {
      case RefKind::VAR_ID:
      case RefKind::CON_ID:
        if (r->sym) text = r->sym->oname;
        break;
      case RefKind::ARR_REF: text.append("[").append(r->index).append("]"); break;
      case RefKind::REC_REF:
        text.append(".");
        if (r->field) text.append(r->field->oname);
        break;
      case RefKind::PTR_REF: text.append("^"); break;
    }
  }
  return text;
}

VarRef* Translator::entire(Sym* sym, RefKind kind) {
  VarRef* r = new_ref();
  r->refkind = kind;
  r->sym = sym;
  return r;
}

// Every variable production: the designator's fields may follow; ^ is a pointer sign now.
VarRef* Translator::designator(VarRef* ref) {
  syms.field_owner = ref;
  lexer.control_chars = false;
  return ref;
}

// One ARR_REF per index: the index text is cut at every comma outside parentheses, brackets
// and quoted literals (a doubled quote inside a literal closes and reopens it).
VarRef* Translator::indexed(VarRef* head, std::string* indexes) {
  VarRef* r = head;
  const std::string& text = *indexes;
  size_t start = 0;
  int depth = 0;
  bool quoted = false;
  for (size_t i = 0; i <= text.size(); ++i) {
    char c = i < text.size() ? text[i] : '\0';
    if (c == '\'') quoted = !quoted;
    if (quoted) continue;
    if (c == '(' || c == '[') ++depth;
    if (c == ')' || c == ']') --depth;
    if (i == text.size() || (c == ',' && depth == 0)) {
      VarRef* a = new_ref();
      a->refkind = RefKind::ARR_REF;
      a->inner = r;
      a->index = text.substr(start, i - start);
      r = a;
      start = i + 1;
    }
  }
  return r;
}

VarRef* Translator::field_of(VarRef* head, Sym* field) {
  VarRef* r = new_ref();
  r->refkind = RefKind::REC_REF;
  r->inner = head;
  r->field = field;
  return r;
}

VarRef* Translator::deref(VarRef* head) {
  VarRef* r = new_ref();
  r->refkind = RefKind::PTR_REF;
  r->inner = head;
  lexer.control_chars = true;
  return r;
}

// factor -> variable, and the target of an assignment: the designator as text.
std::string* Translator::variable_text(VarRef* ref) {
  syms.field_owner = nullptr;
  lexer.control_chars = true;
  return save(ref_text(ref));
}

// A call: the routine's name, its arguments, and the variables added to its parameters.
// A call of a routine nested in an outermost routine is written as a marker, made into the
// call with its added arguments when that outermost routine is complete (flush_block).
std::string* Translator::call_text(Sym* r, std::string* params) {
  auto info = routine_info_.find(r);
  if (info != routine_info_.end()) {
    const auto& stack = syms.routine_stack;
    if (!stack.empty() && stack.back() != r &&
        std::find(stack.begin(), stack.end(), r) != stack.end())
      info->second.called_open = true;
    if (info->second.depth >= 2 && !stack.empty()) {
      routine_info_[stack.back()].callees.push_back(r);
      for (size_t i = 0; r->list && i < r->list->size(); ++i) {
        Sym* v = (*r->list)[i].sym;
        if ((*r->list)[i].uplevel && v->level > 0 && v->level < syms.level()) note_uplevel(v);
      }
      return save(marker(params ? 'P' : 'N', r, params ? *params : std::string()));
    }
  }
  size_t first = r->list ? r->list->size() : 0;
  if (r->list)
    for (size_t i = 0; i < r->list->size(); ++i)
      if ((*r->list)[i].uplevel) {
        first = i;
        break;
      }
  if (!r->list || first == r->list->size())
    return save(params ? r->oname + " " + *params : r->oname);
  std::string text;
  if (params) {
    std::string p = *params;
    if (!p.empty()) p.pop_back();  // the closing parenthesis
    text = r->oname + p + ", ";
  } else {
    text = r->oname + "(";
  }
  for (size_t i = first; i < r->list->size(); ++i) {
    Sym* v = (*r->list)[i].sym;
    text += (i > first ? "," : "") + v->oname;
    if (v->level > 0 && v->level < syms.level()) note_uplevel(v);
  }
  return save(text + ")");
}

// A WITH variable becomes a pseudo-variable named by its text, whose fields the classifier
// finds from then on.
void Translator::with_push(VarRef* ref) {
  std::string text = ref_text(ref);
  Sym* pseudo = syms.add(text, text, Kind::variable);
  pseudo->type = syms.ref_type(ref);
  syms.with_add(entire(pseudo, RefKind::VAR_ID));
  with_depths_.push_back(with_depth);
  syms.field_owner = nullptr;
  lexer.control_chars = true;
}

void Translator::with_end() {
  while (!with_depths_.empty() && with_depths_.back() >= with_depth) with_depths_.pop_back();
  syms.with_truncate(with_depths_.size());
  --with_depth;
}

}  // namespace xlat1
