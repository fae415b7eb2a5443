/*
 * Works out from C++ source text, without compiling it, which asset names the code asks for.
 * Adding a file splits it into tokens and notes where names appear to get values; nothing is
 * resolved yet. Each query then runs a fresh Analysis over the files added so far, so add them all
 * before asking, or names defined in a later file stay unknown. The Analysis evaluates joined
 * strings first, then lone literals, then the arguments of look-up calls, with '*' standing for
 * whatever is known only at run time.
 */
#include "tests/assetnames/SourceScanner.hpp"

#include <algorithm>
#include <cctype>
#include <map>
#include <tuple>

namespace assetnames {
namespace {

// These endings decide what counts as a file. Outside a look-up call, a literal such as
// "sounds/a.ogg" is neither a path nor a stem, because a stem may hold no dot, so a new asset type
// must be listed here to be checked.
constexpr std::string_view kExtensions[] = {".atfsoli", ".jpg", ".png", ".xml", ".mp3", ".fnt"};
constexpr std::size_t kMostValues = 256;  // a guard against tables multiplied by tables

// The name must be longer than the extension, so a bare ".png" waiting to be joined to a stem is
// not itself taken for a file.
bool hasExtension(std::string_view s) {
    return std::any_of(std::begin(kExtensions), std::end(kExtensions),
                       [s](std::string_view e) { return s.size() > e.size() && s.ends_with(e); });
}

// "dir/name" or "dir/sub/name": letters, digits, '_' and '-' between slashes, no extension.
bool isStem(std::string_view s) {
    // The slash inside is what tells a stem from ordinary words: "fake/helper" passes, "Exact" and
    // "fake/" do not.
    if (s.empty() || s.front() == '/' || s.back() == '/' || s.find('/') == std::string_view::npos) return false;
    // The cast matters because std::isalnum is undefined for negative values, which a plain char
    // can hold for non-ASCII bytes.
    return std::all_of(s.begin(), s.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '/';
    });
}

// True for "*" and "**", and for an empty string too: values that name nothing that could be
// checked.
bool onlyComputed(std::string_view s) { return s.find_first_not_of('*') == std::string_view::npos; }

std::string lastPart(const std::string& name) {
    const auto at = name.rfind("::");
    return at == std::string::npos ? name : name.substr(at + 2);
}

// Gives just the innermost qualifier, since constants are stored with one owner: "A::B::c" yields
// "B", and a plain "c" yields "".
std::string qualifier(const std::string& name) {
    const auto at = name.rfind("::");
    return at == std::string::npos ? "" : lastPart(name.substr(0, at));
}

// The file without its extension: a .cpp and its .hpp are one unit.
std::string unitOf(const std::string& file) { return file.substr(0, file.rfind('.')); }

bool isStringType(const std::string& name) {
    return name == "std::string" || name == "std::string_view" || name == "string" || name == "string_view";
}

}  // namespace

// Matches the whole text, not a part of it. '*' stands for zero or more characters within one path
// part; any other character stands for itself.
bool matches(std::string_view pattern, std::string_view text) {
    if (pattern.empty()) return text.empty();
    if (pattern.front() == '*') {
        for (std::size_t i = 0; i <= text.size(); ++i) {
            if (matches(pattern.substr(1), text.substr(i))) return true;
            if (i < text.size() && text[i] == '/') break;
        }
        return false;
    }
    return !text.empty() && pattern.front() == text.front() && matches(pattern.substr(1), text.substr(1));
}

