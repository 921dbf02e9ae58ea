/* Pass one's grammar.  Turbo Pascal in, normalised Pascal out: every action writes its text
   at the moment its production is reduced.  The empty nonterminals named *_mark are action
   points; in a state with no other choice they are reduced before the next token is scanned,
   which is what lets them switch declaration mode and the control-character switch in time.
   A mark that needs a value to its left reads it with $0 or $-n; each mark appears once. */

%code requires {
#include "translator.h"
}

%code {
namespace {
int yylex(YYSTYPE* value, xlat1::Translator& X);
void yyerror(xlat1::Translator& X, const char* message);
}
/* The state stack holds 1500 entries and never moves. */
#define YYINITDEPTH 1501
#define YYMAXDEPTH 1501
using xlat1::Kind;
using xlat1::RefKind;
/* A statement written when its production is reduced: its text comes from the line of its
   last token, before any look-ahead (for the line map). */
#define STATEMENT_LINE X.statement_line(yychar != XLAT1_YYEMPTY)
}

%define api.pure full
%define parse.error custom
%define api.prefix {xlat1_yy}
%parse-param {xlat1::Translator& X}
%lex-param {xlat1::Translator& X}

/* Two shift/reduce conflicts, resolved by shifting: the dangling ELSE belongs to the nearest
   IF, and a ";" after a variant starts the next variant.  One reduce/reduce conflict, resolved
   by the earlier rule: a type name alone on the right of a type definition is that name.
   Bison's %expect cannot admit a reduce/reduce conflict in an LALR parser, so the counts are
   checked by the test grammar_conflicts instead (tests/CMakeLists.txt). */

%union {
  xlat1::Sym* sym;
  xlat1::SymList* list;
  std::string* text;
  xlat1::VarRef* ref;
  xlat1::CastHead* cast;
  const char* word;
  int flag;
}

%token <sym> Const_Identifier 257 Function_Assign 258 Function_Identifier 259
%token <sym> Label_Identifier 260 Procedure_Identifier 261 Recordfield_Identifier 262
%token <sym> Type_Identifier 263 Variable_Identifier 264 Identifier 265
%token <text> CtrlChar 266 IntConst 267 RealConst 268 StrConst 269
%token <word> ABSOLUTE 270 AND 271 ARRAY 272 BEGN 273 CASE 274 CHR 275 CONST 276 DIV 277
%token <word> DO 278 DOWNTO 279 ELSE 280 ENDB 281 EXTRN 282 FIL 283 FOR 284 FORWARD 285
%token <word> FUNCTION 286 GOTO 287 IF 288 IN 289 LABEL 290 MEM 291 MEMW 292 MOD 293 NIL 294
%token <word> NOT 295 OF 296 ORD 297 OR 298 OVERLAY 299 OTHERWISE 300 PACKED 301 PORT 302
%token <word> PORTW 303 PROCEDURE 304 PROGRAM 305 RECAST 306 RECORD 307 REPEAT 308 SET 309
%token <word> SHL 310 SHR 311 STRING 312 THEN 313 TO 314 TYPE 315 UNTIL 316 VAR 317
%token <word> WHILE 318 WITH 319 XOR 320
%token GE 321 GT 322 LE 323 LT 324 EQ 325 NE 326 ASS 327 ELLIPSIS 328
%token <word> UNIT 329 INTERFACE 330 IMPLEMENTATION 331 USES 332

%type <sym> new_constant_name new_type_name new_procedure_name new_function_name
%type <sym> unit_name result_type redeclared_name type_or_type_id type_denoter simple_type structured_type_opt_packed
%type <sym> pointer_type structured_type string_type set_type set_base_type file_type
%type <sym> enumerated_type subrange_type array_type index_type record_type variant
%type <sym> procedure_heading function_heading ph_mark1 ph_mark2 fh_mark1 fh_mark3 vp_mark2
%type <list> unit_list program_params identifier_list formal_parameters_opt formal_sections
%type <list> formal_section formal_group index_types field_list fixed_part variant_part
%type <list> tag_field variant_selector record_section variant_list var_decl_core
%type <text> cexpr cterm cprimary sexpr sterm
%type <text> constant subrange_bound string_constant unsigned_number typed_const_value
%type <text> array_constant typed_const_list record_constant record_const_fields
%type <text> record_const_field record_field_name set_constant set_const_elements
%type <text> set_const_element label label_decl absolute_target sign variant_labels
%type <text> expression simple_expression term not_factor signed_factor factor literal
%type <text> function_call_or_port port_or_mem port_kw port_index set_constructor
%type <text> set_elements set_element relational_op adding_op multiplying_op
%type <text> actual_parameters_opt actual_parameters actual_parameter_list actual_parameter
%type <text> index_expressions with_variable_list control_variable as_mark cast_as_mark
%type <cast> cast_head
%type <ref> variable entire_variable pointer_variable indexed_variable field_designator
%type <flag> statement statement_list simple_statement

%start program

%%

program
  : program_heading uses_opt main_block '.'   { X.put(".\n"); X.program_end(); X.program_done = true; }
  ;
/* Programs written for later versions name the units they use; those whose routines are
   built in are accepted and dropped.  The text of each unit of the program's own follows
   the clause that first names it: the clause's action opens the unit's file (see units.cpp),
   whose words UNIT, INTERFACE, IMPLEMENTATION and USES are reserved. */
uses_opt
  : %empty
  | Identifier unit_list ';' uses_mark unit_texts
  ;
uses_mark : %empty                            { X.uses_clause($<sym>-2, $<list>-1); } ;
unit_list
  : unit_name                                 { $$ = X.syms.list_add(nullptr, $1); X.unit_listed($1); }
  | unit_list ',' unit_name                   { $$ = X.syms.list_add($1, $3); X.unit_listed($3); }
  ;
unit_texts
  : %empty
  | unit_texts unit_text
  ;
