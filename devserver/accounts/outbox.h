#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

namespace quibbix::devserver {

struct Mail {
    std::string to;
    std::string subject;
    std::string text;
    std::string link;
};

/// Stands in for a mail server: a mail is a numbered text file, and its link is printed.
class Outbox {
public:
    Outbox(std::filesystem::path folder, std::ostream& terminal);

    void send(const Mail& mail);

private:
    std::filesystem::path folder_;
    std::ostream& terminal_;
    int lastNumber_ = 0;
};

}  // namespace quibbix::devserver
