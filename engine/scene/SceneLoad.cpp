#include "engine/scene/SceneLoad.h"

#include "engine/data/ContentError.h"
#include "engine/data/ContentFile.h"
#include "engine/reflect/JsonFieldReader.h"
#include "engine/reflect/JsonText.h"
#include "engine/object/World.h"
#include "engine/scene/Scene.h"

namespace Engine {

namespace {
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
                m_document = ReadContentFile(m_file);
                m_reader = &m_builder.OpenFile(m_fileName);
                m_reader->CheckObject(m_document, "a scene file {\"objects\": [...]}", {"objects"});
                const auto objects = m_document.find("objects");
                if (objects == m_document.end()) m_reader->Fail("a scene file lists its \"objects\"");
                JsonPathStep step(m_reader->Path(), std::string_view("objects"));
                if (!objects->is_array()) JsonRead::Expected(*m_reader, "a list of object entries", *objects);
                m_objects = &*objects;
                m_phase = Phase::Build;
                return Status::Working;
            }
            case Phase::Build: {
                const std::size_t budget = m_builder.ObjectCount() + kObjectsPerStep;
                JsonPathStep step(m_reader->Path(), std::string_view("objects"));
                while (m_next < m_objects->size() && m_builder.ObjectCount() < budget) {
                    JsonPathStep at(m_reader->Path(), m_next);
                    m_builder.Build((*m_objects)[m_next], *m_reader, nullptr, &m_scene);
                    // Nothing refers to an entry once it is built; freeing it now spreads the cost.
                    JsonText::Release((*m_objects)[m_next]);
                    ++m_next;
                }
                if (m_next == m_objects->size()) m_phase = Phase::Resolve;
                return Status::Working;
            }
            case Phase::Resolve:
                m_builder.Resolve();
                JsonText::Release(m_document);  // nothing refers to the text any more
                return Status::Ready;
        }
    } catch (const ContentError& e) {
        m_error = e.what();
        m_builder.DiscardBuilt();
    }
    return Status::Failed;
}

float SceneLoad::Progress() const {
    switch (m_phase) {
        case Phase::Read: return 0.0f;
        case Phase::Build:
            return kReadShare + kBuildShare * (m_objects->empty() ? 1.0f
                                                                  : static_cast<float>(m_next) /
                                                                        static_cast<float>(m_objects->size()));
        case Phase::Resolve: return kReadShare + kBuildShare;
    }
    return 0.0f;
}

void SceneLoad::Wake() {
    for (SceneObject* root : m_builder.Roots()) m_world.Awaken(*root);
}

}  // namespace Engine
