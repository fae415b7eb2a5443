#pragma once
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace host {

// The application storage directory where the save lives: SDL's per-user folder of the
// program (<data>/<owner>/<application>), or the folder given on the command line.
// Either is created when absent.
class StorageDirectory {
public:
    struct Error : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // Throws Error when the folder cannot be found or created.
    static std::filesystem::path resolve(const std::optional<std::filesystem::path>& override,
                                         const std::string& owner, const std::string& application);
};

}  // namespace host
