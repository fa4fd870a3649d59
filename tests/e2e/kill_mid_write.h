#pragma once
// Kills a process in the middle of writing a file, many times over, and hands each file left
// behind to the caller's check: a durable write must always leave a whole file holding the
// last write that completed, or the one after it.
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/files/json.h"

namespace e2e {

inline int CrashRounds() {
    const char* env = std::getenv("DRESSUP_CRASH_ROUNDS");
    const int n = env ? std::atoi(env) : 0;
    return n > 0 ? n : 40;
}

// `write(n)` writes the n-th record (n = 1, 2, 3, ...) in a child process; `check` gets the
// parsed file and the number of writes that completed before the kill.
inline void KillMidWrites(const std::string& file, const std::function<void(std::int32_t)>& write,
                          const std::function<void(const engine::Json&, std::int32_t)>& check) {
    std::mt19937 rng(12345);
    for (int round = 0; round < CrashRounds(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            for (std::int32_t n = 1;; ++n) {
                write(n);
                if (::write(fds[1], &n, sizeof n) != sizeof n) ::_exit(3);
            }
        }
        ::close(fds[1]);
        // Let a random number of writes complete, then kill the child somewhere in the next.
        const int wanted = std::uniform_int_distribution<int>(1, 6)(rng);
        std::int32_t completed = 0;
        for (int i = 0; i < wanted; ++i) ASSERT_EQ(::read(fds[0], &completed, sizeof completed), static_cast<ssize_t>(sizeof completed));
        // A little more work on this side lands the kill at a different point of each write.
        volatile unsigned spin = 0;
        for (unsigned i = std::uniform_int_distribution<unsigned>(0, 200000)(rng); i > 0; --i) spin = spin + i;
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // Writes that completed before the kill but were not read yet count as completed too.
        std::int32_t more = 0;
        while (::read(fds[0], &more, sizeof more) == static_cast<ssize_t>(sizeof more)) completed = more;
        ::close(fds[0]);

        std::ifstream in(file, std::ios::binary);
        ASSERT_TRUE(in) << "no file";
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        const auto doc = engine::Json::parse(text, nullptr, false);
        ASSERT_TRUE(doc.is_object()) << "torn file:\n" << text.substr(0, 200);
        check(doc, completed);
    }
}

}  // namespace e2e