unit_text
  : UNIT unit_name ';' uh_mark INTERFACE unit_uses_opt interface_part_opt
    IMPLEMENTATION impl_mark unit_uses_opt declarations_opt unit_end
  ;
uh_mark : %empty                              { X.unit_heading($<sym>-1); } ;
impl_mark : %empty                            { X.unit_implementation(); } ;
unit_uses_opt
  : %empty
  | USES unit_list ';' uu_mark unit_texts
  ;
uu_mark : %empty                              { X.unit_uses($<list>-1); } ;
interface_part_opt
  : %empty
  | interface_part
  ;
interface_part
  : interface_declaration
  | interface_part interface_declaration
  ;
interface_declaration
  : CONST const_mark const_definitions        { X.section_end(); }
  | TYPE type_mark type_definitions           { X.section_end(); }
  | VAR var_mark var_declarations
  | procedure_kw procedure_heading            { X.interface_routine($2); }
  | function_kw function_heading              { X.interface_routine($2); }
  ;
unit_end
  : ENDB '.'                                  { X.unit_end(); }
  | ui_mark routine_body '.'                  { X.unit_end(); }
  ;
ui_mark : %empty                              { X.unit_init_begin(); } ;
unit_name
  : Identifier | Procedure_Identifier | Function_Identifier | Type_Identifier
  | Variable_Identifier | Const_Identifier
  ;
program_heading
  : PROGRAM Identifier program_params ';'     { X.program_heading($2, $3); }
  | %empty
  ;
program_params
  : %empty                                    { $$ = nullptr; }
  | '(' identifier_list ')'                   { $$ = $2; }
  ;
main_block
  : declarations_opt main_body
  ;
routine_block
  : rb_mark declarations_opt routine_body
  ;
rb_mark : %empty                              { X.syms.declaring = true; } ;
declarations_opt
  : %empty
  | declaration_list                          { X.close_list(); }
  ;
declaration_list
  : declaration                               { X.open_list(); }
  | declaration_list declaration              { X.list_item_done(yychar); }
  ;
declaration
  : LABEL label_mark label_list ';'           { X.put(";\n"); }
  | CONST const_mark const_definitions        { X.section_end(); }
  | TYPE type_mark type_definitions           { X.section_end(); }
  | VAR var_mark var_declarations
  | routine_declaration
  ;
label_mark : %empty                           { X.put("\nLABEL\n"); } ;
const_mark : %empty                           { X.section_hoist("\nCONST\n"); } ;
type_mark : %empty                            { X.section_hoist("\nTYPE\n"); } ;
var_mark : %empty                             { X.put("\nVAR\n"); X.syms.declaring = true; } ;
label_list
  : label_decl                                { X.put(*$1); }
  | label_list ',' ll_mark label_decl         { X.put(*$4); }
  | error                                     { X.p1_fatal("Invalid label name(s)."); }
  ;
ll_mark : %empty                              { X.put(", "); } ;
main_body
  : mb_mark compound_statement                { X.syms.declaring = true; }
  ;
mb_mark : %empty                              { X.syms.declaring = false; X.main_body_start(); } ;
routine_body
  : rbody_mark compound_statement             { X.syms.declaring = true; }
  ;
rbody_mark : %empty                           { X.syms.declaring = false; X.routine_body_start(); } ;

/* Constants */
const_definitions
  : const_definition ';'                      { X.put(";\n"); X.syms.declaring = true; }
  | const_definitions const_definition ';'    { X.put(";\n"); }
  ;
const_definition
  : plain_constant_def
  | typed_constant_def
  ;
plain_constant_def
  : new_constant_name pc_mark EQ expression   { std::string* v = X.const_value($4, false);
                                                X.out.emit("%s = %s ", $1->oname.c_str(), v->c_str());
                                                $1->text = *v; X.syms.declaring = true; }
  | error EQ constant                         { X.p1_fatal("Invalid constant declaration."); }
  ;
pc_mark : %empty                              { X.syms.declaring = false; } ;
typed_constant_def
  : new_constant_name ':' tc_mark type_denoter EQ typed_const_value
                                              { X.out.emit("= %s", $6->c_str()); X.note_typed_constant($1);
                                                $1->text = *$6; $1->type = $4; X.syms.declaring = true; }
  ;
tc_mark : %empty                              { X.out.emit(" %s :", $<sym>-1->oname.c_str()); X.syms.declaring = false; } ;
typed_const_value
  : cexpr                                     { $$ = X.const_value($1, false); }
  | array_constant
  | record_constant
  | set_constant
  ;

/* Types */
type_definitions
  : type_definition ';'                       { X.put(";\n"); X.syms.declaring = false; }
  | type_definitions type_definition ';'      { X.put(";\n"); X.syms.declaring = false; }
  ;
type_definition
  : new_type_name td_mark EQ type_or_type_id  { X.type_definition($1, $4); }
  | error EQ type_or_type_id                  { X.p1_fatal("Invalid type declaration."); }
  ;
td_mark : %empty                              { X.out.emit("%s = ", $<sym>0->oname.c_str());
                                                X.lexer.control_chars = false; X.syms.declaring = false; } ;
type_or_type_id
  : Type_Identifier                           { X.put($1->oname); X.later_use($1); $$ = X.named_type(nullptr, "", Kind::alias, $1); }
  | type_denoter
  ;

/* Variables */
var_declarations
  : var_declaration ';'                       { X.put(";\n"); X.syms.declaring = true; }
  | var_declarations var_declaration ';'      { X.put(";\n"); }
  ;
var_declaration
  : var_decl_core
  | var_decl_core ABSOLUTE abs_mark absolute_target
                                              { X.out.emit(" ABSOLUTE %s", $4->c_str()); X.syms.declaring = true; }
  ;
