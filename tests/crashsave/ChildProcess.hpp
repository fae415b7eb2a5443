// The one child process this program started (a run of the game), found as the kernel
// lists the children of the calling thread; 0 when there is none.
#pragma once

#include <sys/syscall.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace crashsave {

inline pid_t childProcess() {
    std::ifstream children("/proc/self/task/" + std::to_string(::syscall(SYS_gettid)) + "/children");
    pid_t pid = 0;
    children >> pid;
    return pid;
}

}  // namespace crashsave
