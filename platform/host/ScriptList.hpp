#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/host/ScriptSource.hpp"

namespace host {

// A script read whole before the run, its commands already in frame order.
class ScriptList final : public ScriptSource {
public:
    ScriptList(std::vector<ScriptCommand> commands, std::string name)
        : commands_(std::move(commands)), name_(std::move(name)) {}

    std::optional<ScriptCommand> next() override {
        if (next_ == commands_.size()) return std::nullopt;
        return commands_[next_++];
    }
    const std::string& name() const override { return name_; }

private:
    std::vector<ScriptCommand> commands_;
    std::size_t next_ = 0;
    std::string name_;
};

}  // namespace host