abs_mark : %empty                             { X.syms.declaring = false; } ;
absolute_target
  : Variable_Identifier                       { $$ = X.save($1->oname); }
  | Const_Identifier                          { $$ = X.save($1->oname); }
  | IntConst ':' abs_seg_mark IntConst        { $$ = X.save(*$1 + ":" + *$4); }
  | IntConst
  ;
abs_seg_mark : %empty ;
var_decl_core
  : identifier_list vd_mark1 ':' vd_mark2 type_denoter
                                              { X.syms.make_vars($1, $5); X.var_type_end($5);
                                                X.syms.declaring = true;
                                                X.lexer.control_chars = true; $$ = $1; }
  | error ':' type_denoter                    { X.p1_fatal("Invalid variable declaration."); }
  ;
vd_mark1 : %empty                             { X.syms.make_vars($<list>0, nullptr); X.declare($<list>0); X.syms.declaring = false; } ;
vd_mark2 : %empty                             { X.out.emit("%s : ", X.join($<list>-2, ", ").c_str());
                                                X.var_type_start(); X.lexer.control_chars = false; } ;

/* Routines */
routine_declaration
  : procedure_declaration                     { X.routine_stack_pop(); }
  | function_declaration                      { X.routine_stack_pop(); }
  ;
procedure_declaration
  : procedure_kw procedure_heading pd_mark routine_block ';'   { X.nest_merge($2); }
  | procedure_kw procedure_heading forward_or_external ';'     { $2->forward = true; X.nest_merge($2, true); }
  | procedure_kw error ';'                    { X.p1_fatal("Invalid procedure declaration."); }
  ;
pd_mark : %empty                              { ++X.routine_count; } ;
procedure_kw
  : overlay_opt PROCEDURE                     { X.nest_open(false); }
  ;
overlay_opt
  : %empty
  | OVERLAY
  ;
forward_or_external
  : FORWARD                                   { X.put(" FORWARD "); X.syms.declaring = true; }
  | extern_kw constant                        { X.out.emit(" EXTERNAL %s", $2->c_str()); X.syms.declaring = true; }
  | extern_kw Function_Identifier '[' constant ']'
                                              { X.out.emit(" EXTERNAL %s[%s]", $2->oname.c_str(), $4->c_str());
                                                X.syms.declaring = true; }
  | extern_kw Procedure_Identifier '[' constant ']'
                                              { X.out.emit(" EXTERNAL %s[%s]", $2->oname.c_str(), $4->c_str());
                                                X.syms.declaring = true; }
  ;
extern_kw
  : EXTRN                                     { X.syms.declaring = false; X.external_seen = true; }
  ;
function_declaration
  : function_kw function_heading fd_mark routine_block ';'     { X.nest_merge($2); }
  | function_kw function_heading forward_or_external ';'       { $2->forward = true; X.nest_merge($2, true); }
  | function_kw Function_Identifier ';' fd_mark2 routine_block ';'
                                              { X.nest_merge($2); }
  | function_kw error ';'                     { X.p1_fatal("Invalid Function declaration."); }
  ;
fd_mark : %empty                              { ++X.routine_count; } ;
fd_mark2 : %empty                             { X.forward_body($<sym>-1); } ;
function_kw
  : overlay_opt FUNCTION                      { X.nest_open(true); }
  ;
procedure_heading
  : new_procedure_name ph_mark1 formal_parameters_opt ';'
                                              { X.routine_heading($2, $3, nullptr, false); $$ = $2; }
  | redeclared_name ph_mark2 formal_parameters_opt ';'
                                              { X.routine_heading($2, $3, nullptr, true); $$ = $2; }
  ;
ph_mark1 : %empty                             { $$ = X.routine_name_new($<sym>0); } ;
ph_mark2 : %empty                             { $$ = X.routine_name_known($<sym>0, false); } ;
function_heading
  : new_function_name fh_mark1 formal_parameters_opt ':' fh_mark2 result_type ';'
                                              { X.routine_heading($2, $3, $6, false); $$ = $2; }
  | redeclared_name fh_mark3 formal_parameters_opt ':' fh_mark4 result_type ';'
                                              { X.routine_heading($2, $3, $6, true); $$ = $2; }
  ;
fh_mark1 : %empty                             { $$ = X.routine_name_new($<sym>0); } ;
fh_mark2 : %empty                             { X.syms.declaring = false; } ;
fh_mark3 : %empty                             { $$ = X.routine_name_known($<sym>0, true); } ;
fh_mark4 : %empty                             { X.syms.declaring = false; } ;
result_type
  : Type_Identifier                           { X.later_use($1); }
  | STRING                                    { $$ = X.long_string_result(); }
  ;
formal_parameters_opt
  : %empty                                    { $$ = nullptr; }
  | '(' fp_mark formal_sections ')'           { X.put(") "); X.syms.declaring = false; $$ = $3; }
  ;
fp_mark : %empty                              { X.put(" ("); X.syms.declaring = true; } ;
formal_sections
  : formal_section
  | formal_sections ';' fs_mark formal_section { $$ = X.syms.list_cat($1, $4); }
  ;
fs_mark : %empty                              { X.put("; "); X.syms.declaring = true; } ;
formal_section
  : formal_group
  | VAR var_param_mark formal_group           { for (auto& n : *$3) n.sym->var_param = true; $$ = $3; }
  | CONST const_param_mark formal_group       { $$ = X.const_params($3); }
  ;
var_param_mark : %empty                       { X.put("VAR "); } ;
const_param_mark : %empty                     { X.put("CONST "); } ;
formal_group
  : identifier_list ':' fg_mark Type_Identifier
                                              { X.put($4->oname); X.later_use($4); X.syms.make_vars($1, $4);
                                                X.syms.declaring = true; $$ = $1; }
  | identifier_list ':' fg_mark STRING        { X.put("STRING[255]"); X.syms.make_vars($1, X.long_string());
                                                X.syms.declaring = true; $$ = $1; }
  | identifier_list ':' fg_mark ARRAY OF Type_Identifier
                                              { X.syms.make_vars($1, X.open_array($6, $6->oname)); $$ = $1; }
  | identifier_list ':' fg_mark ARRAY OF STRING
                                              { X.syms.make_vars($1, X.open_array(X.long_string(), "STRING[255]")); $$ = $1; }
  | identifier_list                           { X.put(X.join($1, ", ")); X.syms.make_vars($1, X.syms.t_integer); X.declare($1);
                                                for (auto& n : *$1) n.sym->untyped_param = true;
                                                X.syms.declaring = false; $$ = $1; }
  | error                                     { X.p1_fatal("Invalid parameter list."); }
  ;
