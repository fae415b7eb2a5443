// The one child process this program started (a run of the game), found as the kernel
// lists the children of the calling thread; 0 when there is none. And what it has used.
#pragma once

#include <sys/syscall.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace crashsave {

inline pid_t childProcess() {
    std::ifstream children("/proc/self/task/" + std::to_string(::syscall(SYS_gettid)) + "/children");
    pid_t pid = 0;
    children >> pid;
    return pid;
}

// The processor time a process has used so far, in seconds; 0 when it cannot be read.
inline double cpuSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const auto close = text.rfind(')');  // the name, in brackets, may hold blanks
    if (close == std::string::npos) return 0;
    std::istringstream fields(text.substr(close + 2));
    std::string skip;
    for (int i = 3; i < 14; ++i) fields >> skip;  // state … cmajflt
    double user = 0, system = 0;
    fields >> user >> system;
    return (user + system) / double(::sysconf(_SC_CLK_TCK));
}

}  // namespace crashsave
