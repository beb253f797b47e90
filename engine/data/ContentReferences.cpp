/*
 * Collects the references met while content is read and settles them together afterwards, so
 * content may name an object that is built later. Each Add call queues one entry, and Resolve
 * walks the queue in that order, looks each name up and hands objects and assets to the entry's
 * assign callback. Entries borrow the scope, the expected text and the file name by address, so
 * these must stay alive and in place until Resolve has run.
 */
#include "engine/data/ContentReferences.h"

#include "engine/data/AssetLibrary.h"
#include "engine/data/ContentError.h"
#include "engine/data/IdScope.h"
#include "engine/data/TemplateLibrary.h"
#include "engine/object/SceneObject.h"

namespace Engine {

void ContentReferences::AddObject(const IdScope& scope, std::string id, const std::string& expected, Assign assign,
                                  const std::string& file, std::string pointer) {
    m_pending.push_back({Kind::Object, &scope, std::move(id), &expected, std::move(assign), &file, std::move(pointer)});
}

void ContentReferences::AddAsset(std::string name, const std::string& expected, Assign assign,
                                 const std::string& file, std::string pointer) {
    m_pending.push_back({Kind::Asset, nullptr, std::move(name), &expected, std::move(assign), &file, std::move(pointer)});
}

void ContentReferences::AddTemplate(std::string name, const std::string& file, std::string pointer) {
    // Static because the entry keeps only its address, which must still be valid in Resolve.
    static const std::string expected = "a template";
    // The assign callback stays empty: Resolve only checks that a template exists and never calls
    // it.
    m_pending.push_back({Kind::Template, nullptr, std::move(name), &expected, {}, &file, std::move(pointer)});
}

void ContentReferences::Resolve(const AssetLibrary* assets, const TemplateLibrary* templates) {
    for (Pending& pending : m_pending) {
        // Throws, so the lines after a failed lookup never use a null target.
        const auto fail = [&](const std::string& problem) { throw ContentError(*pending.file, pending.pointer, problem); };
        switch (pending.kind) {
            case Kind::Object: {
                SceneObject* target = pending.scope->Find(pending.name);
                if (!target) fail("no object with the id '" + pending.name + "' in this file (expected " + *pending.expected + ")");
                // The callback both sets the field and tests the kind, so a refusal is noticed
                // only here.
                if (!pending.assign(*target))
                    fail("the object '" + pending.name + "' is not " + *pending.expected);
                break;
            }
            case Kind::Asset: {
                // Without a library each asset reference fails as not loaded.
                DataAsset* target = assets ? assets->Find(pending.name) : nullptr;
                if (!target)
                    fail("no data asset named '" + pending.name + "' is loaded (expected " + *pending.expected + ")");
                if (!pending.assign(*target)) fail("the asset '" + pending.name + "' is not " + *pending.expected);
                break;
            }
            case Kind::Template:
                if (!templates || !templates->Exists(pending.name))
                    fail("no template named '" + pending.name + "'" +
                         (templates ? " (looked for " + templates->PathOf(pending.name).string() + ")" : ""));
                break;
        }
    }
    // Reached only when every entry resolved; a throw leaves the queue whole, with the fields
    // before the failing one already set.
    m_pending.clear();
}

}  // namespace Engine
