#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/reflect/ObjectRemap.h"
#include "engine/reflect/TypeName.h"
#include "engine/reflect/TypeRegistry.h"

namespace Engine {

class ContentReader;
template <class Context>
struct JsonLayer;
namespace Records {
class RecordReader;
}

namespace Reflect {
// Names of the subtypes of every base, so that a refusal can tell a wrong base from a typo.
inline std::set<std::string, std::less<>>& AllSubtypeNames() {
    static std::set<std::string, std::less<>> names;
    return names;
}
}  // namespace Reflect

// A registered type seen through one of its described bases: what a field holding a
// std::unique_ptr<Base> needs to make one by name, read, write and copy its fields.
template <class Base>
struct Subtype {
    template <class Context>
    using ReadFields = void (*)(Base& target, std::span<const JsonLayer<Context>> layers);

    std::string name;  // the class name without namespaces, as files spell it
    std::type_index type;
    std::unique_ptr<Base> (*create)();
    ReadFields<ContentReader> readContent;
    ReadFields<Records::RecordReader> readRecord;
    nlohmann::ordered_json (*writeRecord)(const Base& source);
    void (*copyFields)(const Base& from, Base& to, const Reflect::ObjectRemap* remap);

    template <class Context>
    ReadFields<Context> Reader() const {
        if constexpr (std::is_same_v<Context, ContentReader>)
            return readContent;
        else
            return readRecord;
    }
};

// The registered types deriving from Base (Base itself included when it is registered), for
// polymorphic fields: one registry per base, filled during static initialisation by the
// registration macros of engine/reflect/Registration.h.
template <class Base>
class SubtypeRegistry {
public:
    static SubtypeRegistry& Get() {
        static SubtypeRegistry registry;
        return registry;
    }

    // A second type under a name already taken is refused and logged, as TypeRegistry does.
    void Add(Subtype<Base> subtype) {
        if (const Subtype<Base>* existing = Find(subtype.name)) {
            if (existing->type != subtype.type)
                Log::Get().Error("[Reflect] two " + BaseName() + " types are registered as '" + subtype.name +
                                 "'; content can only name the first. Rename one of them.");
            return;
        }
        Reflect::AllSubtypeNames().insert(subtype.name);
        m_subtypes.push_back(std::make_unique<Subtype<Base>>(std::move(subtype)));
    }

    const Subtype<Base>* Find(std::string_view name) const {
        for (const auto& subtype : m_subtypes)
            if (subtype->name == name) return subtype.get();
        return nullptr;
    }
    const Subtype<Base>* Find(std::type_index type) const {
        for (const auto& subtype : m_subtypes)
            if (subtype->type == type) return subtype.get();
        return nullptr;
    }

    // Why a name cannot fill a field of this base, listing what can.
    std::string Refusal(std::string_view name) const {
        std::string list;
        for (const auto& subtype : m_subtypes) list += (list.empty() ? "" : ", ") + subtype->name;
        const std::string known = list.empty() ? " (no " + BaseName() + " type is registered)"
                                                : " (" + BaseName() + " types: " + list + ")";
        const std::string quoted = "'" + std::string(name) + "'";
        if (const TypeInfo* other = TypeRegistry::Get().Find(name))
            return quoted + " is a " + (other->kind == TypeKind::Component ? "component" : "data asset") + ", not a " +
                   BaseName() + known;
        if (Reflect::AllSubtypeNames().contains(name)) return quoted + " does not derive from " + BaseName() + known;
        return "no " + BaseName() + " type named " + quoted + " is registered" + known;
    }

private:
    static const std::string& BaseName() { return Reflect::ShortTypeName<Base>(); }

    // Few per base: a list searched in order is enough, and keeps registration order for messages.
    std::vector<std::unique_ptr<Subtype<Base>>> m_subtypes;
};

}  // namespace Engine
