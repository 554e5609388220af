#pragma once

// The game binary, run headless on a script with its own data directory, as a player's device
// would run it: its output is read line by line as it comes, and it can be killed (or sent
// another signal) at any line.

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// The game's exit statuses: no window, no data directory of its own or another copy on it; a
// script or command line it refuses; a run ended by a signal (plus its number).
constexpr int kCannotStartExitCode = 1;
constexpr int kScriptErrorExitCode = 2;
constexpr int kSignalExitBase = 128;

struct GameRun {
    std::vector<std::string> lines; // stdout, without the line ends
    std::string log;                // stderr
    bool killed = false;            // the launch's signal was sent
    int exitCode = -1;
};

// True from `killNow` (called after each line) sends the launch's signal; the lines already
// written are still read to the end.
using KillDecision = std::function<bool(const std::vector<std::string>& lines)>;

// How the game is started.
struct GameLaunch {
    GameLaunch() = default;
    explicit GameLaunch(std::filesystem::path dataDirectory) : data(std::move(dataDirectory)) {}

    std::filesystem::path data;  // VELMORA_DATA_DIR; empty: unset
    std::filesystem::path files; // where the script and the log are written; empty: data
    std::string name = "run";    // of those files, so several runs can share a folder
    bool headless = true;
    std::vector<std::string> arguments; // after --headless and --script
    // Set for the run; none unsets.
    std::vector<std::pair<std::string, std::optional<std::string>>> environment;
    int signal = SIGKILL;
};

namespace detail {

[[noreturn]] inline void ExecGame(const GameLaunch& launch, const std::filesystem::path& script,
                                  int out, const std::filesystem::path& log) {
    dup2(out, STDOUT_FILENO);
    const int err = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(err, STDERR_FILENO);
    if (launch.data.empty()) {
        unsetenv("VELMORA_DATA_DIR");
    } else {
        setenv("VELMORA_DATA_DIR", launch.data.c_str(), 1);
    }
    setenv("ALSOFT_DRIVERS", "null", 1);
    for (const auto& [name, value] : launch.environment) {
        if (value) {
            setenv(name.c_str(), value->c_str(), 1);
        } else {
            unsetenv(name.c_str());
        }
    }
    std::vector<std::string> words = {VELMORA_BINARY};
    if (launch.headless) {
        words.emplace_back("--headless");
    }
    words.insert(words.end(), {"--script", script.string()});
    words.insert(words.end(), launch.arguments.begin(), launch.arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    execv(VELMORA_BINARY, argv.data());
    _exit(127);
}

inline std::string ReadAll(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

} // namespace detail

inline GameRun RunGame(const GameLaunch& launch, const std::string& script,
                       const KillDecision& killNow = {}) {
    const std::filesystem::path folder = launch.files.empty() ? launch.data : launch.files;
    const std::filesystem::path scriptFile = folder / (launch.name + ".script");
    const std::filesystem::path logFile = folder / (launch.name + ".log");
    std::ofstream(scriptFile) << script;
    GameRun run;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return run;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipeEnds[0]);
        detail::ExecGame(launch, scriptFile, pipeEnds[1], logFile);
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
            kill(pid, launch.signal);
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

inline GameRun RunGame(const std::filesystem::path& data, const std::string& script,
                       const KillDecision& killNow = {}) {
    return RunGame(GameLaunch(data), script, killNow);
}

// The lines of a run, each ended by a line break, as one text.
inline std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

} // namespace testing_support