// Turns source text into strings, numbers, names and punctuation, each with the line it starts on.
// Comments and preprocessor lines leave no token, which is how names inside them stay out of the
// results.
std::vector<SourceScanner::Token> SourceScanner::tokenize(std::string_view s) {
    std::vector<Token> out;
    int line = 1;
    // Stays true until the first token of a line, so a '#' starts a directive there and is plain
    // punctuation elsewhere.
    bool lineStart = true;
    auto identChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    auto newlines = [&](std::size_t from, std::size_t to) {
        line += static_cast<int>(std::count(s.begin() + from, s.begin() + to, '\n'));
    };
    // The joined literal keeps the line of its first piece. Because comments leave no token,
    // pieces with a comment between them are joined too.
    auto addString = [&](std::string text, int at) {
        if (!out.empty() && out.back().type == Token::Str)
            out.back().text += text;  // "a" "b" is one literal
        else
            out.push_back({Token::Str, std::move(text), at});
    };
    std::size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        if (c == '\n') {
            ++line, ++i, lineStart = true;
            continue;
        }
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
            continue;
        }
        if (s.compare(i, 2, "//") == 0) {
            // Stops at the newline rather than after it, so the branch above still counts the line
            // and resets lineStart.
            i = std::min(s.find('\n', i), s.size());
            continue;
        }
        if (s.compare(i, 2, "/*") == 0) {
            const auto end = std::min(s.find("*/", i + 2), s.size() - 2) + 2;
            newlines(i, end);
            i = end;
            continue;
        }
        if (c == '#' && lineStart) {  // a preprocessor line, continued lines included
            while (i < s.size() && s[i] != '\n') {
                // A backslash before the newline carries the directive on: the newline is counted
                // here and stepped over, so the loop does not stop at it.
                if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == '\n') ++line, ++i;
                ++i;
            }
            continue;
        }
        lineStart = false;
        const int at = line;
        // Must come before the name branch, which would take the R as an identifier. For R"src(
        // the delimiter is "src", so the closing text is )src" and quotes or brackets inside the
        // literal have no effect.
        if (s.compare(i, 2, "R\"") == 0) {
            const auto open = s.find('(', i);
            const std::string close = ")" + std::string(s.substr(i + 2, open - i - 2)) + "\"";
            const auto end = std::min(s.find(close, open), s.size());
            addString(std::string(s.substr(open + 1, end - open - 1)), at);
            newlines(i, end);
            i = std::min(end + close.size(), s.size());
        } else if (c == '"' || c == '\'') {
            // Character literals go through the same loop so that a quote inside one does not open
            // a string. They leave a number token, which later reads as a computed value.
            std::string text;
            std::size_t j = i + 1;
            for (; j < s.size() && s[j] != c; ++j) {
                // Steps over the backslash and keeps the next character as it is, so an escaped
                // quote does not end the literal. Escapes are not decoded.
                if (s[j] == '\\' && j + 1 < s.size()) ++j;
                if (s[j] == '\n') ++line;
                text += s[j];
            }
            i = j + 1;
            if (c == '"')
                addString(std::move(text), at);
            else
                out.push_back({Token::Number, "0", at});
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            // Digit separators belong to the number; otherwise the quote in 1'000 would open a
            // character literal.
            std::size_t j = i;
            while (j < s.size() && (identChar(s[j]) || s[j] == '.' || s[j] == '\'')) ++j;
            out.push_back({Token::Number, std::string(s.substr(i, j - i)), at});
            i = j;
        } else if (identChar(c)) {
            std::size_t j = i;
            for (;;) {  // A::B::c is one name
                while (j < s.size() && identChar(s[j])) ++j;
                // Joins "::" only when a name follows. In other cases it is left to become a
                // punctuation token of its own.
                if (s.compare(j, 2, "::") != 0 || j + 2 >= s.size() || !identChar(s[j + 2])) break;
                j += 2;
            }
            out.push_back({Token::Ident, std::string(s.substr(i, j - i)), at});
            i = j;
        } else {
            // Two-character operators stay whole so that "==" is not read as an assignment, "+="
            // as a join, or "::" as the colon of a range-for. ">>" is absent, so nested template
            // brackets end in a single ">", which collectConstants looks for before a braced name.
            static constexpr std::string_view pairs[] = {"->", "==", "!=", "<=", ">=", "+=", "&&", "||", "<<", "::"};
            const bool pair = std::any_of(std::begin(pairs), std::end(pairs),
                                          [&](std::string_view p) { return s.compare(i, 2, p) == 0; });
            out.push_back({Token::Punct, std::string(s.substr(i, pair ? 2 : 1)), at});
            i += pair ? 2 : 1;
        }
    }
    return out;
}

