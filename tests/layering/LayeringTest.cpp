// The source tree layers one way: the game stands on the engine and never on the libraries behind
// it, and the engine's modules include each other without going round in a circle, so that each
// can be built and tested with only what it includes. Every failure names the file and line.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Include {
    std::string file;  // relative to the source root, as "engine/object/World.h"
    int line = 0;
    std::string target;  // as written between the quotes or angle brackets
    bool angled = false;

    std::string Where() const { return file + ":" + std::to_string(line); }
};

std::vector<Include> IncludesUnder(const std::string& folder) {
    static const std::regex directive(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    const fs::path root(MR_SOURCE_DIR);
    std::vector<Include> found;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        std::ifstream in(entry.path());
        std::string text;
        std::smatch match;
        for (int number = 1; std::getline(in, text); ++number)
            if (std::regex_search(text, match, directive))
                found.push_back({fs::relative(entry.path(), root).generic_string(), number, match[2].str(),
                                 match[1].str() == "<"});
    }
    std::sort(found.begin(), found.end(),
              [](const Include& a, const Include& b) { return std::tie(a.file, a.line) < std::tie(b.file, b.line); });
    return found;
}

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

std::string FolderOf(const std::string& path) { return fs::path(path).parent_path().generic_string(); }

// An engine module is a folder under engine/ (engine/render/gl is a module of its own, beside
// engine/render), as the one-idea-per-folder rule makes it.
std::string ModuleOf(const std::string& path) { return FolderOf(path).substr(std::string("engine/").size()); }

bool IsBulletHeader(const std::string& target) {
    return target == "btBulletDynamicsCommon.h" || target == "btBulletCollisionCommon.h" ||
           StartsWith(target, "Bullet") || StartsWith(target, "LinearMath/") || StartsWith(target, "bullet/");
}

// What the game may not talk to: the window and sound library, the physics library, OpenGL.
bool IsPlatformLibraryHeader(const std::string& target) {
    return StartsWith(target, "SDL") || IsBulletHeader(target) || StartsWith(target, "GL/") ||
           StartsWith(target, "GLES") || StartsWith(target, "epoxy/");
}

TEST(Layering, TheEngineNeverIncludesTheGame) {
    for (const Include& include : IncludesUnder("engine"))
        if (StartsWith(include.target, "game/"))
            ADD_FAILURE() << include.Where() << " includes \"" << include.target << "\": the engine knows nothing of the game";
}

TEST(Layering, TheGameTalksOnlyToTheEngineNotToTheLibrariesBehindIt) {
    for (const Include& include : IncludesUnder("game"))
        if (IsPlatformLibraryHeader(include.target))
            ADD_FAILURE() << include.Where() << " includes <" << include.target
            << ">: the game reaches SDL, Bullet and OpenGL only through engine/";
}

// The runtime owns the services and the frame loop; components reach the services through their
// world. Only the window front end, which drives a runtime, stands on it.
TEST(Layering, OnlyTheWindowFrontEndStandsOnTheRuntime) {
    for (const Include& include : IncludesUnder("engine")) {
        const std::string module = ModuleOf(include.file);
        if (StartsWith(include.target, "engine/loop/") && module != "loop" && module != "window")
            ADD_FAILURE() << include.Where() << " includes \"" << include.target
                          << "\": engine modules reach the services through their world (GetWorld())";
    }
}

// Bullet's headers are the physics module's own business: no header another folder includes may
// bring them along, directly or through other engine headers.
TEST(Layering, BulletHeadersStayInsideThePhysicsModule) {
    const std::vector<Include> engine = IncludesUnder("engine");
    std::map<std::string, std::vector<std::string>> includesOf;  // engine file -> engine headers it includes
    std::set<std::string> bringsBullet;
    for (const Include& include : engine) {
        if (IsBulletHeader(include.target)) bringsBullet.insert(include.file);
        if (StartsWith(include.target, "engine/")) includesOf[include.file].push_back(include.target);
    }
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [file, headers] : includesOf)
            for (const std::string& header : headers)
                if (bringsBullet.count(header) && bringsBullet.insert(file).second) grew = true;
    }
    for (const std::string folder : {"engine", "game", "app", "tests"})
        for (const Include& include : IncludesUnder(folder)) {
            if (StartsWith(include.file, "engine/physics/")) continue;
            if (IsBulletHeader(include.target))
                ADD_FAILURE() << include.Where() << " includes <" << include.target << ">: only engine/physics uses Bullet";
            if (bringsBullet.count(include.target))
                ADD_FAILURE() << include.Where() << " includes \"" << include.target
                << "\", which brings Bullet's headers along: keep them in engine/physics' own files";
        }
}

// Cycles kept on purpose, each with the reason it is one idea spread over two folders (none today:
// field tables and their readers live in reflect, and content and records stand on it).
const std::vector<std::set<std::string>> kDocumentedCycles = {};

TEST(Layering, TheEngineModulesIncludeEachOtherWithoutACycle) {
    struct Edge {
        std::string where;  // the first include that makes it
        std::string target;
    };
    std::map<std::string, std::map<std::string, Edge>> graph;  // module -> module it includes -> why
    for (const Include& include : IncludesUnder("engine")) {
        if (include.angled || !StartsWith(include.target, "engine/")) continue;
        const std::string from = ModuleOf(include.file);
        const std::string to = ModuleOf(include.target);
        if (from != to) graph[from].emplace(to, Edge{include.Where(), include.target});
    }

    // Tarjan's strongly connected components: each one with more than a module is a cycle.
    std::map<std::string, int> index, low;
    std::vector<std::string> stack;
    std::set<std::string> onStack;
    std::vector<std::set<std::string>> cycles;
    std::function<void(const std::string&)> visit = [&](const std::string& module) {
        index[module] = low[module] = static_cast<int>(index.size());
        stack.push_back(module);
        onStack.insert(module);
        for (const auto& [next, edge] : graph[module]) {
            if (!index.count(next)) {
                visit(next);
                low[module] = std::min(low[module], low[next]);
            } else if (onStack.count(next)) {
                low[module] = std::min(low[module], index[next]);
            }
        }
        if (low[module] != index[module]) return;
        std::set<std::string> component;
        std::string member;
        do {
            member = stack.back();
            stack.pop_back();
            onStack.erase(member);
            component.insert(member);
        } while (member != module);
        if (component.size() > 1) cycles.push_back(component);
    };
    std::vector<std::string> modules;
    for (const auto& [module, edges] : graph) modules.push_back(module);
    for (const std::string& module : modules)
        if (!index.count(module)) visit(module);

    for (const std::set<std::string>& cycle : cycles) {
        if (std::find(kDocumentedCycles.begin(), kDocumentedCycles.end(), cycle) != kDocumentedCycles.end())
            continue;
        std::string message = "these engine modules include each other in a circle:";
        for (const std::string& from : cycle)
            for (const auto& [to, edge] : graph[from])
                if (cycle.count(to))
                    message += "\n  " + from + " -> " + to + ": " + edge.where + " includes \"" + edge.target + "\"";
        ADD_FAILURE() << message;
    }
}

}  // namespace
