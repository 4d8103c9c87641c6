/*
 * Runs another program as a child and follows it until it ends. The constructor forks and replaces
 * the child with the program, `status` collects its ending without blocking, and the destructor
 * and `awaitStatus` both poll through `status`. The polling helpers at the end take any condition.
 */
#include "tests/support/desktop/process.h"

#include <csignal>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quibbix {
namespace {

using namespace std::chrono_literals;

constexpr int notFound = 127;
constexpr int signalled = 128;

// The pointers lead into the strings of `words`, which must outlive them unchanged. The closing
// null is how exec finds the end of the list.
std::vector<char*> pointersTo(Words& words) {
    std::vector<char*> pointers;
    for (std::string& word : words) {
        pointers.push_back(word.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

Process::Process(Words command, Words variables, const std::filesystem::path& console) : name_(command.front()) {
    // Of two variables with one name, the first counts.
    for (char** own = environ; *own; ++own) {
        variables.emplace_back(*own);
    }
    const auto arguments = pointersTo(command);
    const auto environment = pointersTo(variables);
    // The descriptor itself closes on exec, but the copies that `dup2` makes in the child do not
    // carry that flag, so the program keeps its output.
    const int output = console.empty() ? -1 : open(console.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (!console.empty() && output < 0) throw std::runtime_error("cannot write " + console.string());
    id_ = fork();
    if (id_ != 0 && output >= 0) close(output);
    if (id_ < 0) throw std::runtime_error("cannot start " + name_);
    if (id_ > 0) return;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (output >= 0) {
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
    }
    // This returns only on failure. `_exit` then leaves without running the parent's exit handlers
    // or flushing its copied buffers a second time.
    execvpe(arguments.front(), arguments.data(), environment.data());
    _exit(notFound);
}

Process::~Process() {
    // Once `status` has collected the child, its id may go to another process, so no signal may be
    // sent after that.
    if (status()) return;
    kill(id_, SIGTERM);
    if (comesTrue([this] { return status().has_value(); }, 10s)) return;
    kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
}

std::optional<int> Process::status() {
    if (int ending = 0; !status_ && waitpid(id_, &ending, WNOHANG) == id_) {
        // A program killed by SIGTERM, which is 15, gives 128 + 15 = 143.
        status_ = WIFEXITED(ending) ? WEXITSTATUS(ending) : signalled + WTERMSIG(ending);
    }
    return status_;
}

int Process::awaitStatus() {
    await("the end of " + name_, [this] { return status().has_value(); });
    return status_.value_or(signalled);
}

bool comesTrue(const std::function<bool()>& condition, std::chrono::seconds limit) {
    const auto start = std::chrono::steady_clock::now();
    while (!condition()) {
        const auto waited = std::chrono::steady_clock::now() - start;
        if (waited > limit) return false;
        // A launch is timed to a hundredth, and a long wait still leaves the processor to others.
        std::this_thread::sleep_for(waited / 100);
    }
    return true;
}

void await(const std::string& what, const std::function<bool()>& condition) {
    if (!comesTrue(condition, 60s)) throw std::runtime_error("waited in vain for " + what);
}

}  // namespace quibbix
