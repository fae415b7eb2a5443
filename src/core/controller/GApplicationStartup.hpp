#pragma once
#include <functional>

class Main;

// Base of a start-up sequence: the entry object and the callback to run once the
// application is ready. A concrete start-up begins its sequence (initApplication) at the
// end of its own construction, since a base constructor cannot reach it.
class GApplicationStartup {
public:
    GApplicationStartup(Main& main, std::function<void()> onReadyHandler = {})
        : onReady(std::move(onReadyHandler)), _main(main) {}
    virtual ~GApplicationStartup() = default;
    GApplicationStartup(const GApplicationStartup&) = delete;
    GApplicationStartup& operator=(const GApplicationStartup&) = delete;

    virtual void initApplication() {}
    virtual void initDatas() {}
    virtual void initEngines() {}

protected:
    std::function<void()> onReady;
    Main& _main;
};
