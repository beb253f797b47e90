/*
 * Looks a type up by name in the registry and prints a header and then its fields in table order.
 * Only the not-found message goes to `err`.
 */
#include "app/scene-run/TypeDescription.h"

#include <ostream>

#include "engine/reflect/FieldOps.h"
#include "engine/reflect/FieldTable.h"
#include "engine/reflect/TypeRegistry.h"

namespace SceneRun {

int DescribeType(const std::string& name, std::ostream& out, std::ostream& err) {
    const Engine::TypeInfo* info = Engine::TypeRegistry::Get().Find(name);
    if (!info) {
        err << "mudrunner-scene: no component or data-asset type named '" << name << "' is registered\n";
        return 1;
    }
    out << info->name << " (" << (info->kind == Engine::TypeKind::Component ? "component" : "data asset") << ")\n";
    for (const Engine::Reflect::Field& field : info->fields().fields) {
        using Engine::Reflect::FieldFlags;
        // The field's ops supply the kind text. Unit, flags and note follow only when present, so
        // a full line reads "name: kind, in unit [run-time state] [read-only] - note".
        out << "  " << field.name << ": " << field.ops->describe(*field.ops);
        if (!field.note.unit.empty()) out << ", in " << field.note.unit;
        if (HasFlag(field.note.flags, FieldFlags::RunTimeState)) out << " [run-time state]";
        if (HasFlag(field.note.flags, FieldFlags::ReadOnly)) out << " [read-only]";
        if (!field.note.doc.empty()) out << " - " << field.note.doc;
        out << "\n";
    }
    return 0;
}

}  // namespace SceneRun
