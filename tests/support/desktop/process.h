#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace quibbix {

using Words = std::vector<std::string>;

/// Another program. It is stopped when this object goes, or when this process dies.
class Process {
public:
    /// `variables` are "NAME=value", on top of this process's own. What it prints goes to `console`, if named.
    explicit Process(Words command, Words variables = {}, const std::filesystem::path& console = {});
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t id() const { return id_; }
    /// As a shell would give it. Nothing while the program runs.
    std::optional<int> status();
    int awaitStatus();

private:
    std::string name_;
    pid_t id_ = 0;
    std::optional<int> status_;
};

/// Whether the condition came true in that much real time.
bool comesTrue(const std::function<bool()>& condition, std::chrono::seconds limit);
/// Has patience enough for a busy machine, and then throws.
void await(const std::string& what, const std::function<bool()>& condition);

}  // namespace quibbix