fg_mark : %empty                              { X.out.emit("%s:", X.join($<list>-1, ", ").c_str());
                                                X.syms.make_vars($<list>-1, nullptr); X.declare($<list>-1);
                                                X.syms.declaring = false; } ;

/* Statements */
compound_statement
  : BEGN cs_mark statement_list ENDB          { X.put($3 ? ";\nEND" : " END"); X.close_list(); }
  ;
cs_mark : %empty                              { X.put("BEGIN \n"); X.open_list(); X.body_begun(); } ;
statement_list
  : statement
  | statement_list ';' sl_mark statement      { $$ = $4; X.list_item_done(yychar); }
  ;
sl_mark : %empty                              { X.put(";\n"); } ;
statement
  : label_prefix_opt simple_statement         { $$ = $2; }
  | label_prefix_opt structured_statement     { $$ = 1; }
  ;
label_prefix_opt
  : %empty
  | label ':'                                 { X.out.emit("%s : \n", $1->c_str()); }
  ;
simple_statement
  : %empty                                    { $$ = 0; }
  | assignment                                { $$ = 1; }
  | procedure_call                            { $$ = 1; }
  | goto_statement                            { $$ = 1; }
  ;
structured_statement
  : compound_statement
  | if_statement
  | case_statement
  | while_statement
  | repeat_statement
  | for_statement
  | with_statement
  ;
with_statement
  : WITH with_mark1 with_variable_list DO with_mark2 statement   { X.with_end(); }
  ;
with_mark1 : %empty                           { ++X.with_depth; } ;
with_mark2 : %empty ;
assignment
  : variable as_mark ASS expression           { STATEMENT_LINE; X.out.emit("%s := %s", $2->c_str(), $4->c_str()); X.with_note_assigned(*$2); }
  | port_or_mem ASS expression                { STATEMENT_LINE; X.out.emit("%s := %s", $1->c_str(), $3->c_str()); }
  | cast_head cast_as_mark ASS expression     { STATEMENT_LINE; X.out.emit("%s := %s", $2->c_str(), $4->c_str()); X.with_note_assigned(*$2); }
  ;
as_mark : %empty                              { $$ = X.variable_text($<ref>0); } ;
cast_as_mark : %empty                         { $$ = X.variable_text(X.cast_variable($<cast>0)); } ;
procedure_call
  : Procedure_Identifier actual_parameters_opt { STATEMENT_LINE; X.put(*X.call_text($1, $2)); }
  ;
goto_statement
  : GOTO label                                { STATEMENT_LINE; X.out.emit("GOTO %s", $2->c_str()); }
  ;
/* An IF takes at most one ELSE: a further ELSE belongs to an enclosing CASE. */
if_statement
  : if_then
  | if_then ELSE else_mark statement
  | IF expression error                       { X.p1_fatal("No matching THEN for IF."); }
  ;
if_then
  : IF expression if_mark1 THEN if_mark2 statement
  ;
if_mark1 : %empty                             { STATEMENT_LINE; X.out.emit("IF %s \n", $<text>0->c_str()); } ;
if_mark2 : %empty                             { X.put(" THEN\n"); } ;
else_mark : %empty                            { X.put(" ELSE \n"); } ;
case_statement
  : case_head case_elements semicolon_opt ENDB   { X.put(" END \n"); }
  | case_head case_elements semicolon_opt ELSE case_else_mark case_else_list ENDB
                                              { X.put(" END\n"); X.close_list(); }
  ;
case_else_mark : %empty                       { X.put(" ELSE\n"); X.open_list(); } ;
/* The ELSE of a case takes statements up to END; a trailing ";" is an empty statement. */
case_else_list
  : statement
  | case_else_list ';' cel_mark statement     { X.list_item_done(yychar); }
  ;
cel_mark : %empty                             { X.put(";"); } ;
case_head
  : CASE expression OF                        { STATEMENT_LINE; X.out.emit(" CASE %s OF \n", $2->c_str()); }
  | CASE expression error                     { X.p1_fatal("No matching OF for CASE."); }
  ;
semicolon_opt
  : %empty
  | ';'                                       { X.put(";"); }
  ;
repeat_statement
  : REPEAT rep_mark statement_list UNTIL expression   { STATEMENT_LINE; X.out.emit("\nUNTIL %s", $5->c_str()); X.close_list(); --X.loop_depth; }
  ;
rep_mark : %empty                             { X.put("REPEAT \n"); X.open_list(); ++X.loop_depth; } ;
while_statement
  : WHILE expression DO while_mark statement   { --X.loop_depth; }
  | WHILE expression error                    { X.p1_fatal("Missing DO for WHILE"); }
  ;
while_mark : %empty                           { STATEMENT_LINE; X.out.emit("WHILE %s \nDO \n", $<text>-1->c_str()); ++X.loop_depth; } ;
for_statement
  : FOR control_variable ASS expression TO expression DO for_to_mark statement          { --X.loop_depth; }
  | FOR control_variable ASS expression DOWNTO expression DO for_downto_mark statement  { --X.loop_depth; }
  ;
for_to_mark : %empty                          { STATEMENT_LINE; ++X.loop_depth; X.with_note_assigned(*$<text>-5); X.out.emit("FOR %s := %s TO %s \nDO\n", $<text>-5->c_str(),
                                                         $<text>-3->c_str(), $<text>-1->c_str()); } ;
