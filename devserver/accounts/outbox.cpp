/*
 * Writes each mail to a numbered text file and then announces it on the terminal, with its link if
 * it has one.
 */
#include "devserver/accounts/outbox.h"

#include <fstream>
#include <stdexcept>

#include <fmt/core.h>

namespace quibbix::devserver {

Outbox::Outbox(std::filesystem::path folder, std::ostream& terminal) : folder_(std::move(folder)), terminal_(terminal) {
    std::filesystem::create_directories(folder_);
}

void Outbox::send(const Mail& mail) {
    std::filesystem::path path;
    // The count starts at 0 in each Outbox, so names left by earlier runs are skipped: after
    // 0001.txt and 0002.txt comes 0003.txt.
    do {
        path = folder_ / fmt::format("{:04}.txt", ++lastNumber_);
    } while (std::filesystem::exists(path));

    const std::string linkLine = mail.link.empty() ? "" : mail.link + '\n';
    std::ofstream file(path);
    // Flushed at once, so that a failed write shows in the check below, before the mail is
    // announced.
    file << fmt::format("To: {}\nSubject: {}\n\n{}\n{}", mail.to, mail.subject, mail.text, linkLine) << std::flush;
    if (!file) throw std::runtime_error("cannot write " + path.string());

    terminal_ << fmt::format("Mail to {}: {} ({})\n{}", mail.to, mail.subject, path.string(), linkLine) << std::flush;
}

}  // namespace quibbix::devserver
