/*
 * Tests the static facade through which the game reaches its proxies, engines, managers, debugger
 * and state machine. KLG stores what it is given in the static members of GSegment, and the free
 * functions console and sendState pass their arguments on to the registered debugger and machine.
 * Because that state outlives a test, the fixture empties it before each one and collects trace
 * lines in a list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "KLG.hpp"
#include "console.hpp"
#include "core/controller/GFiniteStateMachine.hpp"
#include "core/data/GProxy.hpp"
#include "sendState.hpp"
#include "utils/Debugger.hpp"
#include "utils/Trace.hpp"

namespace {

// A handle that stands for a manager without needing its class: it is only stored and
// compared, never used.
template <class Manager>
std::shared_ptr<Manager> standIn() {
    auto holder = std::make_shared<int>(0);
    return std::shared_ptr<Manager>(holder, reinterpret_cast<Manager*>(holder.get()));
}

class CountingProxy : public GProxy {
public:
    int initialized = 0;
    void initialize() override { ++initialized; }
};

// Writes a state's name on entry and the name with a slash on exit, so the list shows how calls
// nest.
class RecordingMachine : public GFiniteStateMachine {
public:
    std::vector<std::string> states;
    void setState(const std::string& state, const std::any& params) override {
        states.push_back(state);
        // A handler that sends a further state has it handled before it goes on.
        if (state == "prtcmpltd") sendState("pnendast");
        // The payload has to be a std::string; any other type makes the cast throw.
        if (params.has_value()) states.push_back(std::any_cast<std::string>(params));
        states.push_back("/" + state);
    }
    std::string_view className() const override { return "StateEngine"; }
};

class Facade : public ::testing::Test {
protected:
    std::vector<std::string> lines;
    Trace::Sink previous;

    void SetUp() override {
        // Registration refuses a taken name and managers are installed only once, so leftovers
        // from an earlier test would change the results.
        GSegment::proxsies.clear();
        GSegment::engines.clear();
        GSegment::FSM.reset();
        GSegment::DEBUGGER = nullptr;
        GSegment::assetManeger.reset();
        GSegment::soundManager.reset();
        previous = Trace::setSink([this](const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override { Trace::setSink(previous); }
};

// Gives the message of the exception, or an empty string when nothing is thrown, so a missing
// refusal fails the comparison.
std::string errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST_F(Facade, ProxyRegistryRefusesTakenAndUnknownNames) {
    auto first = std::make_shared<CountingProxy>();
    KLG::registerProxy("mapxy", first);
    EXPECT_EQ(first->initialized, 1);
    EXPECT_EQ(KLG::getProxy("mapxy"), first);
    EXPECT_EQ(KLG::getProxy<CountingProxy>("mapxy"), first);

    auto second = std::make_shared<CountingProxy>();
    EXPECT_EQ(errorOf([&] { KLG::registerProxy("mapxy", second); }), "mapxy is alredy registered");
    EXPECT_EQ(second->initialized, 0);  // refused before it is initialised
    EXPECT_EQ(KLG::getProxy("mapxy"), first);
    EXPECT_EQ(GSegment::proxsies.size(), 1u);

    EXPECT_EQ(errorOf([] { KLG::getProxy("accntprx"); }), "accntprx haven't registered (accntprx not found)");
    // The failed lookup must not leave an empty entry under the unknown name.
    EXPECT_EQ(GSegment::proxsies.size(), 1u);
}

TEST_F(Facade, EngineRegistryInitialisesOnlyWhatCanBe) {
    auto withInit = std::make_shared<CountingProxy>();
    // A plain string has no initialize(), yet it must be accepted as an engine.
    auto plain = std::make_shared<std::string>("plain");
    KLG::registerEngine("a", withInit);
    KLG::registerEngine("b", plain);
    EXPECT_EQ(withInit->initialized, 1);
    EXPECT_EQ(KLG::getEngine<std::string>("b"), plain);
    EXPECT_EQ(errorOf([&] { KLG::registerEngine("b", plain); }), "b is alredy registered");
    EXPECT_EQ(errorOf([] { KLG::getEngine<std::string>("c"); }), "c haven't registered (c not found)");
}

TEST_F(Facade, ManagersAreInstalledOnce) {
    auto assets = standIn<TKAssetsManager>();
    KLG::initAssetsManager(assets);
    KLG::initAssetsManager(standIn<TKAssetsManager>());
    EXPECT_EQ(KLG::assetMan(), assets);
    // No debugger is registered in this test, so the warning reaches the trace without one, unlike
    // a console line.
    EXPECT_EQ(lines, (std::vector<std::string>{"Attention! AssetManager has been alredy registired"}));

    auto sounds = standIn<TKSoundManager>();
    KLG::initSoundManager(sounds);
    KLG::initSoundManager(standIn<TKSoundManager>());
    EXPECT_EQ(KLG::soundMan(), sounds);
    EXPECT_EQ(lines.size(), 1u);  // a second sound manager writes nothing
}

TEST_F(Facade, ConsoleLinesWithAndWithoutSender) {
    console("dropped before the debugger exists");
    EXPECT_TRUE(lines.empty());
    KLG::regDebugger(Debugger::execute);
    RecordingMachine engine;
    console("init datas");
    console("open game", engine);
    // The early line is dropped rather than kept for later, so only two remain. The sender's name
    // in the second comes from className().
    EXPECT_EQ(lines, (std::vector<std::string>{"-init datas", "::[StateEngine]- open game"}));
}

TEST_F(Facade, SendStateIsSynchronousAndNested) {
    sendState("pause");  // no machine yet: dropped
    auto engine = std::make_shared<RecordingMachine>();
    KLG::regFiniteStateMachine(engine);
    sendState("prtcmpltd");
    sendState("pngame", std::string("param"));
    // pnendast is sent from inside prtcmpltd, so it starts and finishes before /prtcmpltd is
    // written. The early pause is absent.
    EXPECT_EQ(engine->states, (std::vector<std::string>{"prtcmpltd", "pnendast", "/pnendast", "/prtcmpltd", "pngame",
                                                        "param", "/pngame"}));
}

TEST_F(Facade, FrameRateIsTheBuildSetting) {
    // The rate may differ between builds, so only the range from 24 to 120 is fixed.
    EXPECT_GE(KLG::fps(), 24);
    EXPECT_LE(KLG::fps(), 120);
}