for_downto_mark : %empty                      { STATEMENT_LINE; ++X.loop_depth; X.with_note_assigned(*$<text>-5); X.out.emit("FOR %s := %s DOWNTO %s \n DO\n", $<text>-5->c_str(),
                                                         $<text>-3->c_str(), $<text>-1->c_str()); } ;
case_elements
  : case_element
  | case_elements ';' ce_mark1 case_element
  ;
ce_mark1 : %empty                             { X.put("; \n"); } ;
case_element
  : case_labels ':' ce_mark2 statement
  ;
ce_mark2 : %empty                             { X.put(": \n"); } ;
case_labels
  : case_label
  | case_labels ',' cl_mark case_label
  ;
cl_mark : %empty                              { X.put(", "); } ;
case_label
  : simple_expression                         { X.put(*X.const_value($1, false)); }
  | simple_expression ELLIPSIS simple_expression { X.out.emit("%s..%s", X.const_value($1, false)->c_str(), X.const_value($3, false)->c_str()); }
  ;
control_variable
  : Variable_Identifier                       { $$ = X.save($1->oname); }
  | Const_Identifier                          { $$ = X.save($1->oname); }
  ;

/* Types */
type_denoter
  : simple_type
  | structured_type_opt_packed
  | pointer_type
  ;
simple_type
  : enumerated_type
  | subrange_type
  | Type_Identifier                           { X.put($1->oname); X.later_use($1); $$ = $1; }
  ;
structured_type_opt_packed
  : structured_type
  | PACKED packed_mark structured_type        { $$ = $3; }
  ;
packed_mark : %empty                          { X.put("PACKED "); } ;
pointer_type
  : caret Type_Identifier                     { X.out.emit("^%s", $2->oname.c_str());
                                                $$ = X.named_type(X.syms.make_pointer($2), "^" + $2->oname, Kind::pointer, nullptr); }
  | caret Identifier                          { X.out.emit("^%s", $2->oname.c_str());
                                                $$ = X.named_type(X.syms.make_pointer($2), "^" + $2->oname, Kind::pointer, nullptr); }
  ;
caret
  : '^'                                       { X.syms.declaring = false; X.lexer.control_chars = true; }
  ;
structured_type
  : string_type
  | array_type
  | record_type
  | set_type
  | file_type
  ;
string_type
  : STRING string_mark '[' cexpr ']'          { std::string* n = X.const_value($4, false);
                                                std::string t = "STRING[" + *n + "]"; X.put(t);
                                                $$ = X.named_type(nullptr, t, Kind::array, X.syms.t_char);
                                                $$->high = static_cast<int16_t>(X.const_ordinal(*n).value_or(0)); }
  | STRING string_mark                        { X.put("STRING[255]"); $$ = X.long_string(); }
  ;
string_mark : %empty                          { X.syms.declaring = false; } ;
set_type
  : SET OF set_mark set_base_type             { $$ = X.named_type(nullptr, "SET OF INTEGER", Kind::alias, $4); }
  ;
set_mark : %empty                             { X.put("SET OF "); X.syms.declaring = false; } ;
set_base_type
  : simple_type
  ;
file_type
  : FIL OF file_mark type_denoter             { $$ = X.named_type(nullptr, "FILE OF", Kind::alias, $4); }
  | FIL                                       { X.put("FILE"); $$ = X.syms.t_file; }
  ;
file_mark : %empty                            { X.put("FILE OF "); } ;
enumerated_type
  : '(' enum_mark identifier_list ')'         { $$ = X.enumeration($3); }
  ;
enum_mark : %empty                            { X.syms.declaring = true; } ;
subrange_type
  : sexpr ELLIPSIS simple_expression         { std::string* lo = X.const_value($1, true);
                                                std::string* hi = X.const_value($3, true);
                                                std::string t = *lo + ".." + *hi; X.put(t);
                                                $$ = X.subrange(*lo, *hi); $$->oname = t; }
  ;
array_type
  : ARRAY '[' arr_mark1 index_types ']' OF arr_mark2 type_denoter
                                              { $$ = X.named_type(X.syms.make_array($8, $4), "ARRAY [", Kind::array, nullptr); }
  ;
arr_mark1 : %empty                            { X.put("ARRAY ["); X.syms.declaring = false; } ;
arr_mark2 : %empty                            { X.put("] OF "); } ;
index_types
  : index_type                                { $$ = X.syms.list_add(nullptr, $1); }
  | index_types ',' it_mark index_type        { $$ = X.syms.list_add($1, $4); }
  ;
it_mark : %empty                              { X.put(", "); } ;
record_type
  : RECORD rec_mark field_list ENDB           { X.put("\nEND"); $$ = X.syms.make_record($3); $$->oname = "RECORD";
                                                X.field_scope_close(); }
  ;
rec_mark : %empty                             { X.put("RECORD\n"); X.syms.declaring = true; X.field_scope_open(); } ;
index_type
  : simple_type
  ;
field_list
  : %empty                                    { $$ = nullptr; }
  | fixed_part semicolon_opt
  | fixed_part ';' fl_mark variant_part       { $$ = X.syms.list_cat($1, $4); }
  | variant_part semicolon_opt
  ;
fl_mark : %empty                              { X.put(";\n"); } ;
fixed_part
  : record_section
  | fixed_part ';' fp_mark2 record_section    { $$ = X.syms.list_cat($1, $4); }
  ;
fp_mark2 : %empty                             { X.put(";\n"); } ;
variant_part
  : CASE vp_mark1 variant_selector OF vp_mark2 variant_list semicolon_opt
                                              { $$ = X.variant_part($3, $6); }
  ;
