#pragma once

// The mark of an application screen (main menu, map, story end). It asks nothing: a menu
// screen shows that it is ready by dispatching "onloaded" on itself.
class IBaseApplicationScreen {
public:
    virtual ~IBaseApplicationScreen() = default;
};
