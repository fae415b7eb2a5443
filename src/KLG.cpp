/*
 * Registers and looks up the application's shared services, which live in static members of
 * GSegment, so KLG holds no state itself. For the two managers the first one wins; proxies go by
 * name, and a duplicate or unknown name throws. Main::shutdown() empties the same members, after
 * which the managers read as null and the proxy names are free again.
 */
#include "KLG.hpp"

#include "BuildSettings.hpp"
#include "core/controller/GFiniteStateMachine.hpp"
#include "core/data/GProxy.hpp"
#include "utils/Trace.hpp"

static_assert(build::fps >= 24 && build::fps <= 120, "the frame rate is a build setting from 24 to 120");

void KLG::regFiniteStateMachine(std::shared_ptr<GFiniteStateMachine> fsm) { GSegment::FSM = std::move(fsm); }

void KLG::regDebugger(GSegment::DebugWriter debugger) { GSegment::DEBUGGER = std::move(debugger); }

void KLG::initAssetsManager(std::shared_ptr<TKAssetsManager> manager) {
    if (GSegment::assetManeger) {
        Trace::line("Attention! AssetManager has been alredy registired");
        return;
    }
    GSegment::assetManeger = std::move(manager);
}

void KLG::initSoundManager(std::shared_ptr<TKSoundManager> manager) {
    if (GSegment::soundManager) return;
    GSegment::soundManager = std::move(manager);
}

// Refers to the slot itself, so it reads null before initAssetsManager() and again once the slot
// is reset.
const std::shared_ptr<TKAssetsManager>& KLG::assetMan() { return GSegment::assetManeger; }

const std::shared_ptr<TKSoundManager>& KLG::soundMan() { return GSegment::soundManager; }

void KLG::registerProxy(const std::string& name, std::shared_ptr<GProxy> proxy) {
    if (DataUtils::checkItemInDictinary(name, GSegment::proxsies)) throw alreadyRegistered(name);
    // Initialised before it is stored: a throw here leaves the name free, and initialize() cannot
    // look itself up yet.
    proxy->initialize();
    GSegment::proxsies[name] = std::move(proxy);
}

std::shared_ptr<GProxy> KLG::getProxy(std::string_view name) {
    if (!DataUtils::checkItemInDictinary(name, GSegment::proxsies)) throw notRegistered(name);
    return GSegment::proxsies.find(name)->second;
}

int KLG::fps() { return build::fps; }

std::runtime_error KLG::alreadyRegistered(std::string_view name) {
    return std::runtime_error(std::string(name) + " is alredy registered");
}

std::runtime_error KLG::notRegistered(std::string_view name) {
    const std::string n(name);
    return std::runtime_error(n + " haven't registered (" + n + " not found)");
}