vp_mark1 : %empty                             { X.put("CASE "); X.syms.declaring = false; } ;
vp_mark2 : %empty                             { $$ = X.variant_tag_type($<list>-1, X.tag_type); } ;
/* The tag field may be left out, and it may be spelled like its type. */
variant_selector
  : Type_Identifier                           { X.tag_type = $1; $$ = nullptr; }
  | tag_field Type_Identifier                 { X.tag_type = $2; $$ = $1; }
  ;
tag_field
  : Identifier ':'                            { $$ = X.tag_field($1); }
  | Type_Identifier ':'                       { $$ = X.tag_field(X.syms.add($1->name, $1->name, xlat1::Kind::untyped)); }
  ;
record_section
  : identifier_list ':' rs_mark type_denoter  { $$ = X.syms.make_vars($1, $4); X.syms.declaring = true; }
  ;
rs_mark : %empty                              { X.out.emit("%s : ", X.join($<list>-1, ", ").c_str()); X.syms.declaring = false;
                                                X.declare_fields($<list>-1);
                                                X.syms.unlink($<list>-1); /* fields do not hide types */ } ;
variant_list
  : variant                                   { $$ = X.syms.list_add(nullptr, $1); }
  | variant_list ';' vl_mark variant          { $$ = X.syms.list_add($1, $4); }
  ;
vl_mark : %empty                              { X.put(";\n"); X.syms.declaring = false; } ;
variant
  : variant_labels ':' '(' v_mark field_list ')'   { X.put(")"); $$ = X.syms.make_record($5); X.syms.declaring = false; }
  ;
v_mark : %empty                               { X.put(": ("); X.syms.declaring = true; } ;
variant_labels
  : constant                                  { X.put(*$1); }
  | variant_labels ',' constant               { X.out.emit(", %s", $3->c_str()); }
  ;

/* Constant values */
constant
  : unsigned_number
  | sign unsigned_number                      { $$ = X.sign_join($1, *$2); }
  | Const_Identifier                          { $$ = X.save($1->oname); }
  | sign Const_Identifier                     { $$ = X.named_value($1, $2); }
  | string_constant
  ;
subrange_bound
  : unsigned_number
  | sign unsigned_number                      { $$ = X.sign_join($1, *$2); }
  | Const_Identifier                          { $$ = X.named_value(nullptr, $1); }
  | sign Const_Identifier                     { $$ = X.named_value($1, $2); }
  | StrConst                                  { $$ = X.char_bound($1); }
  | CtrlChar                                  { $$ = X.char_bound($1); }
  ;
/* Constant expressions of the later versions, where a constant stands.  The first operand
   is a constant or a call, not a parenthesis, which would begin an array or record constant
   or an enumeration; pass one writes the value (X.const_value). */
cexpr
  : cterm
  | cexpr adding_op term                      { $$ = X.save(*$1 + " " + *$2 + " " + *$3); }
  ;
cterm
  : cprimary
  | cterm multiplying_op not_factor           { $$ = X.save(*$1 + " " + *$2 + " " + *$3); }
  ;
cprimary
  : constant
  | NIL                                       { $$ = X.const_nil(); }
  | sign '(' expression ')'                   { $$ = X.save(*$1 + "(" + *$3 + ")"); }
  | Function_Identifier actual_parameters_opt { $$ = X.call_text($1, $2); }
  ;
sexpr
  : sterm
  | sexpr adding_op term                      { $$ = X.save(*$1 + " " + *$2 + " " + *$3); }
  ;
sterm
  : subrange_bound
  | Function_Identifier actual_parameters_opt { $$ = X.call_text($1, $2); }
  | sterm multiplying_op not_factor           { $$ = X.save(*$1 + " " + *$2 + " " + *$3); }
  ;
string_constant
  : StrConst
  | CtrlChar
  | string_constant StrConst                  { $$ = X.extend($1, {*$2}); }
  | string_constant CtrlChar                  { $$ = X.extend($1, {*$2}); }
  ;
unsigned_number
  : IntConst
  | RealConst
  ;
array_constant
  : lparen typed_const_list ')'               { $$ = X.save("(" + *$2 + ")"); }
  ;
typed_const_list
  : typed_const_value
  | typed_const_list ',' typed_const_value    { $$ = X.extend($1, {", ", *$3}); }
  ;
lparen
  : '('                                       { X.syms.declaring = false; }
  ;
record_constant
  : lparen record_const_fields ')'            { $$ = X.save("(" + *$2 + ")"); X.syms.declaring = false; }
  ;
record_const_fields
  : record_const_field
  | record_const_fields ';' rcf_mark record_const_field   { $$ = X.extend($1, {"; ", *$4}); }
  ;
rcf_mark : %empty                             { X.syms.declaring = true; } ;
record_const_field
  : record_field_name ':' rcf_mark2 typed_const_value     { $$ = X.save(*$1 + ":" + *$4); }
  | record_field_name                         { X.syms.declaring = false; }
  ;
rcf_mark2 : %empty                            { X.syms.declaring = false; } ;
record_field_name
  : Identifier                                { $$ = X.save($1->name); }
  | Variable_Identifier                       { $$ = X.save($1->name); }
  ;
set_constant
  : lbracket ']'                              { $$ = X.save("[ ]"); }
  | lbracket set_const_elements ']'           { $$ = X.save("[" + *$2 + "]"); }
  ;
lbracket
  : '['                                       { X.syms.declaring = false; }
  ;
set_const_elements
  : set_const_element
  | set_const_elements ',' set_const_element  { $$ = X.extend($1, {", ", *$3}); }
  ;
set_const_element
  : cexpr                                     { $$ = X.const_value($1, false); }
  | cexpr ELLIPSIS cexpr                      { $$ = X.save(*X.const_value($1, false) + ".." + *X.const_value($3, false)); }
  ;
set_constructor
  : '[' ']'                                   { $$ = X.save("[ ]"); }
  | '[' set_elements ']'                      { $$ = X.save("[" + *$2 + "]"); }
  ;
set_elements
  : set_element
  | set_elements ',' set_element              { $$ = X.extend($1, {", ", *$3}); }
  ;
