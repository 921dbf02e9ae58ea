// xlat: translates a Turbo Pascal program with both passes, compiles the C with the run-time
// library and, with --run, runs it.
//
//   xlat [options] prog.pas                   writes the executable prog beside prog.pas
//   xlat [options] --run prog.pas [--] [args] also runs it with args and standard input
//   xlat [options] -c prog.pas                writes the C only, and shows how to compile it
//
// `xlat --help` lists the options (the table `options` below).  The C is compiled with -O2
// unless -O0 is given; -g adds debugging information (with --keep, the C stays for the
// debugger).  CC chooses the C compiler (cc by default) and XLT_CFLAGS adds options to it,
// after these.
// The passes run in the program's folder, so include files resolve as they do for the passes
// themselves.  Their progress lines are hidden unless -v is given; their diagnostics are
// shown.  Intermediate files (prog.pa, prog.c, include outputs) are removed unless --keep.
//
// The passes, turbo.h and the library are found beside xlat as it is installed (bin/xlat1,
// bin/xlat2, include/tp3c/turbo.h, lib/libxlt.a under one prefix); xlat in the build tree
// finds them through the file xlat.paths that the build writes beside it.
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "diagnostics.h"

namespace fs = std::filesystem;

namespace {

// A signal that asks xlat to end: passed on to the stage that runs, and acted on when it has
// ended (what xlat made is removed first).
volatile sig_atomic_t ending_signal = 0;
volatile pid_t running_child = 0;

extern "C" void pass_signal_on(int sig) {
  ending_signal = sig;
  if (running_child > 0) kill(running_child, sig);
}

struct Result {
  int status = -1;
  std::string out;  // standard output, captured
  std::string err;  // standard error, captured
};

// Runs a program (no shell: file names are passed as they are) in `dir`, capturing its output.
Result run_captured(const std::vector<std::string>& argv, const fs::path& dir) {
  int out_pipe[2], err_pipe[2];
  Result r;
  if (pipe(out_pipe) != 0 || pipe(err_pipe) != 0) return r;
  pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(127);
    dup2(out_pipe[1], 1);
    dup2(err_pipe[1], 2);
    close(out_pipe[0]);
    close(err_pipe[0]);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    fprintf(stderr, "cannot run %s: %s\n", args[0], strerror(errno));
    _exit(127);
  }
  running_child = pid;
  if (ending_signal) kill(pid, ending_signal);
  close(out_pipe[1]);
  close(err_pipe[1]);
  // Both streams are read as they fill, so that neither pipe can block the child.
  pollfd fds[2] = {{out_pipe[0], POLLIN, 0}, {err_pipe[0], POLLIN, 0}};
  std::string* sinks[2] = {&r.out, &r.err};
  int open_count = 2;
  while (open_count > 0) {
    if (poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (int k = 0; k < 2; ++k) {
      if (fds[k].fd < 0 || !(fds[k].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buf[4096];
      ssize_t n = read(fds[k].fd, buf, sizeof buf);
      if (n > 0) {
        sinks[k]->append(buf, static_cast<size_t>(n));
      } else {
        close(fds[k].fd);
        fds[k].fd = -1;
        --open_count;
      }
    }
  }
  int status = 0;
  pid_t done;
  while ((done = waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
  }
  running_child = 0;
  if (pid > 0 && done == pid) r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
  return r;
}

// The passes' progress display: "Pass ... - Translating.", counts ended by carriage returns,
// "Translated N lines".
std::string without_progress(const std::string& text) {
  std::string kept, line;
  auto flush_line = [&](bool newline) {
    bool progress = line.rfind("Pass one - ", 0) == 0 || line.rfind("Pass two - ", 0) == 0 ||
                    line.rfind("Translated ", 0) == 0;
    if (!progress && !(line.empty() && !newline)) kept += line + (newline ? "\n" : "");
    line.clear();
  };
  for (char c : text) {
    if (c == '\r') {
      line.clear();  // a count that the next one overwrites
    } else if (c == '\n') {
      flush_line(true);
    } else {
      line += c;
    }
  }
  flush_line(false);
  return kept;
}

// Without -v: the progress display, and the warning about a pointer type declared before its
// record (an ordinary thing in Pascal, which tells a user nothing).
std::string without_noise(const std::string& text) {
  std::string kept, line;
  for (char c : without_progress(text)) {
    line += c;
    if (c != '\n') continue;
    if (line.find("WARNING assuming record forward reference") == std::string::npos) kept += line;
    line.clear();
  }
  return kept + line;
}

// The line that a message names ("name (12) ... marker" from pass two, "name:12:3: error:"
// from the C compiler), shown from the kept file.
void show_offending_line(const fs::path& dir, const std::string& messages, const char* marker) {
  size_t at = messages.find(marker);
  if (at == std::string::npos) return;
  size_t start = messages.find_last_of("\r\n", at);  // after the progress counts too
  start = start == std::string::npos ? 0 : start + 1;
  std::string line = messages.substr(start, at - start);
  std::string name;
  long number = 0;
  size_t open = line.find(" (");
  size_t colon = line.find(':');
  if (open != std::string::npos && line.find(')', open) != std::string::npos &&
      (colon == std::string::npos || open < colon)) {
    name = line.substr(0, open);
    number = strtol(line.c_str() + open + 2, nullptr, 10);
  } else if (colon != std::string::npos) {
    name = line.substr(0, colon);
    number = strtol(line.c_str() + colon + 1, nullptr, 10);
  }
  if (name.empty() || number <= 0) return;
  FILE* f = fopen((dir / fs::path(name).filename()).c_str(), "r");
  if (!f) return;
  char buf[4096];
  long n = 0;
  while (fgets(buf, sizeof buf, f)) {
    if (++n < number) continue;
    size_t len = strlen(buf);
    while (len > 0 && (buf[len - 1] == '\n' || buf[len - 1] == '\r')) buf[--len] = '\0';
    fprintf(stderr, "%s, line %ld:\n    %s\n", fs::path(name).filename().c_str(), number, buf);
    break;
  }
  fclose(f);
}

std::set<fs::path> listing(const fs::path& dir) {
  std::set<fs::path> files;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec)) files.insert(e.path().filename());
  return files;
}

// What the command line asks for.
struct Settings {
  bool verbose = false, keep = false, run = false, debug_info = false, help = false, version = false;
  enum Emit { build, c_beside, c_into } emit = build;  // -c, --emit-c DIR: the C only
  std::string emit_dir, output;                        // --emit-c DIR, -o FILE
  std::string optimisation = "-O2";
};

// The options, in the order of `xlat --help`.  An option with a value takes the next
// argument, or the rest of its own: -oFILE, --emit-c=DIR.
struct Option {
  std::vector<const char*> names;
  const char* value;  // the value's name in the help; nullptr: no value
  const char* help;
  void (*apply)(Settings& s, const std::string& name, const std::string& value);
};

const Option options[] = {
    {{"-o"}, "FILE", "write the executable to FILE (default: prog beside prog.pas)",
     [](Settings& s, const std::string&, const std::string& v) { s.output = v; }},
    {{"-O0", "-O2"}, nullptr, "compile the C unoptimised, or optimised (-O2, the default)",
     [](Settings& s, const std::string& n, const std::string&) { s.optimisation = n; }},
    {{"-g"}, nullptr, "add debugging information",
     [](Settings& s, const std::string&, const std::string&) { s.debug_info = true; }},
    {{"-c"}, nullptr, "translate only: leave the C beside the program, print the command that compiles it",
     [](Settings& s, const std::string&, const std::string&) { s.emit = Settings::c_beside; }},
    {{"--emit-c"}, "DIR", "translate only: write the C into DIR, print the command that compiles it",
     [](Settings& s, const std::string&, const std::string& v) {
       s.emit = Settings::c_into;
       s.emit_dir = v;
     }},
    {{"--keep"}, nullptr, "keep the intermediate files (prog.pa, prog.c, include outputs)",
     [](Settings& s, const std::string&, const std::string&) { s.keep = true; }},
    {{"--run"}, nullptr, "run the program, with the arguments after its name",
     [](Settings& s, const std::string&, const std::string&) { s.run = true; }},
    {{"-v"}, nullptr, "show the passes' progress and the commands xlat runs",
     [](Settings& s, const std::string&, const std::string&) { s.verbose = true; }},
    {{"--version"}, nullptr, "print xlat's version",
     [](Settings& s, const std::string&, const std::string&) { s.version = true; }},
    {{"-h", "--help"}, nullptr, "print this help",
     [](Settings& s, const std::string&, const std::string&) { s.help = true; }},
};

void print_help() {
  printf("usage: xlat [options] prog.pas\n"
         "       xlat [options] --run prog.pas [--] [arguments for the program]\n"
         "       xlat [options] -c prog.pas | --emit-c DIR prog.pas\n"
         "Translates a Turbo Pascal program to C and compiles it with the run-time library.\n\n"
         "options (before the program's name):\n");
  for (const Option& o : options) {
    std::string forms;
    for (const char* n : o.names) forms += (forms.empty() ? "" : ", ") + std::string(n);
    if (o.value) forms += std::string(" ") + o.value;
    printf("  %-15s %s\n", forms.c_str(), o.help);
  }
  printf("  %-15s %s\n", "--", "ends the options; after the program's name, what follows goes to the program");
  printf("\nenvironment:\n"
         "  %-15s %s\n  %-15s %s\n",
         "CC", "the C compiler (default: cc)", "XLT_CFLAGS",
         "more options for the C compiler, blank-separated, after xlat's own");
}

// A mistake on the command line: one line, status 2.
int bad_command_line(const std::string& what) {
  fprintf(stderr, "xlat: %s (xlat --help lists the options)\n", what.c_str());
  return 2;
}

// The option that `arg` names, alone or with its value joined (-oFILE, --emit-c=DIR).
struct Match {
  const Option* option = nullptr;
  std::string name;
  bool joined = false;
  std::string value;
};

Match match_option(const std::string& arg) {
  for (const Option& o : options) {
    for (const std::string name : o.names) {
      if (arg == name) return {&o, name, false, ""};
      const std::string head = name[1] == '-' ? name + "=" : name;
      if (o.value && arg.rfind(head, 0) == 0) return {&o, name, true, arg.substr(head.size())};
    }
  }
  return {};
}

// Reads the options before the program's name into `s`.  Returns the index of the program's
// name, or -1 after a message.
int read_options(int argc, char** argv, Settings& s) {
  int i = 1;
  for (; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--") return i + 1;
    if (arg.size() < 2 || arg[0] != '-') break;
    Match m = match_option(arg);
    if (!m.option) {
      bad_command_line("unknown option '" + arg + "'");
      return -1;
    }
    if (m.option->value && !m.joined && i + 1 < argc) m.value = argv[++i];
    if (m.option->value && m.value.empty()) {
      bad_command_line("option '" + m.name + "' needs a " + m.option->value);
      return -1;
    }
    m.option->apply(s, m.name, m.value);
  }
  return i;
}

// The passes, the folder of turbo.h and the library.
struct Tools {
  fs::path xlat1, xlat2, include_dir, library;
  // The first that is not there (what, where it was looked for); an empty what: none.
  std::pair<std::string, fs::path> missing() const {
    std::error_code ec;
    if (!fs::exists(xlat1, ec)) return {"xlat1", xlat1};
    if (!fs::exists(xlat2, ec)) return {"xlat2", xlat2};
    if (!fs::exists(include_dir / "turbo.h", ec)) return {"turbo.h", include_dir / "turbo.h"};
    if (!fs::exists(library, ec)) return {"the run-time library", library};
    return {};
  }
};

// As installed, the passes lie beside xlat and the rest in the prefix's include/tp3c and lib
// (wherever the prefix was moved).  Else xlat runs in the build tree, and xlat.paths beside it
// names the build tree's files: it is not installed, so that the installed xlat holds no path
// of the build tree.
bool find_tools(Tools& tools) {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (ec) {
    fprintf(stderr, "xlat: cannot find its own folder: %s\n", ec.message().c_str());
    return false;
  }
  const fs::path bin = self.parent_path();
  const Tools installed{bin / "xlat1", bin / "xlat2", (bin / XLAT_INCLUDE_FROM_BIN).lexically_normal(),
                        (bin / XLAT_LIBRARY_FROM_BIN).lexically_normal()};
  if (installed.missing().first.empty()) {
    tools = installed;
    return true;
  }
  std::ifstream paths(bin / "xlat.paths");
  std::string line;
  Tools built;
  while (std::getline(paths, line)) {
    size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
    if (key == "xlat1") built.xlat1 = value;
    else if (key == "xlat2") built.xlat2 = value;
    else if (key == "include") built.include_dir = value;
    else if (key == "library") built.library = value;
  }
  if (built.missing().first.empty()) {
    tools = built;
    return true;
  }
  const bool in_build_tree = paths.eof();
  const auto [what, where] = (in_build_tree ? built : installed).missing();
  fprintf(stderr, "xlat: cannot find %s (looked for %s); the %s is not complete\n", what.c_str(), where.c_str(),
          in_build_tree ? "build" : "installation");
  return false;
}

// A word as the shell reads it back.
std::string shell_quoted(const std::string& word) {
  static const char plain[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-+=./:,@%";
  if (!word.empty() && word.find_first_not_of(plain) == std::string::npos) return word;
  std::string quoted = "'";
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string command_line(const std::vector<std::string>& argv) {
  std::string line;
  for (const std::string& a : argv) line += (line.empty() ? "" : " ") + shell_quoted(a);
  return line;
}

// A file of the program's folder as the argument of a command run there (a name that starts
// with '-' is not taken for an option).
std::string as_argument(const fs::path& file) {
  std::string name = file.filename().string();
  return name[0] == '-' ? "./" + name : name;
}

// The C compiler's command line for c_file (with the files it includes beside it).  CC names
// the C compiler; XLT_CFLAGS adds options (blank-separated), for example the sanitizers a
// sanitized run-time library needs.
std::vector<std::string> c_compiler_command(const Settings& s, const Tools& tools, const std::string& c_file,
                                            const std::string& exe) {
  const char* cc = getenv("CC");
  // Optimised C keeps the meaning it has unoptimised: integer arithmetic wraps, storage seen
  // through another type (absolute, variant records) is not assumed apart, and a recursive
  // call stays a call, so that recursion without end ends in the stack overflow error.  The
  // larger bound of inlining lets a small recursive routine (a tree's insertion) take a few of
  // its levels into itself; each level still takes its stack.
  std::vector<std::string> compile{cc && *cc ? cc : "cc", "-std=gnu89", "-funsigned-char", "-w",
                                   s.optimisation, "-fwrapv", "-fno-strict-aliasing",
                                   "-fno-optimize-sibling-calls", "-I" + tools.include_dir.string()};
  // (a bound of gcc's: clang, which inlines by its own measure, is not given it)
  if (s.optimisation == "-O2" && fs::path(compile[0]).filename().string().find("clang") == std::string::npos)
    compile.push_back("--param=max-inline-insns-auto=30");
  if (s.debug_info) compile.push_back("-g");
  if (const char* flags = getenv("XLT_CFLAGS")) {
    std::string word;
    for (const char* p = flags;; ++p) {
      if (*p && *p != ' ') {
        word += *p;
        continue;
      }
      if (!word.empty()) compile.push_back(word);
      word.clear();
      if (!*p) break;
    }
  }
  for (const std::string& a : {c_file, tools.library.string(), std::string("-lpng"), std::string("-lm"),
                               std::string("-o"), exe})
    compile.push_back(a);
  return compile;
}

// The C files of a translation: c_file and the include outputs it names (#include "name",
// as pass two writes them), with theirs; names relative to dir.
std::vector<fs::path> c_files_of(const fs::path& dir, const fs::path& c_file) {
  std::vector<fs::path> files{c_file};
  std::set<fs::path> seen{c_file};
  for (size_t k = 0; k < files.size(); ++k) {
    std::ifstream in(dir / files[k]);
    std::string line;
    while (std::getline(in, line)) {
      if (line.rfind("#include", 0) != 0) continue;
      size_t open = line.find('"', 8), close = open == std::string::npos ? open : line.find('"', open + 1);
      if (close == std::string::npos) continue;
      fs::path name = line.substr(open + 1, close - open - 1);
      if (seen.insert(name).second) files.push_back(name);
    }
  }
  return files;
}

}  // namespace

int main(int argc, char** argv) {
  Settings settings;
  int i = read_options(argc, argv, settings);
  if (i < 0) return 2;
  if (settings.help) {
    print_help();
    return 0;
  }
  if (settings.version) {
    printf("xlat %s\n", XLAT_VERSION);
    return 0;
  }
  if (i >= argc) return bad_command_line("no program named");
  std::vector<std::string> program_args(argv + i + 1, argv + argc);
  if (!program_args.empty() && program_args[0] == "--") program_args.erase(program_args.begin());
  if (!settings.run && i + 1 < argc)
    return bad_command_line(std::string("'") + argv[i + 1] +
                            "' after the program's name: options go before it, arguments for the program need --run");
  if (settings.run && settings.emit != Settings::build)
    return bad_command_line("--run cannot go with -c or --emit-c, which build no executable");
  bool verbose = settings.verbose, keep = settings.keep;
  fs::path source = fs::absolute(argv[i]);
  if (!fs::exists(source)) {
    fprintf(stderr, "xlat: cannot find %s\n", source.c_str());
    return 1;
  }
  Tools tools;
  if (!find_tools(tools)) return 1;
  const fs::path dir = source.parent_path();
  const std::string stem = source.stem().string();
  const fs::path normalised = dir / (stem + ".pa"), c_file = dir / (stem + ".c");
  const fs::path exe = (settings.output.empty() ? dir / stem : fs::absolute(settings.output)).lexically_normal();
  if (!fs::is_directory(exe.parent_path()) || fs::is_directory(exe)) {
    fprintf(stderr, "xlat: cannot write the executable %s: %s\n", exe.c_str(),
            fs::is_directory(exe) ? "a folder has that name" : "its folder is not there");
    return 1;
  }
  std::error_code same_ec;
  if (fs::equivalent(exe, source, same_ec) || exe == normalised.lexically_normal() ||
      exe == c_file.lexically_normal()) {
    fprintf(stderr, "xlat: the executable %s would overwrite a file of the translation\n", exe.c_str());
    return 1;
  }
  const std::set<fs::path> before = listing(dir);
  const bool exe_existed = fs::exists(exe);
  std::set<fs::path> kept_c;  // with -c: the C files, which stay beside the program

  // Pass one's line maps (NAME.map beside prog.pa and the include outputs) are needed until
  // pass two's messages are shown.
  auto line_map = [&](const std::string& name) {
    return name.size() > 5 && name.compare(name.size() - 4, 4, ".map") == 0 &&
           (name == normalised.filename().string() + ".map" || name[name.size() - 5] == '2' ||
            name[name.size() - 5] == '3');
  };
  auto cleanup = [&](bool maps_only = false) {
    if (keep) return;
    for (const fs::path& f : listing(dir)) {
      if (before.count(f) || kept_c.count(f) || (dir / f).lexically_normal() == exe) continue;
      std::string name = f.string();
      bool include_output = !name.empty() && (name.back() == '2' || name.back() == '3');
      if (line_map(name) || (!maps_only && (f == normalised.filename() || f == c_file.filename() || include_output)))
        fs::remove(dir / f);
    }
  };
  // Ended by a signal: what xlat made goes, and xlat ends as the signal asks.
  auto end_if_signalled = [&] {
    if (!ending_signal) return;
    int sig = ending_signal;
    keep = false;
    kept_c.clear();
    cleanup();
    std::error_code ec;
    if (!exe_existed) fs::remove(exe, ec);
    signal(sig, SIG_DFL);
    raise(sig);
  };
  // With -v, each command as it could be typed.
  auto announce = [&](const char* what, const std::vector<std::string>& command) {
    if (verbose)
      fprintf(stderr, "xlat: %s: cd %s && %s\n", what, shell_quoted(dir.string()).c_str(),
              command_line(command).c_str());
  };
  // The passes' diagnostics at the lines and columns of the program's source (diagnostics.h).
  auto show = [&](const Result& r, int pass) {
    std::string out = verbose ? r.out : without_noise(r.out);
    if (pass == 2) out = diagnostics::from_pass_two(out, dir, verbose);
    if (!out.empty() && out.back() == '\r' && !r.err.empty()) out += '\n';  // after the counts
    fputs(out.c_str(), stderr);
    fputs(pass == 1 ? diagnostics::from_pass_one(r.err, dir, verbose, r.status == 0).c_str() : r.err.c_str(), stderr);
  };
  // A later stage rejected what an earlier one wrote: the files stay for the report.
  auto translator_fault = [&](const std::string& what, const std::string& messages, const char* marker) {
    fprintf(stderr, "xlat: %s\n", what.c_str());
    show_offending_line(dir, messages, marker);
    fprintf(stderr,
            "xlat: the intermediate files are kept: %s and %s beside the program.\n"
            "xlat: a valid Turbo Pascal program that gets this far shows a fault of the translator;\n"
            "      please report it with the program.\n",
            normalised.filename().c_str(), c_file.filename().c_str());
  };

  for (int sig : {SIGINT, SIGTERM, SIGHUP}) signal(sig, pass_signal_on);
  const std::vector<std::string> pass_one{tools.xlat1.string(), "-m", as_argument(source), as_argument(normalised)};
  announce("pass one", pass_one);
  Result p1 = run_captured(pass_one, dir);
  end_if_signalled();
  show(p1, 1);
  if (p1.status != 0) {
    fprintf(stderr, "xlat: pass one failed for %s\n", source.c_str());
    cleanup();
    return 1;
  }
  // Pass two's command line: its options go here, before the file names.
  std::vector<std::string> pass_two{tools.xlat2.string()};
  if (settings.debug_info) pass_two.push_back("-g");  // #line directives: the program's lines
  pass_two.push_back(as_argument(normalised));
  pass_two.push_back(as_argument(c_file));
  announce("pass two", pass_two);
  Result p2 = run_captured(pass_two, dir);
  end_if_signalled();
  show(p2, 2);
  cleanup(true);
  // Errors of the program that only pass two, which knows the types, can see (shown above).
  // A call with too few or too many parameters is one too, though pass two only warns of it.
  static const char* const program_errors[] = {
      " ERROR Type mismatch", " ERROR Integer variable expected", " ERROR A CONST parameter cannot be assigned",
      " ERROR A constant cannot be assigned", " ERROR Pointer variable expected",
      " WARNING incorrect number of parameters."};
  for (const char* e : program_errors) {
    if (p2.out.find(e) == std::string::npos) continue;
    cleanup();
    return 1;
  }
  if (p2.status != 0) {
    translator_fault("pass two rejected " + normalised.string() + ", which pass one wrote from " +
                         source.filename().string(),
                     p2.out, " ERROR ");
    return 1;
  }
  // -c, --emit-c DIR: the C files stay beside the program, or are copied into DIR, and the
  // command that compiles them is printed.
  if (settings.emit != Settings::build) {
    const std::vector<fs::path> written = c_files_of(dir, c_file.filename());
    std::error_code ec;
    fs::path into = settings.emit == Settings::c_into ? fs::absolute(settings.emit_dir).lexically_normal() : dir;
    fs::create_directories(into, ec);
    if (fs::equivalent(into, dir, ec)) {
      into = dir;
      kept_c.insert(written.begin(), written.end());
    }
    for (const fs::path& f : written) {
      if (into == dir) break;
      fs::create_directories((into / f).parent_path(), ec);
      if (!ec) fs::copy_file(dir / f, into / f, fs::copy_options::overwrite_existing, ec);
      if (ec) {
        fprintf(stderr, "xlat: cannot write %s: %s\n", (into / f).c_str(), ec.message().c_str());
        cleanup();
        return 1;
      }
    }
    cleanup();
    printf("%s\n", command_line(c_compiler_command(settings, tools, (into / c_file.filename()).lexically_normal().string(),
                                                   exe.string()))
                       .c_str());
    return 0;
  }
  const std::vector<std::string> compile =
      c_compiler_command(settings, tools, as_argument(c_file), exe.string());
  announce("C compiler", compile);
  Result comp = run_captured(compile, dir);
  end_if_signalled();
  fputs(comp.out.c_str(), stderr);
  fputs(comp.err.c_str(), stderr);
  if (comp.status != 0) {
    translator_fault("the C compiler rejected " + c_file.string() + ", which the passes wrote from " +
                         source.filename().string(),
                     comp.err, ": error:");
    return 1;
  }
  cleanup();
  if (!settings.run) return 0;
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) signal(sig, SIG_DFL);
  setenv("XLT_SHOW_PICTURES", "1", 1);  // the program names each picture it writes
  std::vector<char*> args{const_cast<char*>(exe.c_str())};
  for (std::string& a : program_args) args.push_back(a.data());
  args.push_back(nullptr);
  execv(exe.c_str(), args.data());
  fprintf(stderr, "xlat: cannot run %s: %s\n", exe.c_str(), strerror(errno));
  return 1;
}