// Gives the index of the bracket that closes the one at open. The three kinds share one depth
// count. With no match it gives the last token, so callers get a valid index for a non-empty list.
std::size_t SourceScanner::closing(const std::vector<Token>& t, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < t.size(); ++i) {
        const std::string& p = t[i].text;
        // Skips brackets that are the text of a string, not punctuation.
        if (t[i].type != Token::Punct) continue;
        if (p == "(" || p == "[" || p == "{") ++depth;
        if ((p == ")" || p == "]" || p == "}") && --depth == 0) return i;
    }
    return t.empty() ? 0 : t.size() - 1;
}

void SourceScanner::add(std::string file, std::string_view source) {
    // Stored before the constants are collected, because these refer to tokens by file index and
    // position. Both must stay valid, so files_ is appended to and its entries are not reordered.
    files_.push_back({std::move(file), tokenize(source)});
    collectConstants(files_.size() - 1);
}

// Finds values by the shape of the tokens alone. A later assignment looks like an initialiser and
// is recorded too, so one name may have several entries; resolve gathers them. Only the position
// of a value is stored here, not its text.
void SourceScanner::collectConstants(std::size_t f) {
    const auto& t = files_[f].tokens;
    auto punct = [&](std::size_t i, std::string_view p) { return i < t.size() && t[i].type == Token::Punct && t[i].text == p; };
    std::vector<std::pair<std::string, int>> owners;  // classes open around the token, with their depth
    std::string pendingOwner;
    int depth = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i].type == Token::Ident && (t[i].text == "class" || t[i].text == "struct") && i + 1 < t.size() &&
            t[i + 1].type == Token::Ident)
            pendingOwner = lastPart(t[i + 1].text);
        // A semicolon before any brace means a forward declaration, so the name must not be given
        // to the next block.
        if (punct(i, ";")) pendingOwner.clear();
        if (punct(i, "}")) {
            // Compared before depth drops, since the owner was stored with the depth inside its
            // braces.
            if (!owners.empty() && owners.back().second == depth) owners.pop_back();
            --depth;
        }
        const std::string owner = owners.empty() ? "" : owners.back().first;
        if (punct(i, "=")) {  // NAME = value, NAME[] = {...}
            // For NAME[] = {...} this walks back from the bracket to the "[", so the token before
            // n is the name. At i = 0, n - 1 wraps to a huge index, which punct refuses.
            std::size_t n = i;
            if (punct(n - 1, "]"))
                while (n > 0 && !punct(n, "[")) --n;
            if (n > 0 && t[n - 1].type == Token::Ident) constants_.push_back({lastPart(t[n - 1].text), owner, f, i + 1});
        }
        if (punct(i, "{")) {
            // name{...} declares a value when the braces hold no statement.
            const std::size_t close = closing(t, i);
            const bool statements = std::any_of(t.begin() + i, t.begin() + close, [](const Token& k) { return k.type == Token::Punct && k.text == ";"; });
            // The token before the name must look like the end of a type, as std::string in
            // std::string kBraced{"Braced"}. The value begins at the brace itself, so valueOf
            // reads it as a list.
            if (!statements && i >= 2 && t[i - 1].type == Token::Ident &&
                (t[i - 2].type == Token::Ident || punct(i - 2, ">") || punct(i - 2, "*") || punct(i - 2, "&")))
                constants_.push_back({lastPart(t[i - 1].text), owner, f, i});
            ++depth;
            if (!pendingOwner.empty()) owners.emplace_back(pendingOwner, depth);
            pendingOwner.clear();
        }
        if (t[i].type == Token::Ident && t[i].text == "for" && punct(i + 1, "(")) {  // for (... name : range)
            const std::size_t close = closing(t, i + 1);
            // Nested brackets are jumped over, so only a colon directly inside the parentheses
            // counts. A structured binding ends in "]" rather than a name and is not recorded.
            for (std::size_t j = i + 2; j < close; ++j) {
                if (punct(j, "(") || punct(j, "[") || punct(j, "{")) j = closing(t, j);
                if (punct(j, ":") && t[j - 1].type == Token::Ident) {
                    constants_.push_back({lastPart(t[j - 1].text), "", f, j + 1});
                    break;
                }
            }
        }
    }
}

