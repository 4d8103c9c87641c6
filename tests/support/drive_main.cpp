/*
 * Reads commands from standard input and runs them on one driver until the input ends. It exits
 * with 2 for wrong arguments and with 1 when an exception gets out.
 */
#include <iostream>

#include "main/game.h"
#include "tests/support/commands.h"

int main(int argc, char** argv) {
    using namespace quibbix;
    if (argc != 3 || argv[1] != std::string_view("--home")) {
        std::cerr
            << "usage: quibbix-drive --home DIR\nReads one JSON command a line and answers each with the screen.\n";
        return 2;
    }
    try {
        Driver driver(argv[2], makeGame);
        for (std::string line; std::getline(std::cin, line);) {
            // `std::endl` flushes, so a program at the other end of a pipe can read each answer
            // before it sends its next command. An empty line gets no answer.
            if (!line.empty()) std::cout << runCommand(driver, line) << std::endl;
        }
        // What the last command sent, an exit's report say, still gets out.
        driver.wait(0ms);
    } catch (const std::exception& error) {
        std::cerr << "quibbix-drive: " << error.what() << '\n';
        return 1;
    }
}
