#include "decl.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "runtime_names.h"
#include "translator.h"

namespace xlat2 {

// dim_text: integer 65535, boolean 2, char, byte and set 256, an enumeration its count,
// a subrange high - low + 1.
std::string DeclWriter::dim_text(Sym* index) {
  Sym* t = SymTab::range_base(index);
  switch (t ? t->kind : Kind::real) {
    case Kind::integer: return "65535";
    case Kind::bool_: return "2";
    case Kind::charac:
    case Kind::byte_type:
    case Kind::set: return "256";
    case Kind::scalar: return t->range ? dim_text(t->range) : "0";
    case Kind::subrange:
      if (t->low < -32768 || t->high > 32767) return std::to_string(static_cast<long>(t->high) - t->low + 1);
      return std::to_string(static_cast<uint16_t>(t->high - t->low + 1));
    default: x_.report_fatal("Type decln - invalid range for array.");
  }
}

// The declarator grows both ways: prefixes (pointers, opening parentheses) on the left,
// the name and suffixes (dimensions, "()", closing parentheses) on the right.
std::string DeclWriter::text(Sym* sym) {
  std::string left, right, base;
  int precedence = 10;  // 10 a bare name, 9 a suffix, 6 a pointer prefix
  auto wrap = [&] {
    if (precedence < 10) {
      left.insert(0, "(");
      right += ')';
    }
  };

  if (!sym->cname.empty()) {
    if (sym->kind == Kind::variable && sym->indirect) {
      Sym* b = SymTab::base(sym->type);
      bool already_pointer = b && (b->kind == Kind::array || b->kind == Kind::string);
      if (!sym->abs_text.empty() || !already_pointer) {
        right += '*';
        precedence = 6;
      }
    }
    right += sym->cname;
  }

  Sym* cur = sym;
  for (int step = 0;; ++step) {
    if (!cur || step > 100000) x_.report_fatal("Fault in symbol table - unknown type entry.");
    if (step > 0 && !cur->cname.empty()) {
      base = cur->cname;
      break;
    }
    bool done = true;
    switch (cur->kind) {
      case Kind::integer:
      case Kind::bool_:
      case Kind::charac:
      case Kind::byte_type:
      case Kind::real:
      case Kind::set: base = cur->cname; break;
      case Kind::string:
        wrap();
        right += "[(" + cur->text + ")+1]";
        base = "char";
        break;
      case Kind::array:
        wrap();
        if (cur->open)
          right += "[]";  // a parameter: the address of the first element
        else if (cur->list)
          for (Sym* index : *cur->list) right += "[" + dim_text(index) + "]";
        precedence = 9;
        cur = cur->type;
        done = false;
        break;
      case Kind::scalar:
      case Kind::records:
      case Kind::var_records: {
        char name[32];
        snprintf(name, sizeof name, "INTERM_REC%.3d", interm_counter_++);  // at least three digits
        cur->cname = name;
        x_.syms.set_name(cur, name);
        write(cur);
        base = name;
        break;
      }
      case Kind::subrange: base = cur->type ? cur->type->cname : int_c_type(cur); break;
      case Kind::alias: base = cur->type ? cur->type->cname : std::string(); break;
      case Kind::pointer:
        left.insert(0, " *");
        precedence = 6;
        cur = cur->type;
        if (cur && cur->kind == Kind::forward_ref) {
          base = "struct " + cur->cname + "_record";
          break;
        }
        done = false;
        break;
      case Kind::procedure: base = "void"; break;
      case Kind::function:
        wrap();
        right += "()";
        precedence = 9;
        cur = cur->type;
        done = false;
        break;
      case Kind::file: base = rt::kFileInfo; break;
      case Kind::constant:
        cur = cur->type;
        done = false;
        break;
      case Kind::variable: {
        Sym* t = cur->type;
        if (t && t->kind == Kind::scalar) {
          if (t->cname.empty()) {
            std::string name = "INTERM_ENUM" + std::to_string(interm_counter_++);
            t->cname = name;
            x_.syms.set_name(t, name);
            write(t);
          }
          base = t->cname;
          break;
        }
        cur = t;
        done = false;
        break;
      }
      default: x_.report_fatal("Fault in symbol table - unknown type entry.");
    }
    if (done) break;
  }
  return base + " " + left + right;
}

long DeclWriter::const_value(const std::string& text, bool& known) {
  char* end = nullptr;
  long v = strtol(text.c_str(), &end, 10);
  if (!text.empty() && end && *end == '\0') return v;
  Sym* c = x_.syms.find(text);
  if (c && c->kind == Kind::constant && c->text != text) return const_value(c->text, known);
  known = false;
  return 0;
}

DeclWriter::CLayout DeclWriter::c_layout(Sym* t) {
  CLayout l;
  for (int guard = 0; t && t->kind == Kind::alias && guard < 10000; ++guard) t = t->type;
  switch (t ? t->kind : Kind::untyped) {
    case Kind::integer: l.size = l.align = 2; break;
    case Kind::bool_:
    case Kind::charac:
    case Kind::byte_type:
    case Kind::scalar: l.size = 1; break;
    case Kind::real:
    case Kind::pointer: l.size = l.align = 8; break;
    case Kind::set: l.size = t->high - t->low + 1; break;  // its bytes, from the first
    case Kind::string: l.size = const_value(t->text, l.known) + 1; break;
    case Kind::subrange:
      if (t->type) l.size = 1;
      else l.size = l.align = 2;
      break;
    case Kind::array: {
      CLayout e = c_layout(t->type);
      long count = 1;
      if (t->list)
        for (Sym* index : *t->list) count *= strtol(dim_text(index).c_str(), nullptr, 10);
      l = e;
      l.size = e.size * count;
      break;
    }
    case Kind::records:
    case Kind::var_records: l = record_c_layout(t); break;
    default: l.known = false; break;
  }
  return l;
}

// C's layout of a record or a variant union, and whether C would pad it (then it is packed).
DeclWriter::CLayout DeclWriter::record_c_layout(Sym* record) {
  auto found = record_layouts_.find(record);
  if (found != record_layouts_.end()) return found->second;
  CLayout l;
  bool padded = false;
  if (record->list)
    for (Sym* field : *record->list) {
      CLayout f = c_layout(field->type);
      if (!f.known) l.known = false;
      if (record->kind == Kind::var_records) {
        if (f.size > l.size) l.size = f.size;
      } else {
        if (l.size % f.align) padded = true;
        l.size += f.size;
      }
      if (f.align > l.align) l.align = f.align;
    }
  if (l.size % l.align) padded = true;  // C rounds the size up to the alignment
  if (padded && l.known) {
    l.align = 1;
    l.packed = true;
  }
  record_layouts_[record] = l;
  return l;
}

void DeclWriter::write(Sym* sym) {
  struct Depth {
    int& d;
    explicit Depth(int& depth) : d(depth) { ++d; }
    ~Depth() { --d; }
  } depth(depth_);
  scanner::Emitter& out = x_.out;

  switch (sym->kind) {
    case Kind::scalar: {
      // The constants are a C enumeration; a value of the type takes one byte, as in Turbo
      // Pascal.
      out.put("enum {\n");
      const SymList* values = sym->list;
      size_t n = values ? values->size() : 0;
      for (size_t i = 0; i < n; ++i) {
        out.emit("    %s", (*values)[i]->cname.c_str());
        if (i + 1 < n) out.put(",\n");
      }
      out.emit("\t};\ntypedef unsigned char %s;\n", sym->cname.c_str());
      return;
    }
    case Kind::records:
    case Kind::var_records: {
      // A record whose fields C would pad apart is packed: Turbo Pascal's records have no
      // padding, and absolute, move and untyped files see their bytes.
      if (sym->kind == Kind::records)
        out.emit("typedef struct %s_record {\n", sym->cname.c_str());
      else
        out.put("typedef union {\n");
      if (sym->list)
        for (Sym* field : *sym->list) out.emit("    %s;\n", text(field).c_str());
      const bool packed = record_c_layout(sym).packed;
      out.emit(packed ? "    } %s %s;\n" : "    } %s;\n", packed ? rt::kPacked : sym->cname.c_str(),
               sym->cname.c_str());
      return;
    }
    case Kind::constant: {
      // A set value is made by a function call, which C accepts only as the initialiser of
      // an automatic variable: global set constants are assigned by the statics
      // initialiser, local ones are automatic.
      Sym* b = SymTab::base(sym->type);
      bool set = b && b->kind == Kind::set;
      if (!x_.local_level && set) {
        out.emit("static %s", text(sym).c_str());
        x_.statics_list.push_back(sym);
      } else {
        out.emit(set ? "%s = %s" : "static %s = %s", text(sym).c_str(), sym->text.c_str());
      }
      return;
    }
    case Kind::variable: {
      bool global = depth_ == 1 && x_.global_section;
      if (sym->abs_text.empty()) {
        out.emit(global ? "static %s; \n" : "%s; \n", text(sym).c_str());
        return;
      }
      Sym* b = SymTab::base(sym->type);
      if (b && b->cname.empty() && b->kind != Kind::string) {
        // A type written in place (a record, an enumeration, a subrange, a pointer) is named
        // first: the pointer is declared, and cast to, with that name.
        char name[32];
        snprintf(name, sizeof name, "INTERM_REC%.3d", interm_counter_++);
        b->cname = name;
        x_.syms.set_name(b, name);
        write(b);
      }
      std::string base = b && b->kind == Kind::string ? rt::kStringType : (b ? b->cname : std::string());
      if (global) {
        out.emit("static %s *%s;\n", base.c_str(), sym->cname.c_str());
        // The statics' initialiser assigns the address cast as the local form casts it.
        sym->abs_text = "(" + base + "*)" + sym->abs_text;
        x_.statics_list.push_back(sym);
      } else {
        out.emit("%s *%s = (%s*)%s;\n", base.c_str(), sym->cname.c_str(), base.c_str(),
                 sym->abs_text.c_str());
      }
      return;
    }
    default: out.emit("typedef %s;\n", text(sym).c_str()); return;
  }
}

}  // namespace xlat2
