/*
 * Supplies the operations by which the reflection system reads, writes, copies, inspects and
 * describes a LayerMask field. Reading accepts the stored object form, and in strict mode also a
 * list of layers or an "except" list. Writing uses the object form alone, which both modes can
 * read back. The functions receive untyped field pointers and reach the mask through the Mask
 * casts, so the table at the end must be used with LayerMask fields only.
 */
#include "engine/physics/LayerMask.h"

#include <nlohmann/json.hpp>

#include "engine/reflect/JsonFieldReader.h"

namespace Engine::Reflect {

namespace {

LayerMask& Mask(void* field) { return *static_cast<LayerMask*>(field); }
const LayerMask& Mask(const void* field) { return *static_cast<const LayerMask*>(field); }

std::uint32_t ReadLayerList(const nlohmann::json& json, FieldReader& context) {
    if (!json.is_array()) JsonRead::Expected(context, "a list of layers", json);
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < json.size(); ++i) {
        JsonPathStep step(context.Path(), i);
        // Layers 1 and 3 give 2 | 8 = 10. Repeating a layer changes nothing, and an empty list
        // gives 0.
        bits |= 1u << JsonRead::ReadLayer(json[i], context);
    }
    return bits;
}

void ReadMask(const FieldOps&, void* field, const nlohmann::json& json, FieldReader& context) {
    if (json.is_array() && context.Strict()) {
        Mask(field).m_Value = ReadLayerList(json, context);
        return;
    }
    // The object must hold "except" and nothing else; beside another key it is treated as an
    // unknown field below. An empty "except" list selects all 32 layers.
    if (context.Strict() && json.is_object() && json.size() == 1 && json.contains("except")) {
        JsonPathStep step(context.Path(), std::string_view("except"));
        Mask(field).m_Value = ~ReadLayerList(json["except"], context);
        return;
    }
    const std::string what = std::string(context.Strict() ? "a list of layers, {\"except\": [layers]}, or " : "") +
                             "an object with the fields of LayerMask";
    if (!json.is_object()) JsonRead::Expected(context, what, json);
    // An object without m_Value leaves the mask as it was. Unknown keys fail in strict mode and
    // are passed over otherwise.
    for (const auto& [key, value] : json.items()) {
        JsonPathStep step(context.Path(), std::string_view(key));
        if (key == "m_Value")
            JsonRead::ReadValue(value, Mask(field).m_Value, context);
        else if (context.Strict())
            context.Fail("unknown field '" + key + "' of LayerMask (its fields: m_Value)");
    }
}

nlohmann::ordered_json WriteMask(const FieldOps&, const void* field) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["m_Value"] = Mask(field).m_Value;
    return out;
}

// A mask holds no object references, so the remap has nothing to do.
void CopyMask(const FieldOps&, const void* from, void* to, const ObjectRemap*) { Mask(to) = Mask(from); }

std::string InspectMask(const FieldOps&, const void* field) {
    std::string list;
    // A value of 10 reads "[1, 3]", and an empty mask "[]".
    for (int layer = 0; layer < 32; ++layer)
        if (Mask(field).Contains(layer)) list += (list.empty() ? "" : ", ") + std::to_string(layer);
    return "[" + list + "]";
}

std::string DescribeMask(const FieldOps&) { return "layer mask"; }

}  // namespace

// constinit has the table filled at compile time, so static initializers in other source files can
// use it whatever order they run in.
constinit const FieldOps CustomFieldOps<LayerMask>::kOps{
    .kind = FieldKind::Custom, .read = &ReadMask, .write = &WriteMask, .copy = &CopyMask, .inspect = &InspectMask,
    .describe = &DescribeMask, .name = "layer mask"};

}  // namespace Engine::Reflect
