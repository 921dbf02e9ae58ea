// What every fuzz target shares: a private folder that is made once per process and emptied
// before each input, and checks that a run gave back what it took (open files, the folder's
// temporary files).  A broken check aborts, which libFuzzer reports as a finding.
#pragma once

#include <dirent.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace fuzz {

// The folder lives under $TMPDIR (or /tmp) and is removed when the process exits normally.
class Workspace {
 public:
  explicit Workspace(const char* tag) {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/tp3c-fuzz-" + tag + "-XXXXXX";
    if (!mkdtemp(pattern.data())) {
      std::perror("fuzz: mkdtemp");
      std::abort();
    }
    path_ = pattern;
    for_exit() = path_;  // made before the handler is registered, so it is destroyed after it runs
    std::atexit(remove_at_exit);
  }

  const std::filesystem::path& path() const { return path_; }

  // Removes everything in the folder, leaving it empty.
  void clear() const {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(path_, ec)) std::filesystem::remove_all(e.path(), ec);
  }

  // Names in the folder whose first characters are `prefix` and whose length is `length`.
  int count(std::string_view prefix, size_t length) const {
    int n = 0;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(path_, ec)) {
      std::string name = e.path().filename().string();
      if (name.size() == length && name.compare(0, prefix.size(), prefix) == 0) ++n;
    }
    return n;
  }

 private:
  static std::filesystem::path& for_exit() {
    static std::filesystem::path p;
    return p;
  }
  static void remove_at_exit() {
    std::error_code ec;
    std::filesystem::remove_all(for_exit(), ec);
  }

  std::filesystem::path path_;
};

// The number of file descriptors open in this process.
inline int open_descriptors() {
  int n = 0;
  if (DIR* d = opendir("/proc/self/fd")) {
    while (readdir(d)) ++n;
    closedir(d);
  }
  return n;
}

[[noreturn]] inline void check_failed(const char* what) {
  std::fprintf(stderr, "fuzz: %s\n", what);
  std::abort();
}

// Abort when the code under test left a descriptor open.
class DescriptorCheck {
 public:
  DescriptorCheck() : before_(open_descriptors()) {}
  void verify() const {
    if (open_descriptors() > before_) check_failed("a file was left open by the run");
  }

 private:
  int before_;
};

}  // namespace fuzz