// Reading values: a chain of operands joined by '+', each a literal, a known name (its
// values), or something computed at run time ('*'). A name with several values (a table, a
// loop variable) makes the chain give one value per combination.
struct SourceScanner::Analysis {
    using Strings = std::vector<std::string>;
    // values holds one string per combination and is not empty; operands lets scanChains tell a
    // joined expression from a single value.
    struct Chain {
        Strings values;
        std::size_t end = 0;
        int operands = 0;
    };

    const SourceScanner& scanner;
    std::vector<std::pair<std::size_t, std::size_t>> touched;  // literals read by the last chain
    std::set<std::pair<std::size_t, std::size_t>> consumed;    // literals that are parts of longer chains
    // A set, so a name reached twice from one line is kept once, and results come out ordered by
    // kind, name, file and line.
    std::set<std::tuple<Kind, std::string, std::string, int>> requests;
    std::vector<std::pair<Site, bool>> unread;  // the site, and whether its argument is a bare name
    std::set<std::pair<std::string, std::string>> forwarded;  // (unit, parameter) of look-up helpers
    std::set<std::string> used;                                // look-ups called somewhere

    const std::vector<Token>& tokens(std::size_t f) const { return scanner.files_[f].tokens; }
    bool punct(std::size_t f, std::size_t i, std::string_view p) const {
        const auto& t = tokens(f);
        return i < t.size() && t[i].type == Token::Punct && t[i].text == p;
    }

    // Pairs each left value with each right one, in order: {a, b} and {x, y} give ax, ay, bx, by.
    // Combinations beyond kMostValues are dropped.
    static Strings product(const Strings& a, const Strings& b) {
        Strings out;
        for (const auto& x : a)
            for (const auto& y : b)
                if (out.size() < kMostValues) out.push_back(x + y);
        return out;
    }

    // Collects the values of a name from its recorded definitions. The depth limit ends
    // definitions that refer to themselves or each other; depths 0 to 4 are followed, and an empty
    // result means unknown.
    Strings resolve(std::size_t f, const std::string& name, int depth) {
        if (depth > 4) return {};
        const std::string part = lastPart(name), owner = qualifier(name);
        std::vector<const Constant*> all, preferred;
        for (const Constant& c : scanner.constants_) {
            if (c.name != part) continue;
            all.push_back(&c);
            // A plain name is sought in its own .cpp/.hpp pair, so a like-named local in another
            // file does not lend it values. A qualified name goes by its owner, wherever that is
            // defined.
            const bool near = owner.empty() ? unitOf(scanner.files_[c.file].name) == unitOf(scanner.files_[f].name)
                                            : c.owner == owner;
            if (near) preferred.push_back(&c);
        }
        // An unqualified name is a local one or its class's; a qualified one may be a namespace's.
        const auto& chosen = !preferred.empty() || owner.empty() ? preferred : all;
        // Values that are wholly computed are left out, so one readable definition is enough for
        // the name to count as known.
        Strings out;
        for (const Constant* c : chosen)
            for (auto& v : valueOf(c->file, c->begin, depth + 1))
                if (!onlyComputed(v) && std::find(out.begin(), out.end(), v) == out.end()) out.push_back(v);
        return out;
    }

