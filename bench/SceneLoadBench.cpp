// Loading a level-sized scene file: 2,000 objects (1,000 roots with a child each), each with two
// components, and references between objects; and one template placed 500 times. Measures the
// whole load, from the request to the frame in which the objects wake (read, parse, build in
// batches, resolve, wake).
#include <benchmark/benchmark.h>

#include <boost/describe.hpp>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/loop/Runtime.h"
#include "engine/reflect/Registration.h"

namespace Engine::SceneBench {

class Spinner : public Component {
public:
    float m_Speed = 1;
    glm::vec3 m_Axis{0, 1, 0};
    Color m_Tint = Color::White();
    std::string m_Label;
    std::vector<int> m_Steps;
    BOOST_DESCRIBE_CLASS(Spinner, (), (m_Speed, m_Axis, m_Tint, m_Label, m_Steps), (), ())
};

class Follower : public Component {
public:
    Handle<SceneObject> m_Target;
    Handle<Spinner> m_Driver;
    float m_Distance = 2;
    BOOST_DESCRIBE_CLASS(Follower, (), (m_Target, m_Driver, m_Distance), (), ())
};

}  // namespace Engine::SceneBench

ENGINE_REGISTER_COMPONENT(Engine::SceneBench::Spinner)
ENGINE_REGISTER_COMPONENT(Engine::SceneBench::Follower)

namespace {

using namespace Engine;

// Object i of the scene: a spinner and a follower of the next object; every other object is
// a child of the one before it, so that the file has hierarchy as well as references.
std::string Entry(int i, int count) {
    const std::string next = "o" + std::to_string((i + 1) % count);
    std::string entry = R"({"id":"o)" + std::to_string(i) + R"(","name":"Object )" + std::to_string(i) +
                        R"(","tag":"Prop","layer":3,"transform":{"position":{"x":)" + std::to_string(i % 7) +
                        R"(,"y":0,"z":)" + std::to_string(i) + R"(},"rotation":{"y":45}},"components":[)" +
                        R"({"type":"Spinner","fields":{"m_Speed":2.5,"m_Axis":{"x":0,"y":1,"z":0},)" +
                        R"("m_Tint":{"r":0.2,"g":0.4,"b":0.6,"a":1},"m_Label":"spinner","m_Steps":[1,2,3]}},)" +
                        R"({"type":"Follower","fields":{"m_Target":")" + next + R"(","m_Driver":")" + next +
                        R"(","m_Distance":3}}])";
    if (i % 2 == 0 && i + 1 < count) entry += R"(,"children":[)" + Entry(i + 1, count) + "]";
    return entry + "}";
}

std::filesystem::path WriteScene(int count) {
    const auto root = std::filesystem::temp_directory_path() / ("mr_scene_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "scenes");
    std::ofstream out(root / "scenes" / "Bench.json");
    out << R"({"objects": [)";
    for (int i = 0; i < count; i += 2) out << (i ? ",\n" : "") << Entry(i, count);
    out << "]}";
    return root;
}

// Loads the scene "Bench" under root once an iteration, from the request to the frame its objects wake.
void LoadBenchScene(benchmark::State& state, const std::filesystem::path& root) {
    std::size_t objects = 0;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto runtime = std::make_unique<Runtime>(RuntimeOptions{.fixedFrameTime = 0.02f, .contentRoot = root});
        state.ResumeTiming();
        auto operation = runtime->GetScenes().Load("Bench");
        for (frames = 0; !operation->IsDone(); ++frames) runtime->Frame();
        state.PauseTiming();
        if (operation->Failed()) state.SkipWithError(operation->Error().c_str());
        objects = runtime->GetWorld().ObjectCount();
        runtime.reset();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(root);
    state.counters["objects"] = static_cast<double>(objects);
    state.counters["frames"] = frames;
}

void BM_LoadScene(benchmark::State& state) { LoadBenchScene(state, WriteScene(static_cast<int>(state.range(0)))); }
BENCHMARK(BM_LoadScene)->Arg(2000)->Unit(benchmark::kMillisecond);

// A template of four objects (a root spinner followed by its three children) placed count times,
// each placing overriding the root's speed and pointing a child at an object of the scene: the
// shape of a shop's cards or a track's props, copied from the template's first build alone.
std::filesystem::path WritePlacedScene(int count) {
    const auto root = std::filesystem::temp_directory_path() / ("mr_placed_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "scenes");
    std::filesystem::create_directories(root / "templates" / "Bench");
    std::ofstream card(root / "templates" / "Bench" / "Card.json");
    card << R"({"id": "card", "name": "Card", "components": [{"type": "Spinner", "fields": {"m_Label": "card"}}],
        "children": [)";
    for (int i = 0; i < 3; ++i)
        card << (i ? "," : "") << R"({"id": "part)" << i << R"(", "name": "Part", "transform": {"position": {"x": )" << i
             << R"(}}, "components": [{"type": "Spinner", "fields": {"m_Tint": {"r": 0.5}, "m_Steps": [1, 2]}},
                 {"type": "Follower", "fields": {"m_Target": "card", "m_Driver": "card", "m_Distance": )" << i << "}}]}";
    card << "]}";
    std::ofstream out(root / "scenes" / "Bench.json");
    out << R"({"objects": [{"id": "anchor", "name": "Anchor"})";
    for (int i = 0; i < count; ++i)
        out << R"(,
        {"template": "Bench/Card", "id": "c)" << i << R"(", "transform": {"position": {"z": )" << i << R"(}},
         "overrides": [{"type": "Spinner", "fields": {"m_Speed": )" << i << R"(}},
                       {"object": "part1", "type": "Follower", "fields": {"m_Target": "anchor"}}]})";
    out << "]}";
    return root;
}

void BM_LoadPlacedTemplates(benchmark::State& state) {
    LoadBenchScene(state, WritePlacedScene(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_LoadPlacedTemplates)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
