// Any bytes given as a script either read as commands or fail with a message; nothing
// else may happen.
#include "platform/host/ScriptPlayer.hpp"
#include "platform/host/ScriptReader.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        auto commands = host::ScriptReader::read(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
        host::ScriptPlayer player(std::move(commands));
        for (std::uint64_t frame = 0; frame < 64 && !player.finished(); ++frame) player.commandsAt(frame, 1136, 768);
    } catch (const host::ScriptReader::Error&) {
    }
    return 0;
}
