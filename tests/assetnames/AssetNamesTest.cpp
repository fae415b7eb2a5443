// Every asset file and atlas picture the game's code asks for is in the generated tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include "BuildSettings.hpp"
#include "builtin/Builtin.hpp"
#include "tests/assetnames/SourceScanner.hpp"
#include "tests/assetnames/TreeIndex.hpp"
#include "tests/assets/AssetTree.hpp"

using namespace assetnames;

namespace {

// Declared ahead because PrintTo calls it before its definition. PrintTo itself has to stand in
// assetnames, the namespace of Kind, since GoogleTest finds it by argument-dependent lookup.
std::string kindName(Kind kind);

}  // namespace

namespace assetnames {
// Failures print the kind of a request by its name.
void PrintTo(Kind kind, std::ostream* out) { *out << kindName(kind); }
}  // namespace assetnames

namespace {

// The atlas and asset manager calls that name a picture or a file.
const std::vector<LookUp> kAtlasCalls = {
    {"getTexture", 0, false}, {"getTextures", 0, true}, {"getNames", 0, true}, {"getTextureAtlas", 0, false}};
// The game's own helpers that hand a picture name on to an atlas.
const std::vector<LookUp> kGameHelpers = {
    {"namedButton", 1, false},  // game/screen/mainmenu/MainMenuScreen.cpp
    {"pictureAt", 1, false},    // game/screen/map/components/PartButtonTM.cpp
    {"addClip", 1, true},       // game/library/charecters/CharacterBase.cpp
    {"pictureOf", 1, false},    // game/library/charecters/CharacterBase.cpp
};

// Joins the two tables for the scanner. They are kept apart because the stale-helper check at the
// end looks at kGameHelpers alone: an atlas call the game does not use is no failure, a helper
// nobody calls is.
std::vector<LookUp> allLookUps() {
    std::vector<LookUp> all = kAtlasCalls;
    all.insert(all.end(), kGameHelpers.begin(), kGameHelpers.end());
    return all;
}

// Loads the .cpp and .hpp files under src into one scanner before it is asked anything, since a
// name used in one file may get its value in another. Each call reads the sources from disk again.
SourceScanner gameSources() {
    SourceScanner scanner(allLookUps());
    const std::filesystem::path root = std::filesystem::path(build::sourceDir) / "src";
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.path().extension() == ".cpp" || entry.path().extension() == ".hpp") files.push_back(entry.path());
    // Directory iteration has no specified order. Sorting the paths keeps the order of the
    // scanner's files, and with it the list of unread sites, the same from run to run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        // Names are relative to the folder above src and use forward slashes, as in
        // "src/game/bonus/Bonus.hpp". The scanner cuts the extension off this name to pair a .cpp
        // with its .hpp, so the two must share folder and stem.
        scanner.add(file.lexically_relative(root.parent_path()).generic_string(), text.str());
    }
    return scanner;
}

// Items built into the program ("splash.jpg", "fonts/...", "loading/...") never come from the tree.
bool builtIn(const Request& request) {
    // The exact look-up is for plain files; the folder rule below applies to each kind of request,
    // patterns and stems included.
    if (request.kind == Kind::Path && builtin::find(request.name)) return true;
    for (std::string_view item : builtin::names()) {
        const auto slash = item.rfind('/');
        if (slash != std::string_view::npos && request.name.starts_with(item.substr(0, slash + 1))) return true;
    }
    return false;
}

// The switch has no default, so compilers can warn when an enumerator is left out; "?" answers for
// a value outside those listed.
std::string kindName(Kind kind) {
    switch (kind) {
        case Kind::Path: return "file";
        case Kind::PathPattern: return "file like";
        case Kind::Stem: return "atlas or folder";
        case Kind::Picture: return "atlas picture";
        case Kind::PicturePrefix: return "clip frames";
    }
    return "?";
}

// Drops file and line, so a name asked for in several places becomes one entry and an expected set
// needs no line numbers.
std::set<std::pair<Kind, std::string>> namesOf(const std::vector<Request>& requests) {
    std::set<std::pair<Kind, std::string>> out;
    for (const auto& r : requests) out.emplace(r.kind, r.name);
    return out;
}

