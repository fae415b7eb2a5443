#pragma once
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

class GFiniteStateMachine;
class GProxy;
class TKAssetsManager;
class TKSoundManager;

// The storage behind the facade KLG: what is registered there lives here for the run.
class GSegment {
public:
    using DebugWriter = std::function<void(std::string_view text, std::string_view from)>;

    static std::shared_ptr<GFiniteStateMachine> FSM;
    static DebugWriter DEBUGGER;
    static std::shared_ptr<TKAssetsManager> assetManeger;
    static std::shared_ptr<TKSoundManager> soundManager;
    static std::map<std::string, std::shared_ptr<GProxy>, std::less<>> proxsies;
    static std::map<std::string, std::any, std::less<>> engines;
};