set_element
  : expression
  | expression ELLIPSIS expression            { $$ = X.save(*$1 + ".." + *$3); }
  ;

/* Expressions */
expression
  : simple_expression
  | expression relational_op simple_expression   { $$ = X.extend($1, {" ", *$2, " ", *$3}); }
  ;
simple_expression
  : term
  | simple_expression adding_op term          { $$ = X.extend($1, {" ", *$2, " ", *$3}); }
  ;
term
  : not_factor
  | term multiplying_op not_factor            { $$ = X.extend($1, {" ", *$2, " ", *$3}); }
  ;
not_factor
  : signed_factor
  | NOT not_factor                            { $$ = X.save("NOT " + *$2); }
  ;
signed_factor
  : factor
  | sign factor                               { $$ = X.sign_join($1, *$2); }
  ;
factor
  : variable                                  { $$ = X.variable_text($1); }
  | literal
  | '(' expression ')'                        { $$ = X.save("(" + *$2 + ")"); }
  | function_call_or_port
  | cast_head                                 { $$ = X.cast_factor($1); }
  | Procedure_Identifier                      { $$ = X.save($1->oname); }
  | Type_Identifier                           { $$ = X.save($1->oname); X.note_factor($1->oname, $1, true); }
  | set_constructor
  ;
relational_op
  : EQ { $$ = X.save("="); } | NE { $$ = X.save("<>"); } | GE { $$ = X.save(">="); }
  | LE { $$ = X.save("<="); } | GT { $$ = X.save(">"); } | LT { $$ = X.save("<"); }
  | IN { $$ = X.save("IN"); }
  ;
adding_op
  : '+' { $$ = X.save("+"); } | '-' { $$ = X.save("-"); } | OR { $$ = X.save("OR"); }
  | XOR { $$ = X.save("XOR"); }
  ;
multiplying_op
  : '*' { $$ = X.save("*"); } | '/' { $$ = X.save("/"); } | DIV { $$ = X.save("DIV"); }
  | MOD { $$ = X.save("MOD"); } | AND { $$ = X.save("AND"); } | SHL { $$ = X.save("SHL"); }
  | SHR { $$ = X.save("SHR"); }
  ;
literal
  : RealConst
  | IntConst
  | string_constant
  | NIL                                       { $$ = X.save("NIL"); }
  ;
function_call_or_port
  : Function_Identifier actual_parameters_opt { $$ = X.call_text($1, $2); }
  | port_or_mem
  ;
port_or_mem
  : port_kw '[' port_index ']'                { $$ = X.save(*$1 + "(" + *$3 + ")"); }
  ;
port_kw
  : MEM { $$ = X.save("Mem"); } | MEMW { $$ = X.save("MemW"); } | PORT { $$ = X.save("Port"); }
  | PORTW { $$ = X.save("PortW"); }
  ;
port_index
  : expression ':' expression                 { $$ = X.save(*$1 + ":" + *$3); }
  | expression
  ;
actual_parameters_opt
  : %empty                                    { $$ = nullptr; }
  | actual_parameters
  ;

/* Variable designators */
variable
  : entire_variable                           { $$ = X.designator($1); }
  | indexed_variable                          { $$ = X.designator($1); }
  | field_designator                          { $$ = X.designator($1); }
  | pointer_variable                          { $$ = X.designator($1); }
  | cast_head cast_mark '.' Recordfield_Identifier   { $$ = X.designator(X.field_of($1->temp, $4)); }
  | cast_head cast_mark idx_mark '[' index_expressions ']'   { $$ = X.designator(X.indexed($1->temp, $5)); }
  | cast_head cast_mark '^'                   { $$ = X.designator(X.deref($1->temp)); }
  ;
/* T(v): a variable of type T over the variable v, when what follows selects from it or
   assigns it (cast_mark: the fields after "." are T's). */
cast_head
  : Type_Identifier '(' expression ')'        { $$ = X.cast_head($1, $3); }
  ;
cast_mark : %empty                            { X.designator(X.cast_variable($<cast>0)); } ;
entire_variable
  : Variable_Identifier                       { $$ = X.entire($1, RefKind::VAR_ID); }
  | Function_Assign                           { $$ = X.entire($1, RefKind::VAR_ID); }
  | Const_Identifier                          { $$ = X.entire($1, RefKind::CON_ID); }
  ;
pointer_variable
  : variable '^'                              { $$ = X.deref($1); }
  | '(' expression ')' '^'                    { $$ = X.deref(X.parenthesised($2)); }
  ;
indexed_variable
  : variable idx_mark '[' index_expressions ']'   { $$ = X.indexed($1, $4); }
  ;
idx_mark : %empty                             { X.syms.field_owner = nullptr; } ;
index_expressions
  : expression
  | index_expressions ',' expression          { $$ = X.extend($1, {",", *$3}); }
  ;
field_designator
  : variable '.' Recordfield_Identifier       { $$ = X.field_of($1, $3); }
  | Recordfield_Identifier                    { $$ = X.field_of(X.syms.with_owner, $1); }
  ;
with_variable_list
  : variable                                  { $$ = X.save(X.ref_text($1)); X.with_push($1); }
  | with_variable_list ',' variable           { $$ = X.extend($1, {", ", X.ref_text($3)}); X.with_push($3); }
  ;
actual_parameters
  : '(' actual_parameter_list ')'             { $$ = X.save("(" + *$2 + ")"); }
  ;
actual_parameter_list
  : actual_parameter
  | actual_parameter_list ',' actual_parameter   { $$ = X.extend($1, {", ", *$3}); }
  ;
actual_parameter
  : expression
  | expression ':' expression                 { $$ = X.save(*$1 + ":" + *$3); }
  | expression ':' expression ':' expression  { $$ = X.save(*$1 + ":" + *$3 + ":" + *$5); }
  ;