    // Evaluates an initialiser: a single chain, or a braced list flattened into one row. {{"a",
    // 1}, {"b", 2}} gives "a", "*", "b", "*", and resolve then drops the stars.
    Strings valueOf(std::size_t f, std::size_t i, int depth) {
        if (!punct(f, i, "{")) return chain(f, i, depth).values;
        Strings out;  // a braced list: every element's values
        const std::size_t close = closing(tokens(f), i);
        for (std::size_t j = i + 1; j < close; ++j) {
            Strings element = punct(f, j, "{") ? valueOf(f, j, depth) : chain(f, j, depth).values;
            out.insert(out.end(), element.begin(), element.end());
            // Moves to the next comma of this list, passing over bracketed groups and whatever the
            // chain did not read. The outer loop steps past the comma.
            while (j < close && !punct(f, j, ",")) {
                if (punct(f, j, "(") || punct(f, j, "[") || punct(f, j, "{")) j = closing(tokens(f), j);
                ++j;
            }
        }
        return out;
    }

    // Reads one operand and leaves i just after it. It returns at least one value, "*" when
    // nothing is known, because an empty list would wipe out the whole product in chain.
    Strings operand(std::size_t f, std::size_t& i, int depth) {
        const auto& t = tokens(f);
        while (punct(f, i, "&") || punct(f, i, "*")) ++i;
        if (i >= t.size()) return {"*"};
        if (punct(f, i, "(")) {
            Strings inner = chain(f, i + 1, depth).values;
            // Jumps to the matching bracket instead of where the inner chain stopped, so an
            // expression it could not follow to the end does not upset the caller's position.
            i = closing(t, i) + 1;
            return inner;
        }
        if (t[i].type == Token::Str) {
            // Remembers where the literal stands, so that scanChains can mark it as part of a
            // longer path.
            touched.emplace_back(f, i);
            return {t[i++].text};
        }
        if (t[i].type != Token::Ident) return ++i, Strings{"*"};
        const std::string name = t[i++].text;
        if (isStringType(name) && (punct(f, i, "(") || punct(f, i, "{"))) {  // std::string(x)
            Strings inner = chain(f, i + 1, depth).values;
            i = closing(t, i) + 1;
            return inner;
        }
        bool computed = false;
        for (;;) {
            // The index is ignored: kPictures[i] stands for every entry of the table, as any of
            // them may be asked for at run time.
            if (punct(f, i, "[")) {  // an element of a table
                i = closing(t, i) + 1;
            } else if ((punct(f, i, ".") || punct(f, i, "->")) && i + 1 < t.size() && t[i + 1].type == Token::Ident) {
                const std::string& member = t[i + 1].text;
                // These calls hand back the same text, so the name keeps its values. Any other
                // member makes the operand unknown, yet the loop still consumes the rest so that a
                // following '+' is found.
                const bool same = (member == "c_str" || member == "data" || member == "str") && punct(f, i + 2, "(");
                computed = computed || !same;
                i = same ? closing(t, i + 2) + 1 : i + 2;
            } else if (punct(f, i, "(")) {  // a call
                computed = true;
                i = closing(t, i) + 1;
            } else {
                break;
            }
        }
        if (computed) return {"*"};
        // Literals a name stands for are parts of this chain as well.
        const auto before = touched.size();
        Strings values = resolve(f, name, depth);
        // resolve adds the literals it reads in the definitions to touched. When the name stays
        // unknown they are no part of this chain, so the list is cut back.
        if (values.empty()) touched.resize(before);
        return values.empty() ? Strings{"*"} : values;
    }

    // Evaluates operands joined by '+'. "fake/lnd_" + level.name + ".atfsoli" has three operands
    // and one value, "fake/lnd_*.atfsoli", since the middle one is unknown.
    Chain chain(std::size_t f, std::size_t i, int depth) {
        Chain c{operand(f, i, depth), i, 1};
        while (punct(f, i, "+")) {
            ++i;
            c.values = product(c.values, operand(f, i, depth));
            ++c.operands;
        }
        c.end = i;
        return c;
    }

