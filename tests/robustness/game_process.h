#pragma once

// The game binary, run headless on a script with its own data directory, as a player's device
// would run it: its output is read line by line as it comes, and it can be killed at any line.

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

struct GameRun {
    std::vector<std::string> lines; // stdout, without the line ends
    std::string log;                // stderr
    bool killed = false;
    int exitCode = -1;
};

// True from `killNow` (called after each line) sends SIGKILL; the lines already written are
// still read to the end.
using KillDecision = std::function<bool(const std::vector<std::string>& lines)>;

namespace detail {

[[noreturn]] inline void ExecGame(const std::filesystem::path& data,
                                  const std::filesystem::path& script, int out,
                                  const std::filesystem::path& log) {
    dup2(out, STDOUT_FILENO);
    const int err = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(err, STDERR_FILENO);
    setenv("VELMORA_DATA_DIR", data.c_str(), 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    execl(VELMORA_BINARY, VELMORA_BINARY, "--headless", "--script", script.c_str(), nullptr);
    _exit(127);
}

inline std::string ReadAll(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

} // namespace detail

inline GameRun RunGame(const std::filesystem::path& data, const std::string& script,
                       const KillDecision& killNow = {}) {
    const std::filesystem::path scriptFile = data / "run.script";
    const std::filesystem::path logFile = data / "run.log";
    std::ofstream(scriptFile) << script;
    GameRun run;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return run;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipeEnds[0]);
        detail::ExecGame(data, scriptFile, pipeEnds[1], logFile);
    }
    close(pipeEnds[1]);
    FILE* out = fdopen(pipeEnds[0], "r");
    char buffer[256];
    while (fgets(buffer, sizeof buffer, out) != nullptr) {
        std::string line(buffer);
        if (!line.empty() && line.back() == '\n') {
            line.pop_back();
        }
        run.lines.push_back(std::move(line));
        if (!run.killed && killNow && killNow(run.lines)) {
            kill(pid, SIGKILL);
            run.killed = true;
        }
    }
    fclose(out);
    int status = 0;
    waitpid(pid, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.log = detail::ReadAll(logFile);
    return run;
}

} // namespace testing_support
