#pragma once
#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "segment/GSegment.hpp"
#include "tarnkit/utilities/DataUtils.hpp"

class GFiniteStateMachine;
class GProxy;

// The application facade: state machine, debugger, the two managers, the named data
// proxies and engines, and the frame rate. It owns what is registered in it.
class KLG {
public:
    static void regFiniteStateMachine(std::shared_ptr<GFiniteStateMachine> fsm);
    static void regDebugger(GSegment::DebugWriter debugger);

    // Installs the single manager of each kind; a later one is dropped (the asset manager
    // with the "Attention!" line), so the first stays for the whole run.
    static void initAssetsManager(std::shared_ptr<TKAssetsManager> manager);
    static void initSoundManager(std::shared_ptr<TKSoundManager> manager);
    static const std::shared_ptr<TKAssetsManager>& assetMan();
    static const std::shared_ptr<TKSoundManager>& soundMan();

    // Runs proxy->initialize(), then stores it; a taken name throws name + " is alredy registered".
    static void registerProxy(const std::string& name, std::shared_ptr<GProxy> proxy);
    // Throws name + " haven't registered (" + name + " not found)" for a name never registered.
    static std::shared_ptr<GProxy> getProxy(std::string_view name);
    template <class T>
    static std::shared_ptr<T> getProxy(std::string_view name) {
        return std::dynamic_pointer_cast<T>(getProxy(name));
    }

    // As the proxies, for objects that are not proxies; initialize() runs when the object has one.
    template <class T>
    static void registerEngine(const std::string& name, std::shared_ptr<T> engine) {
        if (DataUtils::checkItemInDictinary(name, GSegment::engines)) throw alreadyRegistered(name);
        if constexpr (requires { engine->initialize(); }) engine->initialize();
        GSegment::engines[name] = std::move(engine);
    }
    template <class T>
    static std::shared_ptr<T> getEngine(std::string_view name) {
        if (!DataUtils::checkItemInDictinary(name, GSegment::engines)) throw notRegistered(name);
        return std::any_cast<std::shared_ptr<T>>(GSegment::engines.find(name)->second);
    }

    static int fps();

private:
    static std::runtime_error alreadyRegistered(std::string_view name);
    static std::runtime_error notRegistered(std::string_view name);
};
