// xlat: translates a Turbo Pascal program with both passes, compiles the C with the run-time
// library and, with --run, runs it.
//
//   xlat [options] prog.pas              writes the executable prog beside prog.pas
//   xlat [options] --run prog.pas [args] also runs it with args and standard input
//   options: -v, --keep, -O0 or -O2, -g
//
// The C is compiled with -O2 unless -O0 is given; -g adds debugging information (with --keep,
// the C stays for the debugger).  CC chooses the C compiler (cc by default) and XLT_CFLAGS
// adds options to it, after these.
// The passes run in the program's folder, so include files resolve as they do for the passes
// themselves.  Their progress lines are hidden unless -v is given; their diagnostics are
// shown.  Intermediate files (prog.pa, prog.c, include outputs) are removed unless --keep.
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

int usage() {
  fputs("usage: xlat [-v] [--keep] [-O0|-O2] [-g] prog.pas\n"
        "       xlat [-v] [--keep] [-O0|-O2] [-g] --run prog.pas [arguments]\n"
        "  -O2 compiles the C optimised (the default), -O0 not; -g adds debugging information\n",
        stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  bool verbose = false, keep = false, run = false, debug_info = false;
  std::string optimisation = "-O2";
  int i = 1;
  for (; i < argc && argv[i][0] == '-'; ++i) {
    std::string opt = argv[i];
    if (opt == "-v") verbose = true;
    else if (opt == "--keep") keep = true;
    else if (opt == "--run") run = true;
    else if (opt == "-O0" || opt == "-O2") optimisation = opt;
    else if (opt == "-g") debug_info = true;
    else return usage();
  }
  if (i >= argc) return usage();
  fs::path source = fs::absolute(argv[i]);
  std::vector<std::string> program_args(argv + i + 1, argv + argc);
  if (!run && !program_args.empty()) return usage();
  if (!fs::exists(source)) {
    fprintf(stderr, "xlat: cannot find %s\n", source.c_str());
    return 1;
  }
  const fs::path dir = source.parent_path();
  const std::string stem = source.stem().string();
  const fs::path normalised = dir / (stem + ".pa"), c_file = dir / (stem + ".c"), exe = dir / stem;
  const std::set<fs::path> before = listing(dir);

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
      if (before.count(f) || f == exe.filename()) continue;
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
    cleanup();
    std::error_code ec;
    if (!before.count(exe.filename())) fs::remove(exe, ec);
    signal(sig, SIG_DFL);
    raise(sig);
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
  Result p1 = run_captured({XLAT1_PATH, "-m", source.filename().string(), normalised.filename().string()}, dir);
  end_if_signalled();
  show(p1, 1);
  if (p1.status != 0) {
    fprintf(stderr, "xlat: pass one failed for %s\n", source.c_str());
    cleanup();
    return 1;
  }
  std::vector<std::string> pass_two{XLAT2_PATH, normalised.filename().string(), c_file.filename().string()};
  if (debug_info) pass_two.insert(pass_two.begin() + 1, "-g");  // #line directives: the program's lines
  Result p2 = run_captured(pass_two, dir);
  end_if_signalled();
  show(p2, 2);
  cleanup(true);
  // Errors of the program that only pass two, which knows the types, can see.
  static const char* const program_errors[] = {
      " ERROR Type mismatch", " ERROR Integer variable expected", " ERROR A CONST parameter cannot be assigned"};
  for (const char* e : program_errors) {
    if (p2.status == 0 || p2.out.find(e) == std::string::npos) continue;
    cleanup();
    return 1;
  }
  if (p2.status != 0) {
    translator_fault("pass two rejected " + normalised.string() + ", which pass one wrote from " +
                         source.filename().string(),
                     p2.out, " ERROR ");
    return 1;
  }
  // CC names the C compiler; XLT_CFLAGS adds options (blank-separated), for example the
  // sanitizers a sanitized run-time library needs.
  const char* cc = getenv("CC");
  // Optimised C keeps the meaning it has unoptimised: integer arithmetic wraps, storage seen
  // through another type (absolute, variant records) is not assumed apart, and a recursive
  // call stays a call, so that recursion without end ends in the stack overflow error.  The
  // larger bound of inlining lets a small recursive routine (a tree's insertion) take a few of
  // its levels into itself; each level still takes its stack.
  std::vector<std::string> compile{cc && *cc ? cc : "cc", "-std=gnu89", "-funsigned-char", "-w",
                                   optimisation, "-fwrapv", "-fno-strict-aliasing",
                                   "-fno-optimize-sibling-calls", "-I" XLT_INCLUDE_DIR};
  if (optimisation == "-O2") compile.push_back("--param=max-inline-insns-auto=30");
  if (debug_info) compile.push_back("-g");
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
  for (const std::string& a : {c_file.filename().string(), std::string(XLT_LIBRARY), std::string("-lpng"), std::string("-lm"),
                               std::string("-o"), exe.string()})
    compile.push_back(a);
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
  if (!run) return 0;
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) signal(sig, SIG_DFL);
  setenv("XLT_SHOW_PICTURES", "1", 1);  // the program names each picture it writes
  std::vector<char*> args{const_cast<char*>(exe.c_str())};
  for (std::string& a : program_args) args.push_back(a.data());
  args.push_back(nullptr);
  execv(exe.c_str(), args.data());
  fprintf(stderr, "xlat: cannot run %s: %s\n", exe.c_str(), strerror(errno));
  return 1;
}
