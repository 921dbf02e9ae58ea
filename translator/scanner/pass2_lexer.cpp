#include "pass2_lexer.h"

#include <cstdint>
#include <cstdio>

namespace scanner {

namespace {

// Sorted in ascending byte order, closed by the end entry.
const ReservedWord kReserved[] = {
    {"absolute", p2::ABSOLUTE}, {"and", p2::AND},         {"array", p2::ARRAY},
    {"begin", p2::BEGN},        {"case", p2::CASE},       {"const", p2::CONST},
    {"div", p2::DIV},           {"do", p2::DO},           {"downto", p2::DOWNTO},
    {"else", p2::ELSE},         {"end", p2::ENDB},        {"external", p2::EXTRN},
    {"file", p2::FIL},          {"for", p2::FOR},         {"forward", p2::FORWARD},
    {"function", p2::FUNCTION}, {"goto", p2::GOTO},       {"if", p2::IF},
    {"in", p2::IN},             {"label", p2::LABEL},     {"mem", p2::MEM},
    {"memw", p2::MEMW},         {"mod", p2::MOD},         {"nil", p2::NIL},
    {"not", p2::NOT},           {"of", p2::OF},           {"or", p2::OR},
    {"overlay", p2::OVERLAY},   {"packed", p2::PACKED},   {"port", p2::PORT},
    {"portw", p2::PORTW},       {"procedure", p2::PROCEDURE}, {"program", p2::PROGRAM},
    {"recast", p2::RECAST},     {"record", p2::RECORD},   {"repeat", p2::REPEAT},
    {"set", p2::SET},           {"shl", p2::SHL},         {"shr", p2::SHR},
    {"sizeof", p2::SIZOF},      {"string", p2::STRING},   {"then", p2::THEN},
    {"to", p2::TO},             {"type", p2::TYPE},       {"until", p2::UNTIL},
    {"var", p2::VAR},           {"while", p2::WHILE},     {"xor", p2::XOR},
    {"", 0},
};

const ReservedTable kReservedTable(kReserved, sizeof kReserved / sizeof kReserved[0]);

const char* const kTokenNames[] = {
    "Const_Identifier", "Function_Identifier", "Label_Identifier", "Procedure_Identifier",
    "Recordfield_Identifier", "Type_Identifier", "Variable_Identifier", "Identifier",
    "CtrlChar", "IntConst", "RealConst", "CharConst", "StrConst",
    "ABSOLUTE", "ADDR", "AND", "ARRAY", "BEGN", "CASE", "CHR", "CONST", "DIV", "DO", "DOWNTO",
    "ELSE", "ENDB", "EXTRN", "FIL", "FOR", "FORWARD", "FROM", "FUNCTION", "GOTO", "IF", "IN",
    "LABEL", "MEM", "MEMW", "MOD", "NIL", "NOT", "OF", "OR", "OTHERWISE", "OVERLAY", "PACKED",
    "PROCEDURE", "PORT", "PORTW", "PROGRAM", "RECAST", "RECORD", "REPEAT", "SET", "SHL", "SHR",
    "SIZOF", "STRING", "THEN", "TO", "TYPE", "UNTIL", "VAR", "WHILE", "XOR",
    "GE", "GT", "LE", "LT", "EQ", "NE", "ASS", "ELLIPSIS",
};
static_assert(sizeof kTokenNames / sizeof kTokenNames[0] == p2::LastToken - 256);


}  // namespace

std::string p2_token_name(int token) {
  return token_display_name(token, kTokenNames, p2::LastToken - 256);
}

int p2_reserved(std::string_view word, const char** text) {
  const ReservedWord* r = kReservedTable.find(word);
  if (!r) return 0;
  if (text) *text = r->word;
  return r->token;
}

// word -> letter or underscore, then name characters
int Pass2Lexer::word(TokenValue& v) {
  std::string_view text = core_.lowered_word();
  core_.note_word(text);
  if (int token = p2_reserved(text, &v.word)) return token;
  return hooks_.classify(text, v);
}

// A period at the end may start "..": then the number was an integer before a range.
int Pass2Lexer::number_with_period(TokenValue& v) {
  bool integer = period_starts_range();
  v.text = core_.token_text();
  return integer ? p2::IntConst : p2::RealConst;
}

// $hex -> signed decimal of the 16-bit value
int Pass2Lexer::hex_constant(TokenValue& v) {
  v.text = std::to_string(static_cast<int16_t>(hex_value(core_.token_text())));
  return p2::IntConst;
}

// #n and #$n -> a C character constant with an octal escape
int Pass2Lexer::char_code(TokenValue& v, int code) {
  char buf[16];
  snprintf(buf, sizeof buf, "'\\%03o'", static_cast<unsigned>(static_cast<uint16_t>(code)));
  v.text = buf;
  return p2::CharConst;
}

// 'text' -> a C character constant or a C string.  A doubled quote stands for one quote.
int Pass2Lexer::quoted_literal(TokenValue& v) {
  std::vector<bool> doubled;  // which quotes came from a doubled quote
  std::string chars = read_literal(doubled);

  // The literal as the token text shows it: a doubled quote is kept as backslash and quote.
  std::string& text = core_.token_text();
  text = "'";
  for (size_t i = 0; i < chars.size(); ++i) text += doubled[i] ? "\\'" : std::string(1, chars[i]);
  text += '\'';

  if (chars.size() == 1 && !string_context) {  // one character, a doubled quote too
    v.text = chars[0] == '\\' ? "'\\\\'" : text;
    return p2::CharConst;
  }
  v.text = "\"";
  for (size_t i = 0; i < chars.size(); ++i) {
    char c = chars[i];
    if (doubled[i])
      v.text += "\\'";
    else if (c == '"' || c == '\\')
      (v.text += '\\') += c;
    else
      v.text += c;
  }
  v.text += '"';
  return p2::StrConst;
}

// One character of a comment into the C comment, each continued line indented like the code
// around it: "*/" in it would end the C comment early, so a blank goes between the two.
void Pass2Lexer::comment_char(int c, int& previous) {
  Emitter& out = core_.out();
  if (c == '/' && previous == '*') out.put_char(' ');
  out.put_char(static_cast<char>(c));
  if (c == '\n') out.put(out.indent());
  previous = c;
}

// { ... } -> /* ... */; the comment ends at the first "}"
void Pass2Lexer::brace_comment() {
  Emitter& out = core_.out();
  out.put(out.indent());
  out.put("/*");
  int previous = 0;
  for (;;) {
    int c = read_char();
    if (c == 0) fatal("End of file reached before end of program.");
    if (c == '}') {
      out.put("*/\n");
      return;
    }
    comment_char(c, previous);
  }
}

// (* ... *) -> /* ... */; the comment ends at the first "*)", whatever parentheses or
// quotes come before it
void Pass2Lexer::paren_comment() {
  Emitter& out = core_.out();
  out.put(out.indent());
  out.put("/*");
  int previous = 0;
  for (;;) {
    int c = read_char();
    if (c == 0) fatal("End of file reached before end of program.");
    if (c == '*') {
      int next = read_char();
      if (next == ')') {
        out.put("*/\n");
        return;
      }
      if (next) unread_char(next);
    }
    comment_char(c, previous);
  }
}

// INLINE(...) is kept as a comment block for the reader of the C text.
void Pass2Lexer::inline_block(const std::string& head) {
  Emitter& out = core_.out();
  out.put("/*===================\n *  INLINE Statement \n *==================\n\n");
  out.put(head);
  out.put("\n");
  out.put(read_inline());
  out.put(");\n *==================*/\n");
}

// {$I name.pa2} -> #include "name.pa3", and name.pa2 is translated into name.pa3.
void Pass2Lexer::include(const std::string& name) {
  if (core_.depth() >= ScanCore::max_include_depth) fatal("Too many Include directives");
  std::string out_name = name;
  out_name.back() = '3';
  core_.out().emit("#include\t\"%s\"\n", out_name.c_str());
  open_include(name, out_name, "Cannot find include file [" + name + "]",
               "Cannot open include output [" + out_name + "]");
}

bool Pass2Lexer::end_of_file() {
  if (core_.depth() > 0) {
    core_.pop_include();
    return false;
  }
  core_.finish_main();
  core_.token_text().clear();
  finished_ = true;
  fprintf(core_.messages(), "Translated %d lines\n", core_.total_lines());
  return true;
}

}  // namespace scanner
