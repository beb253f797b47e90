#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/reflect/FieldKinds.h"
#include "engine/reflect/FieldTable.h"
#include "engine/reflect/JsonFieldReader.h"
#include "engine/reflect/ObjectRemap.h"
#include "engine/reflect/TypeName.h"
#include "engine/reflect/TypeRegistry.h"

namespace Engine {

namespace Reflect {
// Names of the subtypes of every base, so that a refusal can tell a wrong base from a typo.
inline std::set<std::string, std::less<>>& AllSubtypeNames() {
    static std::set<std::string, std::less<>> names;
    return names;
}
}  // namespace Reflect

// A registered type seen through one of its described bases: what a field holding a
// std::unique_ptr<Base> needs to make one by name and to reach its fields.
template <class Base>
struct Subtype {
    std::string name;  // the class name without namespaces, as files spell it
    std::type_index type;
    std::unique_ptr<Base> (*create)();
    // The object as the start of its own field table's offsets.
    void* (*fieldsOf)(Base& object);
    const Reflect::FieldTable& (*table)();

    const void* FieldsOf(const Base& object) const { return fieldsOf(const_cast<Base&>(object)); }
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

namespace Reflect {

// A field that owns one object of a described base class, of whichever registered type derived
// from it the file names: {"type": "<registered type deriving from Base>", "fields": {...}}, or null.
template <class Base>
struct OwnedFieldOps {
    using Owned = std::unique_ptr<Base>;

    static const std::string& BaseName() { return ShortTypeName<Base>(); }

    // When the field already holds an object of the named type, its fields are read into it (fields
    // the file leaves out keep their values); otherwise a new object of the type is made first.
    static void Read(const FieldOps&, void* field, const nlohmann::json& json, FieldReader& context) {
        Owned& value = *static_cast<Owned*>(field);
        if (json.is_null()) {
            value.reset();
            return;
        }
        const auto what = [&] { return "a " + BaseName() + " {\"type\": ..., \"fields\": {...}}"; };
        if (!json.is_object()) JsonRead::Expected(context, what() + ", or null", json);
        if (context.Strict()) {
            for (const auto& [key, item] : json.items()) {
                if (key == "type" || key == "fields") continue;
                JsonPathStep step(context.Path(), std::string_view(key));
                context.Fail("unknown key '" + key + "' in " + what() + " (allowed: type, fields)");
            }
        }
        const auto type = json.find("type");
        if (type == json.end()) context.Fail(what() + " names its type under \"type\"");
        const Subtype<Base>* subtype = nullptr;
        {
            JsonPathStep step(context.Path(), std::string_view("type"));
            if (!type->is_string()) JsonRead::Expected(context, "the name of a " + BaseName() + " type", *type);
            const SubtypeRegistry<Base>& registry = SubtypeRegistry<Base>::Get();
            const std::string& name = type->template get_ref<const std::string&>();
            subtype = registry.Find(name);
            if (!subtype) context.Fail(registry.Refusal(name));
        }
        if (!value || std::type_index(typeid(*value)) != subtype->type) value = subtype->create();
        if (const auto fields = json.find("fields"); fields != json.end()) {
            JsonPathStep step(context.Path(), std::string_view("fields"));
            const JsonLayer layer{&*fields, &context};
            JsonRead::ReadLayers(subtype->table(), subtype->fieldsOf(*value), std::span<const JsonLayer>(&layer, 1));
        }
    }

    // An object of an unregistered type cannot be read back: it is logged and written as null.
    static nlohmann::ordered_json Write(const FieldOps&, const void* field) {
        const Owned& value = *static_cast<const Owned*>(field);
        if (!value) return nullptr;
        const Subtype<Base>* subtype = Registered(*value, "[Records]", " is written as null");
        if (!subtype) return nullptr;
        nlohmann::ordered_json out = nlohmann::ordered_json::object();
        out["type"] = subtype->name;
        out["fields"] = WriteFields(subtype->table(), subtype->FieldsOf(*value));
        return out;
    }

    // Deeply: a new object of the source's own type, its fields copied.
    static void Copy(const FieldOps&, const void* from, void* to, const ObjectRemap* remap) {
        const Owned& source = *static_cast<const Owned*>(from);
        Owned& target = *static_cast<Owned*>(to);
        if (!source) {
            target.reset();
            return;
        }
        const Subtype<Base>* subtype =
            Registered(*source, "[Reflect]", " cannot be copied; the copy holds none (register it with ENGINE_REGISTER_TYPE)");
        if (!subtype) {
            target.reset();
            return;
        }
        if (!target || std::type_index(typeid(*target)) != subtype->type) target = subtype->create();
        CopyFields(subtype->table(), subtype->FieldsOf(*source), subtype->fieldsOf(*target), remap);
    }

    static std::string Inspect(const FieldOps&, const void* field) {
        const Owned& value = *static_cast<const Owned*>(field);
        if (!value) return "null";
        const Subtype<Base>* subtype = SubtypeRegistry<Base>::Get().Find(std::type_index(typeid(*value)));
        return subtype ? subtype->name : "an unregistered " + BaseName();
    }

    static std::string Describe(const FieldOps&) { return "owned " + BaseName(); }

    static const FieldTable* SubtypeTable(std::string_view name) {
        const Subtype<Base>* subtype = SubtypeRegistry<Base>::Get().Find(name);
        return subtype ? &subtype->table() : nullptr;
    }

    static inline constexpr FieldOps kOps{.kind = FieldKind::Owned, .read = &Read, .write = &Write, .copy = &Copy,
                                          .inspect = &Inspect, .describe = &Describe, .deep = true,
                                          .subtype = &SubtypeTable};

private:
    static const Subtype<Base>* Registered(const Base& value, std::string_view tag, std::string_view consequence) {
        const std::type_index type(typeid(value));
        const Subtype<Base>* subtype = SubtypeRegistry<Base>::Get().Find(type);
        if (!subtype)
            Log::Get().Error(std::string(tag) + " a " + BaseName() + " of the unregistered type " +
                             ShortName(boost::core::demangle(type.name())) + std::string(consequence));
        return subtype;
    }
};

}  // namespace Reflect
}  // namespace Engine
