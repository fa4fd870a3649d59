#pragma once
// A program started for a measurement, its output read line by line as it comes (on a thread
// of its own, so that the program never waits on a full pipe), and what the system counts for
// it: CPU time (all its threads) and resident memory.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <mutex>
#include <thread>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace bench {

class ChildProcess {
public:
    // Starts `args` (the program first) with `env` added to this process's environment (and
    // SDL's silent sound driver unless one is named); the child's standard output and error
    // both come through the lines it is asked about.
    ChildProcess(const std::vector<std::string>& args, const std::vector<std::string>& env = {}) {
        started_ = std::chrono::steady_clock::now();
        int out[2];
        if (pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::vector<std::string> argStore = args, envStore;
        for (char** e = environ; *e; ++e) envStore.emplace_back(*e);
        for (const auto& e : env) envStore.push_back(e);
        if (!std::getenv("SDL_AUDIODRIVER")) envStore.emplace_back("SDL_AUDIODRIVER=dummy");
        std::vector<char*> argv, envp;
        for (auto& a : argStore) argv.push_back(a.data());
        for (auto& e : envStore) envp.push_back(e.data());
        argv.push_back(nullptr);
        envp.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        FILE* in = fdopen(out[0], "r");
        reader_ = std::thread([this, in] {
            char buffer[512];
            while (in && std::fgets(buffer, sizeof buffer, in)) {
                std::lock_guard<std::mutex> lock(mutex_);
                lines_.push_back({buffer, secondsSinceStart()});
            }
            if (in) std::fclose(in);
            std::lock_guard<std::mutex> lock(mutex_);
            ended_ = true;
        });
    }
    ~ChildProcess() {
        Stop();
        if (reader_.joinable()) reader_.join();
    }
    bool running() const { return pid_ > 0; }

    // Seconds from the start to the first line starting with `prefix`, waiting up to
    // `timeout` seconds for it; negative when it never came.
    double WaitFor(const std::string& prefix, double timeout, std::string* found = nullptr) {
        for (std::size_t seen = 0;;) {
            {
                std::lock_guard<std::mutex> lock(mutex_);
                for (; seen < lines_.size(); ++seen)
                    if (lines_[seen].text.compare(0, prefix.size(), prefix) == 0) {
                        if (found) *found = lines_[seen].text;
                        return lines_[seen].at;
                    }
                if (ended_) return -1.0;
            }
            if (secondsSinceStart() > timeout) return -1.0;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    // How many lines starting with `prefix` came between `from` and `to` seconds after the start.
    int Count(const std::string& prefix, double from, double to) {
        std::lock_guard<std::mutex> lock(mutex_);
        int n = 0;
        for (const Line& l : lines_) n += (l.at >= from && l.at < to && l.text.compare(0, prefix.size(), prefix) == 0);
        return n;
    }
    void SleepUntil(double secondsAfterStart) const {
        const double left = secondsAfterStart - secondsSinceStart();
        if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
    }
    double secondsSinceStart() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    }

    // CPU seconds used so far, by every thread of the process.
    double CpuSeconds() const {
        std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
        std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        const auto close = text.rfind(')');
        if (close == std::string::npos) return 0.0;
        std::istringstream fields(text.substr(close + 2));
        std::string field;
        long utime = 0, stime = 0;
        for (int i = 3; fields >> field; ++i) {
            if (i == 14) utime = std::atol(field.c_str());
            if (i == 15) {
                stime = std::atol(field.c_str());
                break;
            }
        }
        return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
    }
    // Resident memory in MB ("Rss:" of the process's summary).
    double ResidentMb() const { return SummaryMb("Rss:"); }
    // Anonymous memory (heaps, rasters in memory, the GL driver's buffers), in MiB.
    double AnonymousMb() const { return SummaryMb("Anonymous:"); }
    // A figure of the process's memory summary, in MiB.
    double SummaryMb(const std::string& key) const {
        std::ifstream summary("/proc/" + std::to_string(pid_) + "/smaps_rollup");
        for (std::string line; std::getline(summary, line);)
            if (line.compare(0, key.size(), key) == 0)
                return static_cast<double>(std::atol(line.c_str() + key.size())) / 1024.0;
        return 0.0;
    }
    // Ends the process (if it has not ended) and waits for it.
    void Stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    // Waits for the process to end by itself.
    void Wait() {
        if (pid_ <= 0) return;
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    struct Line {
        std::string text;
        double at;
    };
    pid_t pid_ = -1;
    std::chrono::steady_clock::time_point started_;
    std::mutex mutex_;
    std::vector<Line> lines_;
    bool ended_ = false;
    std::thread reader_;
};

}  // namespace bench
