/*
 * Searches and lists a described type's fields in table order, and builds that table through
 * AppendBase and Append, which keep the deep and repeatsNames flags in step with the fields.
 */
#include "engine/reflect/FieldTable.h"

#include "engine/reflect/FieldOps.h"

namespace Engine::Reflect {

const Field* FieldTable::Find(std::string_view name) const {
    for (const Field& field : fields)
        if (field.name == name) return &field;
    return nullptr;
}

std::vector<std::string_view> FieldTable::Names() const {
    std::vector<std::string_view> out;
    out.reserve(fields.size());
    for (const Field& field : fields) out.push_back(field.name);
    return out;
}

std::string FieldTable::NameList() const {
    std::string list;
    for (const Field& field : fields) list += (list.empty() ? "" : ", ") + std::string(field.name);
    return list;
}

void FieldTable::AppendBase(const FieldTable& base, std::ptrdiff_t baseOffset) {
    for (Field field : base.fields) {
        // A base 16 bytes into this type turns its field at 8 into one at 24.
        field.offset += baseOffset;
        Append(field);
    }
    deep = deep || base.deep;
}

void FieldTable::Append(Field field) {
    deep = deep || field.ops->deep;
    // Tested before the push, or the field would find itself.
    repeatsNames = repeatsNames || Find(field.name);
    fields.push_back(field);
}

}  // namespace Engine::Reflect
