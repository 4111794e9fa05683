#include "console.h"

#include <termios.h>
#include <unistd.h>

#include <cstdio>

namespace tovikal {

void ConsoleWrite(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

void WaitForKey() {
    char key = 0;
    if (isatty(STDIN_FILENO) == 1) {
        termios saved{};
        if (tcgetattr(STDIN_FILENO, &saved) == 0) {
            termios raw = saved;
            raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
            raw.c_cc[VMIN] = 1;
            raw.c_cc[VTIME] = 0;
            tcsetattr(STDIN_FILENO, TCSANOW, &raw);
            [[maybe_unused]] const ssize_t got = read(STDIN_FILENO, &key, 1);
            tcsetattr(STDIN_FILENO, TCSANOW, &saved);
            return;
        }
    }
    [[maybe_unused]] const ssize_t got = read(STDIN_FILENO, &key, 1);
}

}  // namespace tovikal
