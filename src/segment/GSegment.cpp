/*
 * Defines the shared static slots: the pointers and the debug writer start empty, and sendState()
 * tests its machine before calling it.
 */
#include "segment/GSegment.hpp"

#include "core/controller/GFiniteStateMachine.hpp"
#include "core/data/GProxy.hpp"

std::shared_ptr<GFiniteStateMachine> GSegment::FSM;
GSegment::DebugWriter GSegment::DEBUGGER;
std::shared_ptr<TKAssetsManager> GSegment::assetManeger;
std::shared_ptr<TKSoundManager> GSegment::soundManager;
std::map<std::string, std::shared_ptr<GProxy>, std::less<>> GSegment::proxsies;
std::map<std::string, std::any, std::less<>> GSegment::engines;
