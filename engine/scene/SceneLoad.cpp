/*
 * Loads a scene file in steps, so that the work can be spread over time. Step is called until it
 * returns Ready or Failed: it reads the text, builds a limited batch of objects per call, then
 * resolves the builder once all entries are built. A content error discards what was built and
 * leaves its message in m_error.
 */
#include "engine/scene/SceneLoad.h"

#include "engine/data/ContentError.h"
#include "engine/data/ContentFile.h"
#include "engine/reflect/JsonFieldReader.h"
#include "engine/reflect/JsonText.h"
#include "engine/object/World.h"
#include "engine/scene/Scene.h"

namespace Engine {

namespace {
// The two shares add up to 0.9, so Progress does not reach 1 by itself.
constexpr float kReadShare = 0.1f;
constexpr float kBuildShare = 0.8f;
}  // namespace

SceneLoad::SceneLoad(World& world, const AssetLibrary& assets, TemplateLibrary& templates,
                     std::filesystem::path file, Scene& scene)
    : m_world(world),
      m_file(std::move(file)),
      m_fileName(m_file.string()),
      m_scene(scene),
      m_builder(world, assets, templates) {}

SceneLoad::Status SceneLoad::Step() {
    try {
        switch (m_phase) {
            case Phase::Read: {
                m_text = ReadContentText(m_file);
                m_reader = &m_builder.OpenFile(m_fileName);
                // When the list splits, entries are parsed one by one from their spans during
                // Build; otherwise the whole text is parsed here and its layout checked.
                if (!JsonText::SplitList(m_text, "objects", m_spans)) {
                    m_document = ParseContentText(m_file, m_text);
                    m_text = {};
                    m_reader->CheckObject(m_document, "a scene file {\"objects\": [...]}", {"objects"});
                    const auto objects = m_document.find("objects");
                    if (objects == m_document.end()) m_reader->Fail("a scene file lists its \"objects\"");
                    JsonPathStep step(m_reader->Path(), std::string_view("objects"));
                    if (!objects->is_array()) JsonRead::Expected(*m_reader, "a list of object entries", *objects);
                    // Points into m_document, which must therefore stay in place until the build
                    // is over.
                    m_objects = &*objects;
                }
                m_phase = Phase::Build;
                return Status::Working;
            }
            case Phase::Build: {
                // Limits objects, not entries, since one entry may build several; it is tested
                // between entries, so a large one can go past it.
                const std::size_t budget = m_builder.ObjectCount() + kObjectsPerStep;
                JsonPathStep step(m_reader->Path(), std::string_view("objects"));
                while (m_next < EntryCount() && m_builder.ObjectCount() < budget) {
                    JsonPathStep at(m_reader->Path(), m_next);
                    nlohmann::json& entry = Entry(m_next);
                    m_builder.Build(entry, *m_reader, nullptr, &m_scene);
                    // Nothing refers to an entry once it is built; freeing it now spreads the cost.
                    JsonText::Release(entry);
                    ++m_next;
                }
                if (m_next == EntryCount()) m_phase = Phase::Resolve;
                return Status::Working;
            }
            case Phase::Resolve:
                m_builder.Resolve();
                JsonText::Release(m_document);  // nothing refers to the text any more
                m_text = {};
                m_spans = {};
                return Status::Ready;
        }
    } catch (const ContentError& e) {
        m_error = e.what();
        m_builder.DiscardBuilt();
    }
    return Status::Failed;
}

// In the split case the result is the shared m_entry, which the next call overwrites.
nlohmann::json& SceneLoad::Entry(std::size_t index) {
    if (m_objects) return (*m_objects)[index];
    // The span was read through once already, so it parses as it did within the whole text.
    std::string error;
    if (!JsonText::Parse(m_spans[index], m_entry, error)) m_reader->Fail("not JSON: " + error);
    return m_entry;
}

float SceneLoad::Progress() const {
    switch (m_phase) {
        case Phase::Read: return 0.0f;
        case Phase::Build:
            // With 30 of 40 entries built this gives 0.1 + 0.8 * 0.75 = 0.7; an empty list counts
            // as fully built, which avoids 0 / 0.
            return kReadShare + kBuildShare * (EntryCount() == 0 ? 1.0f
                                                                 : static_cast<float>(m_next) /
                                                                       static_cast<float>(EntryCount()));
        case Phase::Resolve: return kReadShare + kBuildShare;
    }
    return 0.0f;
}

// Call after Step returns Ready: by then all entries are built and resolved, so no root wakes in a
// half-made scene.
void SceneLoad::Wake() {
    for (SceneObject* root : m_builder.Roots()) m_world.Awaken(*root);
}

}  // namespace Engine