    void request(Kind kind, std::string name, std::size_t f, std::size_t i) {
        requests.emplace(kind, std::move(name), scanner.files_[f].name, tokens(f)[i].line);
    }

    void requestPath(const std::string& value, std::size_t f, std::size_t i) {
        // Drops a value with nothing known before its extension, such as "*.xml", because it would
        // match without checking anything useful.
        const std::string stem = value.substr(0, value.rfind('.'));
        if (!onlyComputed(stem)) request(value.find('*') == std::string::npos ? Kind::Path : Kind::PathPattern, value, f, i);
    }

    // Paths put together with '+', from every place an expression can begin.
    void scanChains(std::size_t f) {
        const auto& t = tokens(f);
        // '+' is not among these on purpose: starting at a later operand would report the tail of
        // a path as a path of its own.
        static const std::set<std::string> starts = {"(", ",", "=", "{", "}", ";", ":", "?", "<<", "[", "return", "+="};
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (i > 0 && !starts.count(t[i - 1].text)) continue;
            if (t[i].type == Token::Punct && t[i].text != "(") continue;  // an empty group, not an operand
            touched.clear();
            const Chain c = chain(f, i, 0);
            // Single operands are left to the literal pass, and a chain that reached no literal
            // has nothing to check.
            if (c.operands < 2 || touched.empty()) continue;
            // A chain that makes no path (a log line naming a file) leaves its literals as they are.
            if (std::none_of(c.values.begin(), c.values.end(), [](const std::string& v) { return hasExtension(v); })) continue;
            for (const auto& v : c.values)
                if (hasExtension(v)) requestPath(v, f, i);
            // With stem looping over "fake/chars/frog" and "fake/playcore", stem + ".xml" yields
            // two full paths. The literals are marked here, though they stand elsewhere, so that
            // they are not requested again as bare stems.
            consumed.insert(touched.begin(), touched.end());
        }
    }

    // Literals that are whole paths, or stems handed to code that adds the extensions.
    void scanLiterals(std::size_t f) {
        const auto& t = tokens(f);
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (t[i].type != Token::Str || consumed.count({f, i})) continue;
            if (hasExtension(t[i].text))
                request(Kind::Path, t[i].text, f, i);
            else if (isStem(t[i].text))
                request(Kind::Stem, t[i].text, f, i);
        }
    }

    // Handles each call of a listed function, found by the last part of its name whatever object
    // or class it is called on.
    void scanLookUps(std::size_t f) {
        const auto& t = tokens(f);
        for (std::size_t i = 0; i + 1 < t.size(); ++i) {
            if (t[i].type != Token::Ident || !punct(f, i + 1, "(")) continue;
            const auto lookUp = std::find_if(scanner.lookUps_.begin(), scanner.lookUps_.end(),
                                             [&](const LookUp& l) { return l.function == lastPart(t[i].text); });
            if (lookUp == scanner.lookUps_.end()) continue;
            const std::size_t close = closing(t, i + 1);
            std::vector<std::pair<std::size_t, std::size_t>> args;  // [begin, end) of each argument
            // Splits at commas outside nested brackets; the closing bracket ends the last
            // argument. For namedButton(atlas, "ViaHelper", "story") index 1 is "ViaHelper". Empty
            // parentheses give no arguments, and the call is skipped below.
            for (std::size_t j = i + 2, begin = j; j <= close; ++j) {
                if (j < close && (punct(f, j, "(") || punct(f, j, "[") || punct(f, j, "{"))) j = closing(t, j);
                if (j == close || punct(f, j, ",")) {
                    if (j > begin) args.emplace_back(begin, j);
                    begin = j + 1;
                }
            }
            if (lookUp->argument >= args.size()) continue;
            const auto [begin, end] = args[lookUp->argument];
            if (declares(f, args)) {
                std::string parameter;
                // The last name before a default value is the parameter: picture in const char*
                // picture = nullptr. It is stored with its unit so that unread() can excuse a
                // look-up inside the helper that passes it on.
                for (std::size_t j = begin; j < end && !punct(f, j, "="); ++j)
                    if (t[j].type == Token::Ident) parameter = t[j].text;
                forwarded.emplace(unitOf(scanner.files_[f].name), parameter);
                continue;
            }
            // Set after the declaration test, so a helper that is defined but not called still
            // shows up as unused.
            used.insert(lookUp->function);
            touched.clear();
            for (const auto& v : chain(f, begin, 0).values) {
                if (onlyComputed(v)) {
                    std::string text;
                    for (std::size_t j = begin; j < end; ++j) text += t[j].text;
                    // The text is the argument's tokens without spaces, such as level.picture().
                    // The flag is true for a lone name, the one form that can be a forwarded
                    // parameter.
                    unread.push_back({{scanner.files_[f].name, t[i].line, text}, end == begin + 1 && t[begin].type == Token::Ident});
                } else if (hasExtension(v) || v.find('/') != std::string::npos) {
                    requestPath(v, f, i);
                } else {
                    request(lookUp->prefix ? Kind::PicturePrefix : Kind::Picture, v, f, i);
                }
            }
        }
    }

    // A parameter list rather than arguments: some argument is `Type name` or `Type& name`.
    bool declares(std::size_t f, const std::vector<std::pair<std::size_t, std::size_t>>& args) const {
        const auto& t = tokens(f);
        for (const auto& [begin, end] : args)
            for (std::size_t j = begin; j + 1 < end && !punct(f, j, "="); ++j) {
                // Steps over the reference and pointer marks between type and name, so const
                // Atlas& atlas is recognised. The loop stops at "=", as a default value says
                // nothing about this.
                std::size_t k = j + 1;
                while (k < end && (punct(f, k, "&") || punct(f, k, "*") || punct(f, k, "&&"))) ++k;
                if (t[j].type == Token::Ident && k < end && t[k].type == Token::Ident) return true;
            }
        return false;
    }
};

