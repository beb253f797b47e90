/*
 * Supplies the field operations for TemplateRef, so the reflection code can read, copy, inspect
 * and describe a template name. Reading is left to the FieldReader in use, which decides whether
 * the name is taken or skipped.
 */
#include "engine/data/TemplateRef.h"

#include <nlohmann/json.hpp>

#include "engine/reflect/FieldReader.h"

namespace Engine::Reflect {

namespace {

void ReadTemplate(const FieldOps&, void* field, const nlohmann::json& json, FieldReader& context) {
    context.ReadTemplate(json, *static_cast<TemplateRef*>(field));
}
// The remap is ignored: a template is named by text, so a copied hierarchy keeps the same name.
void CopyTemplate(const FieldOps&, const void* from, void* to, const ObjectRemap*) {
    *static_cast<TemplateRef*>(to) = *static_cast<const TemplateRef*>(from);
}
std::string InspectTemplate(const FieldOps&, const void* field) {
    const TemplateRef& value = *static_cast<const TemplateRef*>(field);
    return value.IsSet() ? "'" + value.name + "'" : "null";
}
std::string DescribeTemplate(const FieldOps&) { return "template name"; }

}  // namespace

constinit const FieldOps CustomFieldOps<TemplateRef>::kOps{
    .kind = FieldKind::Custom, .read = &ReadTemplate, .write = &Generic::WriteNothing, .copy = &CopyTemplate,
    .inspect = &InspectTemplate, .describe = &DescribeTemplate, .reference = true, .name = "template"};

}  // namespace Engine::Reflect
