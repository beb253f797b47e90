#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/reflect/ObjectRemap.h"

namespace Engine {

class Object;
struct JsonLayer;
namespace Reflect {
struct FieldTable;
}

enum class TypeKind { Component, Asset };

// What the engine knows of a registered component or data-asset type: how to make one, and its
// field table, through which content reads its fields and copies copy them.
struct TypeInfo {
    std::string name;  // the class name without namespaces, as content files spell it
    TypeKind kind;
    std::type_index type;
    std::unique_ptr<Object> (*create)();
    // The object as the start of its field table's offsets.
    void* (*fieldsOf)(Object& object);
    const Reflect::FieldTable& (*fields)();

    // Reads the fields from content layers, the first layer holding a field winning.
    void ReadFields(Object& target, std::span<const JsonLayer> layers) const;
    void CopyFields(const Object& from, Object& to, const Reflect::ObjectRemap* remap) const;
    std::vector<std::string_view> FieldNames() const;
};

// Every registered type, by name and by C++ type. Types register themselves during static
// initialisation (ENGINE_REGISTER_COMPONENT / ENGINE_REGISTER_ASSET).
class TypeRegistry {
public:
    static TypeRegistry& Get();

    // A second type under a name already taken is refused and logged: content could not tell them apart.
    void Register(TypeInfo info);

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    template <class T>
    const TypeInfo* Find() const {
        return Find(std::type_index(typeid(T)));
    }
    const TypeInfo* FindOf(const Object& object) const;

    std::vector<const TypeInfo*> All() const;

private:
    std::vector<std::unique_ptr<TypeInfo>> m_types;
    std::unordered_map<std::string_view, const TypeInfo*> m_byName;
    std::unordered_map<std::type_index, const TypeInfo*> m_byType;
};

}  // namespace Engine
