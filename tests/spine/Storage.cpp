/*
 * Makes an empty temporary folder named by process id and serial number, and deletes it with the
 * object.
 */
#include "tests/spine/Storage.hpp"

#include <unistd.h>

#include <atomic>
#include <string>
#include <system_error>

namespace spinetest {

Storage::Storage() {
    static std::atomic<int> serial{0};
    path = std::filesystem::temp_directory_path() /
           ("quenbrook-spine-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
}

Storage::~Storage() {
    // A failed removal is ignored instead of throwing from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace spinetest