SourceScanner::Analysis SourceScanner::analyse() const {
    // The braces follow the member order of Analysis: the scanner, then its six empty collections.
    // The result refers to this scanner and must not outlive it.
    Analysis a{*this, {}, {}, {}, {}, {}, {}};
    // Each pass covers all files before the next begins. A chain in one file can consume a literal
    // in another, and scanLiterals has to know that before it looks at either.
    for (std::size_t f = 0; f < files_.size(); ++f) a.scanChains(f);
    for (std::size_t f = 0; f < files_.size(); ++f) a.scanLiterals(f);
    for (std::size_t f = 0; f < files_.size(); ++f) a.scanLookUps(f);
    return a;
}

std::vector<Request> SourceScanner::requests() const {
    std::vector<Request> out;
    // The loop's range is a member of the temporary Analysis, which keeps that object alive until
    // the loop ends.
    for (const auto& [kind, name, file, line] : analyse().requests) out.push_back({kind, name, file, line});
    return out;
}

std::vector<Site> SourceScanner::unread() const {
    const Analysis a = analyse();
    std::vector<Site> out;
    // Filtered here rather than during the scan, because a helper's parameter list may be met
    // after a look-up that uses it. In a unit whose helper has the parameter picture,
    // getTexture(picture) is dropped: the helper's callers are checked instead.
    for (const auto& [site, bareName] : a.unread)
        if (!bareName || !a.forwarded.count({unitOf(site.file), site.argument})) out.push_back(site);
    return out;
}

// Lists, in table order, the look-ups with no call found. One whose argument could not be read
// still counts as called.
std::vector<std::string> SourceScanner::unusedLookUps() const {
    const Analysis a = analyse();
    std::vector<std::string> out;
    for (const LookUp& l : lookUps_)
        if (!a.used.count(l.function)) out.push_back(l.function);
    return out;
}

}  // namespace assetnames
