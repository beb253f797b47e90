/*
 * Fills a described object from one or more JSON layers, driven by its field table, and words the
 * errors for values of the wrong type. ReadLayers looks each field up in the layers, then recurses
 * for a record or hands the first layer's value to the field's read operation. The readers' paths
 * are pushed before a field is read and popped after it, so Fail can tell where the problem sits.
 */
#include "engine/reflect/JsonFieldReader.h"

#include <array>

#include "engine/reflect/JsonText.h"
#include "engine/object/LayerNames.h"
#include "engine/reflect/FieldOps.h"

namespace Engine::JsonRead {

// The preview is cut at 40 characters, so a huge list still gives a short message.
std::string Describe(const nlohmann::json& value) {
    constexpr std::size_t kShown = 40;
    const std::string shown = JsonText::Preview(value, kShown);
    switch (value.type()) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::boolean: return "a boolean (" + shown + ")";
        case nlohmann::json::value_t::string: return "a string (" + shown + ")";
        case nlohmann::json::value_t::number_float: return "a fractional number (" + shown + ")";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned: return "the integer " + shown;
        case nlohmann::json::value_t::array: return "a list (" + shown + ")";
        case nlohmann::json::value_t::object: return "an object (" + shown + ")";
        default: return shown;
    }
}

void Expected(const FieldReader& context, std::string_view expected, const nlohmann::json& found) {
    context.Fail("expected " + std::string(expected) + ", found " + Describe(found));
    __builtin_unreachable();  // Fail never returns; the compiler cannot see through the virtual call
}

int ReadLayer(const nlohmann::json& json, FieldReader& context) {
    if (json.is_string() && context.Strict()) {
        const std::string& name = json.get_ref<const std::string&>();
        const LayerNames* names = context.Layers();
        if (const auto layer = names ? names->Find(name) : std::nullopt) return *layer;
        const std::string known = names ? names->List() : std::string();
        context.Fail("no layer is named '" + name + "'" +
                     (known.empty() ? " (no layers are named)" : " (layers: " + known + ")"));
    }
    // Lenient readers refuse layer names here. An unsigned number of 2^63 or more turns negative
    // in the conversion, so it is refused too.
    if (!json.is_number_integer() || json.get<std::int64_t>() < 0 || json.get<std::int64_t>() > 31)
        Expected(context, "a layer from 0 to 31", json);
    return json.get<int>();
}

namespace {

// Returns quietly when the table knows every key: a name declared twice is matched twice, so the
// caller's counts can differ without an unknown key.
void RefuseUnknownKeys(const Reflect::FieldTable& table, const JsonLayer& layer) {
    for (const auto& [key, item] : layer.value->items()) {
        if (table.Find(key)) continue;
        const std::string list = table.NameList();
        JsonPathStep step(layer.context->Path(), std::string_view(key));
        layer.context->Fail("unknown field '" + key + "' of " + table.typeName +
                            (list.empty() ? " (it has no fields)" : " (its fields: " + list + ")"));
    }
}

}  // namespace

// Takes at most kMaxLayers layers, the size of the arrays below, with the strongest layer first.
void ReadLayers(const Reflect::FieldTable& table, void* object, std::span<const JsonLayer> layers) {
    std::array<std::size_t, kMaxLayers> matched{};
    // Members not yet matched to a field, over all layers: a layer mostly sets a few of many
    // fields, and once each of its members has found its field the rest of the table is not
    // searched (unless a name comes twice in the table, when one member sets two fields).
    std::size_t unmatched = 0;
    for (const auto& layer : layers) {
        if (!layer.value->is_object())
            Expected(*layer.context, "an object with the fields of " + table.typeName, *layer.value);
        unmatched += layer.value->size();
    }

    for (auto field = table.fields.begin(); field != table.fields.end() && (unmatched > 0 || table.repeatsNames); ++field) {
        std::array<JsonLayer, kMaxLayers> found;
        std::size_t count = 0;
        for (std::size_t i = 0; i < layers.size(); ++i) {
            const auto it = layers[i].value->find(field->name);
            if (it == layers[i].value->end()) continue;
            ++matched[i];
            found[count++] = {&*it, layers[i].context};
        }
        // No layer has the field, so it keeps the value it held.
        if (count == 0) continue;
        // May wrap below zero when a name repeats; repeatsNames keeps the loop going regardless.
        unmatched -= count;
        for (std::size_t i = 0; i < count; ++i) found[i].context->Path().Push(field->name);
        if (Reflect::HasFlag(field->note.flags, Reflect::FieldFlags::RunTimeState) && found[0].context->Strict())
            found[0].context->Fail(std::string(field->name) + " of " + table.typeName +
                                   " is run-time state, filled while the game runs, not a designer field");
        // Records merge: {"x": 1} over {"x": 5, "y": 2} recurses with both layers and gives x 1, y
        // 2. Every other kind, lists included, takes the first layer's value whole, and the weaker
        // layers' values are not read.
        if (field->ops->kind == Reflect::FieldKind::Record)
            ReadLayers(field->ops->record(), field->In(object), std::span<const JsonLayer>(found.data(), count));
        else
            field->ops->read(*field->ops, field->In(object), *found[0].value, *found[0].context);
        for (std::size_t i = 0; i < count; ++i) found[i].context->Path().Pop();
    }

    // Runs after the fields are read, so the object is already filled when an unknown key is
    // reported.
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (layers[i].context->Strict() && matched[i] != layers[i].value->size()) RefuseUnknownKeys(table, layers[i]);
}

}  // namespace Engine::JsonRead
