#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/AssetCopy.h"
#include "engine/loop/Runtime.h"
#include "engine/platform/Log.h"
#include "game/core/utilities/TypeName.h"

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

namespace Tarnel::Core::Utilities {

// Runs _action once, `delay` seconds of game time from now and at the earliest in the next
// frame, on an object of its own in the active scene ("Delayed Call_routine"): the call does not
// depend on the caller staying alive, and is dropped when that scene is unloaded.
void DelayedCall(float delay, std::function<void()> _action);

// Short number form: 1500 gives "1.5K", 1234567 "1.2M", 999 "999"; negatives are not shortened.
std::string GetPrettyValue(std::int64_t _number);
// As above for a float; without a suffix there are no decimals and 0 prints as "".
std::string GetPrettyValue(float _number);

inline float GetPercent(float _count, float _totalCount) { return _count * 100.0f / _totalCount; }

// A run-time copy of a data asset (of the source's own registered type, its fields copied), named
// "<name>(Clone)". A null source is logged and gives an asset of the type with its construction
// defaults; a source of an unregistered type is logged and gives null (Engine::CopyAsset).
template <class T>
std::unique_ptr<T> Clone(const T* _scriptableObject);
// As Clone, keeping the source's name.
template <class T>
std::unique_ptr<T> Save(const T* _scriptableObject);

// Puts _mat in slot `index` of the renderer's materials (the other slots become the renderer's own
// copies) and returns the renderer. A slot past the end is logged and nothing changes.
Engine::Renderer& ChangeMaterial(Engine::Renderer& target, Engine::Material* _mat, std::size_t index);

// Shuffles in place with the engine's random numbers (a seeded run shuffles the same way); a list
// of fewer than two items draws nothing.
template <class T>
void Shuffle(std::vector<T>& ts) {
    if (ts.size() < 2) return;
    Engine::Random& random = Engine::Runtime::Get().GetRandom();
    const int count = static_cast<int>(ts.size());
    for (int i = 0; i < count - 1; ++i) {
        const int j = random.Range(i, count);
        std::swap(ts[static_cast<std::size_t>(i)], ts[static_cast<std::size_t>(j)]);
    }
}

namespace Detail {
template <class T>
std::unique_ptr<T> CopyAsset(const T* source, const char* suffix) {
    if (!source) {
        Engine::Log::Get().Error("[Utilities] The data asset to copy was null; a default " + FullTypeName<T>() +
                                 " is returned instead.");
        return std::make_unique<T>();
    }
    return Engine::CopyAsset(*source, source->Name() + suffix);
}
}  // namespace Detail

template <class T>
std::unique_ptr<T> Clone(const T* _scriptableObject) {
    return Detail::CopyAsset(_scriptableObject, "(Clone)");
}

template <class T>
std::unique_ptr<T> Save(const T* _scriptableObject) {
    return Detail::CopyAsset(_scriptableObject, "");
}

}  // namespace Tarnel::Core::Utilities