// A few lines in the game's style: each way the code names an asset, and things that are not asked for.
constexpr std::string_view kFakeSource = R"src(#include "fake/header.xml"
// getTexture("commentedOut") and "old/gone.jpg" are in a comment
/* atlas->getTextures("blockComment"); "old/block.atfsoli" */
class FakeGroup {
public:
    inline static const std::string BG = "fake/back.jpg";
    inline static const std::string ATLAS = "fake/logged.atfsoli";
};
const char* kUrl = "http://example.org/a//b"; const char* kAfter = "fake/after.png";
const char* kPictures[] = {"TableA", "TableB"};
const std::string kBraced{"Braced"};
void build(Atlas& atlas, const Level& level) {
    for (const char* stem : {"fake/chars/frog", "fake/playcore"})
        atlases.emplace_back(std::string(stem) + ".atfsoli", std::string(stem) + ".xml");
    addAtlas("fake/helper");
    manager.getTexture(FakeGroup::BG);
    manager.getTexture("fake/lnd_" + level.name + ".atfsoli");
    textures.emplace_back("fake/backs/level" + level.suffix() + "bg.jpg");
    atlas.getTexture("Exact");
    atlas.getTexture(kPictures[i]);
    atlas.getTexture(kBraced);
    atlas->getTextures("clip");
    namedButton(atlas, "ViaHelper", "story");
    atlas.getTexture(level.picture());
    play("sounds/fx/one.mp3");
    console("no atlas " + FakeGroup::ATLAS + ": nothing shown");
}
std::shared_ptr<Button> namedButton(const Atlas& atlas, const char* picture, const char* name) {
    return make(atlas.getTexture(picture));
}
)src";

TEST(AssetNameScanner, FindsEachWayTheCodeNamesAnAssetAndNothingInComments) {
    // The argument index counts from 0: namedButton's picture is its second argument, after the
    // atlas. The flag marks getTextures as asking by prefix, hence PicturePrefix for "clip".
    SourceScanner scanner({{"getTexture", 0, false}, {"getTextures", 0, true}, {"namedButton", 1, false}});
    scanner.add("fake.cpp", kFakeSource);
    // The sets must be equal, so an extra request fails the test just as a missing one does. That
    // is what shows the commented strings, the #include path and the URL to be left out.
    const std::set<std::pair<Kind, std::string>> expected = {
        {Kind::Path, "fake/back.jpg"},           // a constant, and the call that uses it
        {Kind::Path, "fake/after.png"},          // after a "//" inside a string
        {Kind::Path, "fake/chars/frog.atfsoli"}, // a stem of a range-for, with each extension
        {Kind::Path, "fake/chars/frog.xml"},
        {Kind::Path, "fake/playcore.atfsoli"},
        {Kind::Path, "fake/playcore.xml"},
        {Kind::Stem, "fake/helper"},             // a stem handed to code that adds the extensions
        {Kind::PathPattern, "fake/lnd_*.atfsoli"},  // a name computed at run time
        {Kind::PathPattern, "fake/backs/level*bg.jpg"},
        {Kind::Picture, "Exact"},
        {Kind::Picture, "TableA"},               // every entry of a table
        {Kind::Picture, "TableB"},
        {Kind::Picture, "Braced"},
        {Kind::PicturePrefix, "clip"},
        {Kind::Picture, "ViaHelper"},
        {Kind::Path, "sounds/fx/one.mp3"},
        {Kind::Path, "fake/logged.atfsoli"},     // also named in a log line
    };
    const auto requests = scanner.requests();
    EXPECT_EQ(namesOf(requests), expected);

    // The expected line is counted from the text itself, one more than the newlines ahead of the
    // literal, so edits to the fake source do not upset the check.
    const std::string source(kFakeSource);
    const int exactLine = 1 + static_cast<int>(std::count(source.begin(), source.begin() + source.find("\"Exact\""), '\n'));
    const auto exact = std::find_if(requests.begin(), requests.end(), [](const Request& r) { return r.name == "Exact"; });
    ASSERT_NE(exact, requests.end());
    EXPECT_EQ(exact->file + ":" + std::to_string(exact->line), "fake.cpp:" + std::to_string(exactLine));

    // The helper's own parameter is read at its callers; only the computed argument is unread.
    const auto unread = scanner.unread();
    // An ASSERT, because the next line indexes the first element and must not run on an empty
    // vector.
    ASSERT_EQ(unread.size(), 1u);
    EXPECT_EQ(unread[0].argument, "level.picture()");
    EXPECT_TRUE(scanner.unusedLookUps().empty());
}

// A pattern has to cover the whole text. The star takes "levelA" but stops at a slash, so
// "x/levelA" is refused; a final star takes the rest, "0001" in the last case.
TEST(AssetNameScanner, WildcardsStandForOnePathPart) {
    EXPECT_TRUE(matches("mbgffa01/lnd_*.atfsoli", "mbgffa01/lnd_levelA.atfsoli"));
    EXPECT_FALSE(matches("mbgffa01/lnd_*.atfsoli", "mbgffa01/lnd_x/levelA.atfsoli"));
    EXPECT_FALSE(matches("mbgffa01/lnd_*.atfsoli", "mbgffa01/lnd_levelA.xml"));
    EXPECT_TRUE(matches("upside*", "upside0001"));
}