/* Names */
new_constant_name : Identifier                { $$ = X.new_constant($1); } ;
new_type_name
  : Identifier                                { $$ = X.new_type($1); }
  | redeclared_name                           { $$ = X.new_type(X.redeclared_type_name($1)); }
  ;
redeclared_name
  : Procedure_Identifier
  | Function_Identifier
  | Type_Identifier
  | Variable_Identifier
  | Const_Identifier
  ;
new_procedure_name : Identifier               { $$ = $1; $1->kind = Kind::procedure; } ;
new_function_name : Identifier                { $$ = $1; $1->kind = Kind::function; } ;
identifier_list
  : Identifier                                { $$ = X.syms.list_add(nullptr, $1); }
  | identifier_list ',' Identifier            { $$ = X.syms.list_add($1, $3); }
  ;
label
  : IntConst
  | Label_Identifier                          { $$ = X.save($1->oname); }
  ;
label_decl
  : IntConst
  | Identifier                                { $$ = X.label_decl_name($1); }
  ;
sign
  : '+'                                       { $$ = X.save("+"); }
  | '-'                                       { $$ = X.save("-"); }
  ;

%%

namespace {

int yylex(YYSTYPE* value, xlat1::Translator& X) { return X.next_token(value); }

void yyerror(xlat1::Translator& X, const char*) {
  // The only message the parser itself raises: the state stack is full.
  X.p1_syntax("yacc stack overflow", nullptr);
}

}  // namespace

// A syntax error: list every token the current state can shift, in ascending token number.
static int yyreport_syntax_error(const yypcontext_t* ctx, xlat1::Translator& X) {
  X.refuse_later_construct();
  int state = *ctx->yyssp;
  int base = yypact[state];
  if (!yypact_value_is_default(base)) {
    for (int token = 1; token <= scanner::p1::LastToken; ++token) {
      if (token == 256) continue;
      int sym = YYTRANSLATE(token);
      if (sym == YYSYMBOL_YYUNDEF || sym == YYSYMBOL_YYerror) continue;
      int index = base + sym;
      if (index < 0 || YYLAST < index || yycheck[index] != sym) continue;
      int action = yytable[index];
      if (action > 0 && !yytable_value_is_error(action))
        X.p1_syntax(nullptr, scanner::p1_token_name(token).c_str());
    }
  }
  X.p1_syntax(nullptr, nullptr);
  return 0;
}

namespace xlat1 {

static_assert(int{Const_Identifier} == scanner::p1::Const_Identifier && int{Identifier} == scanner::p1::Identifier &&
              int{ABSOLUTE} == scanner::p1::ABSOLUTE && int{XOR} == scanner::p1::XOR &&
              int{GE} == scanner::p1::GE && int{ELLIPSIS} == scanner::p1::ELLIPSIS,
              "parser and scanner token numbers differ");

int Translator::parse() { return xlat1_yyparse(*this); }

// A syntax error at a construct of the later versions that is not translated stops the run
// with one line that names it: objects, asm blocks, interrupt routines, procedural types.
void Translator::refuse_later_construct() {
  if (program_done) return;  // text after the final "." is only reported
  const Sym* s = token_value_.sym ? static_cast<const Sym*>(token_value_.sym) : nullptr;
  if (s && last_token_ == Identifier) refuse_later_word(s->name);
  if ((last_token_ == PROCEDURE || last_token_ == FUNCTION) && (prev_token_ == EQ || prev_token_ == ':'))
    refuse_later("procedural types (Turbo Pascal 5.0)");
}

void Translator::refuse_later_word(const std::string& n) {
  if (n == "object" || n == "constructor" || n == "destructor" || n == "virtual")
    refuse_later("objects (Turbo Pascal 5.5)");
  if (n == "asm" || n == "assembler") refuse_later("asm blocks (Turbo Pascal 6.0)");
  if (n == "interrupt") refuse_later("interrupt procedures (Turbo Pascal 4.0)");
}

void Translator::refuse_later(const char* what) {
  throw scanner::FatalError(core.file_name() + ":" + std::to_string(core.diagnostic_line()) + ": " + what +
                            " are not supported\n");
}

// Statement and declaration lists give their dead values back (see value_arena.h).
void Translator::open_list() { list_marks_.push_back(ArenaMark{texts_.size(), refs_.size()}); }

void Translator::list_item_done(int lookahead) {
  factor_ref_ = nullptr;  // its designator may be given back below
  // A look-ahead token with a text was made after the mark and is still to be used.
  if (list_marks_.empty() || (lookahead >= CtrlChar && lookahead <= StrConst)) return;
  const ArenaMark& m = list_marks_.back();
  texts_.release_to(m.texts);
  refs_.release_to(m.refs);
}

void Translator::close_list() {
  if (!list_marks_.empty()) list_marks_.pop_back();
}

int Translator::next_token(void* value) {
  YYSTYPE* v = static_cast<YYSTYPE*>(value);
  scanner::TokenValue& t = token_value_;  // kept: its text's storage serves the next token
  // No control character follows ")": "(p)^" dereferences a parenthesised pointer.
  const bool after_paren = last_token_ == ')';
  const bool control_chars = lexer.control_chars;
  if (after_paren) lexer.control_chars = false;
  int token = lexer.next_token(t);
  if (after_paren && token != '^') lexer.control_chars = control_chars;
  prev_token_ = last_token_;
  last_token_ = token;
  if (out.marking()) {
    prev_line_ = last_line_;
    prev_file_ = last_file_;
    last_line_ = core.diagnostic_line();
    last_file_ = file_index(core.file_name());
    out.set_source_line(last_line_, last_file_);
  }
  if (t.sym)
    v->sym = static_cast<Sym*>(t.sym);
  else if (t.word)
    v->word = t.word;
  else if (token >= CtrlChar && token <= StrConst)
    v->text = save(std::move(t.text));
  return token;
}

}  // namespace xlat1
