#pragma once
#include <memory>

#include "core/controller/GApplicationStartup.hpp"
#include "runtime/eng/params/StateEngineClasses.hpp"

class AccountProxy;
class ApplicationRoot;
class StateEngine;
struct AssetLoadErrorVO;

// The game's start-up, in this order: the debugger and the two managers; the proxies
// "mapxy", "assetsentity" and "accntprx" (the save is open when the last returns); the
// screen root on the stage; the interface atlas "uitools" and the tap sound; once the
// atlas has loaded, the state engine and the advert manager, and then the ready callback.
// While it lives, the save is told of every frame; when it goes, the save of the run is
// closed (a save put off by a lock is written then).
class ApplicationStartup : public GApplicationStartup {
public:
    ApplicationStartup(Main& main, std::function<void()> onreadyhandler, StateEngineClasses screens);
    ~ApplicationStartup() override;

    std::string_view className() const { return "ApplicationStartup"; }

    void initApplication() override;
    void initDatas() override;
    void initDisplay();
    void onRoodCreated();
    void initEngines() override;

    const std::shared_ptr<ApplicationRoot>& root() const { return root_; }
    // The state engine, once the interface atlas has loaded; null before.
    const std::shared_ptr<StateEngine>& engine() const { return engine_; }

    inline static const std::string UITOOLS_GROUP = "uitools";
    inline static const std::string TAP_SOUND = "sounds/interface/tab01.mp3";

private:
    void onInterfaceFailed(const AssetLoadErrorVO& failure);

    StateEngineClasses screens_;
    std::shared_ptr<ApplicationRoot> root_;
    std::shared_ptr<StateEngine> engine_;
    std::shared_ptr<AccountProxy> account_;
    int loadErrorListener_ = 0;
};
