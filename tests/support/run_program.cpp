/*
 * Starts a program with posix_spawn, its standard input, output and error tied to three pipes, and
 * serves all three from one poll loop. Input is fed while output is drained, so neither side waits
 * forever on a full pipe; the child is then reaped and its end encoded as a status. expect_run
 * wraps one run in GoogleTest expectations, and temp_dir hands out numbered subdirectories of one
 * per-process root.
 */
#include "run_program.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace contest::testing {
namespace {

// Reads errno, so it must run straight after the call that failed, before anything else can change
// errno.
void check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

}  // namespace

std::string program_path(const std::string& program) {
  if (program.find('/') != std::string::npos) return program;
  return std::string(CONTEST_BIN_DIR) + "/" + program;
}

RunResult run_program(const std::string& program, const std::vector<std::string>& args, const std::string& input) {
  // A closed reader must not kill the test: the program may exit before reading all input.
  signal(SIGPIPE, SIG_IGN);

  int in_pipe[2], out_pipe[2], err_pipe[2];
  // Close-on-exec keeps the parent's pipe ends out of the child; only the dup2 copies on 0, 1 and
  // 2 survive, so the child never holds the write end of its own standard input and does see end
  // of file.
  check(pipe2(in_pipe, O_CLOEXEC) == 0, "pipe");
  check(pipe2(out_pipe, O_CLOEXEC) == 0, "pipe");
  check(pipe2(err_pipe, O_CLOEXEC) == 0, "pipe");

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in_pipe[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out_pipe[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err_pipe[1], 2);

  const std::string path = program_path(program);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(path.c_str()));
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  pid_t pid;
  // posix_spawn returns the error number instead of setting errno, which is why the message below
  // uses strerror(spawned) rather than check.
  const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must drop the child's ends: while it held a write end of out_pipe or err_pipe, read
  // would never return 0 and the loop below would not end.
  close(in_pipe[0]);
  close(out_pipe[1]);
  close(err_pipe[1]);
  if (spawned != 0) {
    close(in_pipe[1]);
    close(out_pipe[0]);
    close(err_pipe[0]);
    throw std::runtime_error("cannot start " + path + ": " + std::strerror(spawned));
  }

  RunResult result;
  size_t written = 0;
  int in_fd = in_pipe[1];
  if (input.empty()) {
    close(in_fd);
    in_fd = -1;
  } else {
    // Non-blocking, a write larger than the pipe's free room returns a partial count instead of
    // stalling while the child is itself blocked on a full output pipe.
    fcntl(in_fd, F_SETFL, O_NONBLOCK);
  }
  bool out_open = true, err_open = true;
  char buffer[1 << 16];
  while (out_open || err_open || in_fd >= 0) {
    pollfd fds[3];
    int count = 0;
    if (out_open) fds[count++] = {out_pipe[0], POLLIN, 0};
    if (err_open) fds[count++] = {err_pipe[0], POLLIN, 0};
    if (in_fd >= 0) fds[count++] = {in_fd, POLLOUT, 0};
    if (poll(fds, count, -1) < 0) {
      if (errno == EINTR) continue;
      check(false, "poll");
    }
    for (int i = 0; i < count; ++i) {
      // revents also carries POLLHUP and POLLERR, so a closed pipe is still visited and its read
      // returns 0 or its write fails.
      if (fds[i].revents == 0) continue;
      if (fds[i].fd == in_fd) {
        const ssize_t n = write(in_fd, input.data() + written, input.size() - written);
        if (n > 0) written += static_cast<size_t>(n);
        if (n < 0 && errno != EAGAIN && errno != EINTR) written = input.size();  // reader gone
        if (written == input.size()) {
          close(in_fd);
          in_fd = -1;
        }
        continue;
      }
      const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        (fds[i].fd == out_pipe[0] ? result.out : result.err).append(buffer, static_cast<size_t>(n));
      } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
        (fds[i].fd == out_pipe[0] ? out_open : err_open) = false;
      }
    }
  }
  close(out_pipe[0]);
  close(err_pipe[0]);

  int status = 0;
  while (waitpid(pid, &status, 0) < 0) check(errno == EINTR, "waitpid");
  // A child ended by SIGABRT, signal 6, thus gives 134.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

void expect_run(const std::string& program, const std::vector<std::string>& args, const std::string& input,
                const Outcome& expected) {
  const RunResult r = run_program(program, args, input);
  const std::string shown = input.size() <= 200 ? ::testing::PrintToString(input) : "a long input";
  EXPECT_EQ(r.out, expected.out) << program << " on " << shown;
  EXPECT_EQ(r.err, expected.err) << program << " on " << shown;
  EXPECT_EQ(r.status, expected.status) << program << " on " << shown;
}

std::string temp_dir() {
  static const std::filesystem::path root = [] {
    std::string templ = (std::filesystem::temp_directory_path() / "contest-test-XXXXXX").string();
    check(mkdtemp(templ.data()) != nullptr, "mkdtemp");
    std::filesystem::path made(templ);
    // A function-local static is destroyed at normal process exit, removing the whole root; an
    // abnormal end leaves it behind.
    static struct Remover {
      std::filesystem::path path;
      ~Remover() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
      }
    } remover{made};
    return made;
  }();
  static int counter = 0;
  auto dir = root / std::to_string(counter++);
  std::filesystem::create_directories(dir);
  return dir.string();
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "<absent>";
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

}  // namespace contest::testing
