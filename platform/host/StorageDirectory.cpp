/*
 * Settles on the save folder, either the caller's choice or SDL's preference path, creates it if
 * needed and returns its path.
 */
#include "platform/host/StorageDirectory.hpp"

#include <SDL.h>

#include <system_error>

namespace host {

std::filesystem::path StorageDirectory::resolve(const std::optional<std::filesystem::path>& override,
                                               const std::string& owner, const std::string& application) {
    std::filesystem::path dir;
    if (override) {
        dir = *override;
    } else {
        char* pref = SDL_GetPrefPath(owner.c_str(), application.c_str());
        if (!pref) throw Error(std::string("no storage directory: ") + SDL_GetError());
        dir = pref;
        // SDL allocated the string and dir holds its own copy by now, so it is given back with
        // SDL_free.
        SDL_free(pref);
    }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir)) {
        throw Error("cannot create the storage directory " + dir.string() +
                    (ec ? ": " + ec.message() : std::string()));
    }
    return dir;
}

}  // namespace host