// Builds a small tree on disk so that the answers do not depend on the generated assets. Only the
// descriptor has real content, as its SubTexture names supply the pictures.
TEST(AssetNameScanner, TheTreeAnswersEachKindOfRequest) {
    const auto root = std::filesystem::path(testing::TempDir()) / "assetnames_tree";
    // Clears what an interrupted run may have left; a stray file could turn an expected false into
    // true.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "dir/chars");
    // Each stream is a temporary that closes at the end of its statement, so the text is written
    // out before TreeIndex reads the folder.
    std::ofstream(root / "dir/back.jpg") << "x";
    std::ofstream(root / "dir/chars/frog.atfsoli") << "x";
    std::ofstream(root / "dir/chars/frog.xml")
        << R"(<TextureAtlas imagePath="frog.png"><SubTexture name="upside0001" x="0" y="0" width="1" height="1"/>)"
        << R"(<SubTexture name="bottomside" x="1" y="0" width="1" height="1"/></TextureAtlas>)";
    const TreeIndex tree(root);
    // The names separate the kinds: "upside" begins "upside0001" but is no picture by itself, so
    // PicturePrefix finds it and Picture does not. A stem may be an atlas, "dir/chars/frog", or a
    // folder, "dir/chars".
    const std::vector<std::pair<Request, bool>> cases = {
        {{Kind::Path, "dir/back.jpg", "", 0}, true},        {{Kind::Path, "dir/front.jpg", "", 0}, false},
        {{Kind::PathPattern, "dir/*.jpg", "", 0}, true},    {{Kind::PathPattern, "dir/*.png", "", 0}, false},
        {{Kind::Stem, "dir/chars/frog", "", 0}, true},      {{Kind::Stem, "dir/chars", "", 0}, true},
        {{Kind::Stem, "dir/back", "", 0}, false},  // a picture without a descriptor is no atlas
        {{Kind::Picture, "bottomside", "", 0}, true},       {{Kind::Picture, "upside", "", 0}, false},
        {{Kind::PicturePrefix, "upside", "", 0}, true},     {{Kind::PicturePrefix, "toeat", "", 0}, false},
    };
    for (const auto& [request, present] : cases) EXPECT_EQ(tree.has(request), present) << request.name;
    std::filesystem::remove_all(root);
}

TEST(AssetNames, EveryNameTheGameAsksForIsInTheGeneratedTree) {
    const TreeIndex tree(assettest::AssetTree::root());
    // Without these two checks an empty tree would give a long list of missing names that hides
    // the real cause.
    ASSERT_GT(tree.fileCount(), 0u) << "no generated asset tree at " << assettest::AssetTree::root();
    ASSERT_GT(tree.pictureCount(), 0u) << "no atlas descriptor in the generated tree";

    // Distinct names, for the tally. The missing list is not reduced this way: an absent name is
    // reported at each site that asks for it, and the failure comes after the loop so one run
    // shows them together.
    std::set<std::pair<Kind, std::string>> checked;
    std::string missing;
    for (const Request& r : gameSources().requests()) {
        if (builtIn(r)) continue;
        checked.emplace(r.kind, r.name);
        if (!tree.has(r)) missing += "\n  " + r.file + ":" + std::to_string(r.line) + ": " + kindName(r.kind) + " \"" + r.name + "\"";
    }
    // The tally by kind makes a sudden drop visible, as when the scanner stops recognising some
    // form of request; the missing check cannot notice that.
    std::map<Kind, int> perKind;
    for (const auto& c : checked) ++perKind[c.first];
    std::cout << "checked " << checked.size() << " names:";
    for (const auto& [kind, count] : perKind) std::cout << " " << count << " " << kindName(kind) << ";";
    std::cout << "\n";
    RecordProperty("names_checked", static_cast<int>(checked.size()));
    EXPECT_TRUE(missing.empty()) << "asked for by the code, absent from the tree:" << missing;
}

// Complements the test above: an argument the scanner cannot work out produces no request, so its
// name would go unchecked in silence. Here such a site fails with its file, line and argument
// text.
TEST(AssetNames, EveryLookUpInTheGameIsRead) {
    const SourceScanner scanner = gameSources();
    std::string unread;
    for (const Site& s : scanner.unread()) unread += "\n  " + s.file + ":" + std::to_string(s.line) + ": " + s.argument;
    EXPECT_TRUE(unread.empty()) << "look-ups the name check cannot read (a new helper belongs in its table):" << unread;
    std::set<std::string> stale;
    // Unused names come from both tables, so they are narrowed to the helpers before they count as
    // stale.
    for (const std::string& name : scanner.unusedLookUps())
        for (const LookUp& helper : kGameHelpers)
            if (helper.function == name) stale.insert(name);
    EXPECT_TRUE(stale.empty()) << "helpers in the table the game no longer calls: " << testing::PrintToString(stale);
}

}  // namespace
