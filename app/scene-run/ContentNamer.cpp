/*
 * Rewrites the content's JSON files so that layer numbers, enumeration values and layer masks
 * stand as names. Run collects the files, NameFile parses each and writes it back if something
 * changed, and the walk goes from NameEntry through NameComponent and NameFields to NameValue,
 * guided by the registered field tables. The walk edits the JSON in place and shares three
 * members: m_renamed, counted per file, m_layers, which NameFile must set first, and m_unnamed,
 * gathered across all files.
 */
#include "app/scene-run/ContentNamer.h"

#include <algorithm>
#include <bit>
#include <ostream>

#include "engine/data/AssetLibrary.h"
#include "engine/data/TemplateLibrary.h"
#include "engine/object/LayerNames.h"
#include "engine/physics/LayerMask.h"
#include "engine/platform/Files.h"
#include "engine/reflect/FieldKinds.h"
#include "engine/reflect/FieldTable.h"
#include "engine/reflect/TypeRegistry.h"

namespace SceneRun {

using nlohmann::ordered_json;

int ContentNamer::Run(std::ostream& out) {
    const Engine::TemplateLibrary templates(m_content / "templates");
    const Engine::AssetLibrary assets(m_content, templates);
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_content, error))
        if (entry.is_regular_file() && entry.path().extension() == ".json" && entry.path().filename() != "layers.json" &&
            entry.path().filename() != "settings.json")
            files.push_back(entry.path());
    // Directory iteration has no set order; sorting keeps the report the same from run to run.
    std::sort(files.begin(), files.end());
    int changed = 0;
    bool ok = true;
    for (const auto& file : files) {
        // NameFile decides from this count whether to write, so a count left from the previous
        // file would rewrite an unchanged one.
        m_renamed = 0;
        if (!NameFile(file, assets.Layers())) {
            out << "cannot rewrite " << file.string() << "\n";
            // One bad file does not stop the others; it only turns the final result into 1.
            ok = false;
        } else if (m_renamed > 0) {
            out << file.string() << ": " << m_renamed << " values by name\n";
            ++changed;
        }
    }
    for (const std::string& type : m_unnamed)
        out << "the enumeration " << type << " has no names (describe it with BOOST_DESCRIBE_ENUM): its values stay numbers\n";
    out << "content " << m_content.string() << ": " << changed << " of " << files.size() << " files rewritten\n";
    return ok ? 0 : 1;
}

bool ContentNamer::NameFile(const std::filesystem::path& file, const Engine::LayerNames& layers) {
    m_layers = &layers;
    const auto text = Engine::Files::ReadAll(file);
    if (!text) return false;
    // The false makes parse return a discarded value instead of throwing, and ordered_json keeps
    // the keys in the order the file had.
    ordered_json json = ordered_json::parse(text.text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return false;
    // Three shapes are told apart by their keys: a list of objects, a single component-like record
    // with type and fields, and otherwise one entry by itself.
    if (json.contains("objects")) {
        for (auto& entry : json["objects"]) NameEntry(entry);
    } else if (json.contains("fields") && json.contains("type")) {
        NameComponent(json);
    } else {
        NameEntry(json);
    }
    // An unchanged file keeps its own formatting. Values already named no longer match the number
    // tests, so a second run leaves them alone.
    if (m_renamed == 0) return true;
    return static_cast<bool>(Engine::Files::WriteAtomic(file, json.dump(2) + "\n"));
}

void ContentNamer::NameEntry(ordered_json& entry) {
    if (!entry.is_object()) return;
    if (auto layer = entry.find("layer"); layer != entry.end() && layer->is_number_integer()) {
        // A layer without a name keeps its number.
        const std::string& name = m_layers->NameOf(layer->get<int>());
        if (!name.empty()) {
            *layer = name;
            ++m_renamed;
        }
    }
    for (const char* list : {"components", "overrides"})
        if (auto items = entry.find(list); items != entry.end() && items->is_array())
            for (auto& component : *items) NameComponent(component);
    if (auto children = entry.find("children"); children != entry.end() && children->is_array())
        for (auto& child : *children) NameEntry(child);
}

void ContentNamer::NameComponent(ordered_json& component) {
    if (!component.is_object() || !component.contains("type") || !component["type"].is_string()) return;
    const Engine::TypeInfo* info = Engine::TypeRegistry::Get().Find(component["type"].get<std::string>());
    // Without a registered type there is no field table to tell what a number means, so the
    // component stays as it is.
    if (!info) return;
    if (auto fields = component.find("fields"); fields != component.end()) NameFields(info->fields(), *fields);
}

void ContentNamer::NameFields(const Engine::Reflect::FieldTable& table, ordered_json& fields) {
    if (!fields.is_object()) return;
    // Keys the table does not know are passed over unchanged.
    for (auto& [key, value] : fields.items())
        if (const Engine::Reflect::Field* field = table.Find(key)) NameValue(*field->ops, value);
}

void ContentNamer::NameValue(const Engine::Reflect::FieldOps& ops, ordered_json& value) {
    using Engine::Reflect::FieldKind;
    if (ops.kind == FieldKind::Enum && value.is_number_integer()) {
        if (const std::string_view* name = ops.enumeration().NameOf(value.get<std::int64_t>())) {
            value = std::string(*name);
            ++m_renamed;
        } else if (ops.enumeration().values.empty()) {
            // Only an enumeration with no names at all is reported; a number that merely matches
            // none of the names stays a number silently.
            m_unnamed.insert(ops.enumeration().typeName);
        }
    } else if (&ops == &Engine::Reflect::CustomFieldOps<Engine::LayerMask>::kOps && value.is_object() &&
               value.size() == 1 && value.contains("m_Value") && value["m_Value"].is_number_unsigned()) {
        // A mask of most layers reads better as the few it leaves out.
        const auto bits = value["m_Value"].get<std::uint32_t>();
        // For 0xFFFFFFFB, 31 bits are set, so the mask is inverted to 0x4 and written as the one
        // layer 2 under "except". A mask with exactly half the layers is listed directly.
        const bool inverted = std::popcount(bits) > Engine::LayerNames::kCount / 2;
        const std::uint32_t listed = inverted ? ~bits : bits;
        ordered_json layers = ordered_json::array();
        for (int layer = 0; layer < Engine::LayerNames::kCount; ++layer) {
            if (((listed >> layer) & 1u) == 0) continue;
            const std::string& name = m_layers->NameOf(layer);
            // An unnamed layer goes in as its number, so its bit is not lost from the list.
            if (name.empty())
                layers.push_back(layer);
            else
                layers.push_back(name);
        }
        value = inverted ? ordered_json{{"except", layers}} : layers;
        ++m_renamed;
    } else if (ops.kind == FieldKind::List && ops.element && value.is_array()) {
        // Elements go back through NameValue, so lists of records, masks or further lists are
        // handled at any depth.
        for (auto& element : value) NameValue(*ops.element, element);
    } else if (ops.kind == FieldKind::Record) {
        NameFields(ops.record(), value);
    } else if (ops.kind == FieldKind::Owned && value.is_object() && value.contains("type") && value["type"].is_string()) {
        // The table is chosen by the type the value itself names, so an owned object is read by
        // its own fields; without a table for that type it is left unchanged.
        if (const Engine::Reflect::FieldTable* table = ops.subtype(value["type"].get<std::string>()))
            if (auto fields = value.find("fields"); fields != value.end()) NameFields(*table, *fields);
    }
}

}  // namespace SceneRun
