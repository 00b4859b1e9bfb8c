#include "engine/core/log.h"

#include <gtest/gtest.h>

namespace vesk {
namespace {

// What comes from outside, a server's text or a save's, must not start a line of its own in the log, nor
// speak to the terminal that shows it.
TEST(Log, ControlBytesAreWrittenOut) {
    const std::pair<std::string, std::string> cases[]{
        {"45", "45"},
        {"Привет, водитель", "Привет, водитель"},
        {"1\nerror: forged", "1\\nerror: forged"},
        {"a\r\tb", "a\\r\\tb"},
        {"\x1b[2J\x1b]0;title\x07", "\\x1b[2J\\x1b]0;title\\x07"},
        {std::string("nul\0end", 7), "nul\\x00end"},
        {"del\x7f", "del\\x7f"},
        {"\xc2\x9b"
         "31m",
         "\\xc2\\x9b31m"},  // the one-letter escape of a terminal, as UTF-8
        {"\x9b"
         "31m \xc3",
         "\\x9b31m \\xc3"},          // bytes that are no letter
        {"\xc0\x8a", "\\xc0\\x8a"},  // a newline spelled long
        {"\xef\xbf\xbd", "\xef\xbf\xbd"},
    };
    Log log;
    for (const auto& [sent, logged] : cases) {
        log.info("{}", sent);
        EXPECT_EQ(log.recent().back().text, logged);
    }
}

}  // namespace
}  // namespace vesk
